#pragma once
// The export's view of a document held as content, apart from any window:
// the document model of the main window, or a document read from a file.
#include "document/document_model.h"
#include "xmlexport/official_xml.h"

class ContentExportDocument : public ExportDocument {
public:
    ContentExportDocument(const DocumentDefinition& definition, const DocumentContent& content)
        : m_def(definition), m_content(content)
    {
    }

    const DocumentDefinition& definition() const override { return m_def; }
    bool instanceAdded(int section, int instance) const override;
    int instanceCount(int section) const override;
    // The stored value; without one, a computed field gives its computed
    // value and a check box the default state of its kind.
    QString fieldText(int element) const override;
    // Row 0 holds the column captions of the definition, column 0 the row numbers.
    ExportTable table(int element) const override;

private:
    const DocumentDefinition& m_def;
    const DocumentContent& m_content;
};
