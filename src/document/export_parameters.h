#pragma once
#include <QString>
#include <functional>
#include <optional>

// The six setting fields that name and date the official XML file, kept
// ready so that the export need not read the controls.
struct XmlExportParameters {
    bool useGuid = false;       // МПГУИД
    QString prefix;             // МПXMLПрефикс
    QString date;               // МПXMLДата
    QString recipient;          // МПXMLПолучатель, as its dRegions code when it names one
    QString sender;             // МПXMLОтправитель
    bool dateInName = false;    // МПXMLДатаУказ
};

// fieldText gives a setting field's text in instance 1 (nothing when the
// field table has no such field; check boxes "ДА" or "1" when ticked);
// regionCode gives the dRegions code of a text, or "" / "-" when none.
XmlExportParameters ReadXmlExportParameters(const std::function<std::optional<QString>(const QString&)>& fieldText,
                                            const std::function<QString(const QString&)>& regionCode);

// The process-wide copy.
XmlExportParameters& CurrentXmlExportParameters();
