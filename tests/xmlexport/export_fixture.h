#pragma once
#include "protocol_fixture.h"

#include <QFileInfo>

#include <map>
#include <utility>

#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/document_model.h"
#include "platform/xml_document.h"
#include "support/test_data.h"
#include "xmlexport/content_export_document.h"
#include "xmlexport/table_rows.h"

// A table of texts as the row writer reads it: row 0 the captions.
inline ExportTable MakeTable(std::vector<QStringList> rows)
{
    ExportTable t;
    t.rows = int(rows.size());
    t.cols = rows.empty() ? 0 : int(rows.front().size());
    auto shared = std::make_shared<std::vector<QStringList>>(std::move(rows));
    t.cell = [shared](int r, int c) { return (*shared)[size_t(r)].value(c); };
    return t;
}

// The XML export protocol started, as the export starts it.
class ExportProtocolTest : public ProtocolTest {
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        QDir().mkpath(QFileInfo(ProtocolFilePath(ProtocolXmlExport, -1)).path());
        WriteProtocol(true, QString(), 0, 0, false, true, QString(), false, false, false, -1, ProtocolXmlExport);
        ProtocolSectionName = QStringLiteral("Раздел");
    }
    QStringList lines() { return linesAfterHeader(ProtocolXmlExport); }
};

inline xml::Document ParseXml(const QString& text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(text)) << text.toStdString();
    return doc;
}

// The program's own definition, switched to a schema version.
inline DocumentDefinition DefinitionOfVersion(int version)
{
    DocumentDefinition def;
    def.BuildDocumentDefinition();
    def.SchemaVersionCode = short(version);
    def.ApplySchemaVersion();
    return def;
}

inline QString ExportFixture(const QString& name) { return TestDataFolder() + QStringLiteral("/xmlexport/") + name; }

// A document of one schema version held as content, as the export reads it:
// made in code from the reset state, or read from a fixture file the way the
// program reads a document file.
class ContentDocument {
public:
    explicit ContentDocument(int version) : m_def(DefinitionOfVersion(version))
    {
        m_content = ResetContent(LayoutFromDefinition(m_def));
    }
    ContentDocument(int version, const QString& fixture) : m_def(DefinitionOfVersion(version))
    {
        const std::optional<QStringList> lines = ReadDocumentLines(ExportFixture(fixture));
        EXPECT_TRUE(lines.has_value()) << fixture.toStdString();
        m_content = ParseDocument(lines.value_or(QStringList()), LayoutFromDefinition(m_def)).content;
    }

    void add(const char* section, int instance)
    {
        const int s = int(m_def.Sections.SectionKey.indexOf(QString::fromUtf8(section)));
        ASSERT_GE(s, 0) << section;
        m_content.setAdded(instance, s, true);
        m_content.counts[size_t(s)] = std::max(m_content.counts[size_t(s)], instance);
    }
    void set(const char* key, int instance, const QString& value) { m_content.values[element(key, instance)] = value; }
    // The data rows of a table field, cells from grid column 1.
    void setRows(const char* key, int instance, const QList<QStringList>& rows)
    {
        GridContent& grid = m_content.grids[element(key, instance)];
        grid.columns = int(m_def.GridColumnRows(element(key, 1)).size());
        grid.rows = rows;
    }

    const ExportDocument& document() const { return m_document; }
    const DocumentDefinition& definition() const { return m_def; }

private:
    int element(const char* key, int instance) const
    {
        const int row = m_def.НомерЗакладки(QString::fromUtf8(key));
        EXPECT_GE(row, 0) << key;
        return (instance - 1) * 1000 + row;
    }

    DocumentDefinition m_def;
    DocumentContent m_content;
    ContentExportDocument m_document{m_def, m_content};
};

// A file with the given bytes, its folders made as needed; its path.
inline QString MakeTestFile(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}
