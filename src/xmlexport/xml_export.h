#pragma once
// The export command without its window: settings of the document, the file
// name, the protocol, building and saving the official XML, the report.
#include <QDate>
#include <QString>

#include "document/export_parameters.h"
#include "platform/xml_document.h"

class ExportDocument;

// Where and how the file is written, from the document's setting fields.
struct XmlExportSettings {
    XmlExportParameters parameters;
    xml::Encoding encoding = xml::Encoding::Utf8;
    QString folder;  // absolute
};

XmlExportSettings XmlExportSettingsOf(const ExportDocument& document);

// The file name: prefix (the version's default when empty), recipient,
// sender, the date when asked for (yyyyMMdd; the parameters' date, else
// today) and the unique part when asked for, joined by "_", with ".xml".
// Characters that no file name may hold are left out.
QString OfficialXmlFileName(const XmlExportParameters& parameters, int schemaVersion, const QDate& today,
                            const QString& uniquePart);

struct XmlExportResult {
    bool saved = false;
    QString path;          // the file written (or that could not be written)
    QString error;         // why it was not saved
    int errors = 0;        // protocol counts
    int warnings = 0;
    QString protocolPath;
};

// Starts the XML export protocol, builds the document's official XML and
// saves it into the export folder. uniquePart names the file when the
// parameters ask for a unique name.
XmlExportResult ExportOfficialXml(const ExportDocument& document, const QDate& today, const QString& uniquePart);

// What the user is told afterwards.
QString XmlExportReport(const XmlExportResult& result);
