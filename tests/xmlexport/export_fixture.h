#pragma once
#include "protocol_fixture.h"

#include <QFileInfo>

#include <map>
#include <utility>

#include "definition/document_definition.h"
#include "platform/xml_document.h"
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
