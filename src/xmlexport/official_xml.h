#pragma once
// The official XML of a whole document: the skeleton of the schema version,
// one instance element per section instance, one row element per table row,
// every field and cell written through its XML path, unfilled template
// elements taken out. Reads the document through ExportDocument only.
#include <QString>

#include <optional>

#include "platform/xml_document.h"
#include "xmlexport/official_skeleton.h"
#include "xmlexport/table_rows.h"

class DocumentDefinition;

// The document as the export reads it.
class ExportDocument {
public:
    virtual ~ExportDocument() = default;
    virtual const DocumentDefinition& definition() const = 0;
    // Instances are counted from 1.
    virtual bool instanceAdded(int section, int instance) const = 0;
    virtual int instanceCount(int section) const = 0;
    // The text of a field by element number; a check box gives "ДА" when
    // ticked and "НЕТ" otherwise; "" when the element has no value.
    virtual QString fieldText(int element) const = 0;
    // The cells of a table field by element number.
    virtual ExportTable table(int element) const = 0;
};

// The text of a setting field (instance 1) by key; nothing when the current
// field tables have no such field.
std::optional<QString> SettingFieldText(const ExportDocument& document, const QString& key);

// The attachment folder inside the ZIP archive (setting XMLВложПапка,
// "Images" when empty), without a trailing separator.
QString ExportAttachmentFolder(const ExportDocument& document);

// The export context of a document: paths and flags of its column rows, the
// attachment settings and the request purpose.
ExportContext ExportContextOf(const ExportDocument& document);

// Builds the official XML of the document: the skeleton of its version, one
// instance element per added section instance, every available field and
// table written through its path, unfilled template elements taken out.
// Fields the dependent-field rules make unavailable are left out (with a
// warning when they hold a value) and their required flags do not count.
// The XML export protocol must have been started; findings are appended.
xml::Document BuildOfficialXml(const ExportDocument& document, const ExportContext& context);
