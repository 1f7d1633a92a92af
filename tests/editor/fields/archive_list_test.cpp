/*
 * Checks the list of archive files gathered from the document sections. A fake view supplies the
 * tabs, the added instances, the field texts and the table columns. The file paths are collected
 * according to the schema version, then filtered against the existing list, with bare names
 * completed by the images folder.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QHash>
#include <QSet>

#include "definition/document_definition.h"
#include "editor/fields/archive_list.h"

namespace {

struct Tab {
    QString tag, caption;
};

// An added instance is keyed as section × 1000 + instance. A table element that is not listed
// reads as missing.
class FakeSources : public ArchiveSourceView {
public:
    int tabCount() const override { return int(tabs.size()); }
    QString tabTag(int t) const override { return tabs[size_t(t)].tag; }
    QString tabCaption(int t) const override { return tabs[size_t(t)].caption; }
    bool instanceAdded(int section, int instance) const override { return added.contains(section * 1000 + instance); }
    QString fieldText(int element) const override { return texts.value(element); }
    std::optional<QStringList> tableColumn(int element, int column) const override
    {
        // The collector should only ever ask for column 1.
        EXPECT_EQ(column, 1);
        if (!tables.contains(element))
            return std::nullopt;
        return tables.value(element);
    }

    std::vector<Tab> tabs;
    QSet<int> added;
    QHash<int, QString> texts;
    QHash<int, QStringList> tables;
};

// The schema version must be set before ApplySchemaVersion, which reads it.
DocumentDefinition Definition(int version)
{
    DocumentDefinition d;
    d.BuildDocumentDefinition();
    d.SchemaVersionCode = short(version);
    d.ApplySchemaVersion();
    return d;
}

}  // namespace

TEST(ArchiveList, Version05TakesTheImageFieldOfEveryAddedDocumentInstance)
{
    DocumentDefinition d = Definition(5);
    FakeSources view;
    const int section = d.НомерРаздела("Документы");
    const int row = d.НомерЗакладки("ДокументИзоТ");
    view.tabs = {{"Документы", "Документы"}, {"Участки", "Участки"}, {"Документы", "Документы (2)"},
                 {"Документы", "Документы (3)"}, {"Документы", "Документы (4)"}};
    for (int i : {1, 2, 3})
        view.added.insert(section * 1000 + i);
    view.texts[ElementNumber(1, row)] = " scan1.pdf ";
    view.texts[ElementNumber(2, row)] = "C:\\Docs\\scan2.jpg";
    view.texts[ElementNumber(3, row)] = "-";
    view.texts[ElementNumber(4, row)] = "not-added.pdf";  // instance 4 is not added
    const QStringList candidates = CollectArchiveCandidates(d, view);
    // Texts are trimmed, "-" is dropped, and instance 4 is skipped because it was not added.
    EXPECT_EQ(candidates, (QStringList{"scan1.pdf", "C:\\Docs\\scan2.jpg"}));
    // The bare name gets the images folder prepended, and the path with a folder is kept as it is.
    EXPECT_EQ(ArchivePathsToAppend({}, candidates, "/home/u/Растры/"),
              (QStringList{"/home/u/Растры/scan1.pdf", "C:\\Docs\\scan2.jpg"}));
}

TEST(ArchiveList, Version02SplitsTableCellsAtBars)
{
    DocumentDefinition d = Definition(2);
    FakeSources view;
    const int persons = d.НомерРаздела("Физлицо");
    const int documents = d.НомерРаздела("Документы");
    view.tabs = {{"Физлицо", "Физлицо"}, {"Документы", "Документы"}};
    view.added = {persons * 1000 + 1, documents * 1000 + 1};
    // Cells split at '|' and are trimmed, and empty pieces and "-" are dropped. The ИДДокументИзоТ
    // column is read before ДокументИзоТ.
    view.tables[d.НомерЗакладки("ИДДокументИзоТ")] = {"a.tif| b.tif", "c.tif|", "", "-"};
    view.tables[d.НомерЗакладки("ДокументИзоТ")] = {"d.pdf"};
    EXPECT_EQ(CollectArchiveCandidates(d, view), (QStringList{"a.tif", "b.tif", "c.tif", "d.pdf"}));
}

TEST(ArchiveList, DuplicatesAreFoundWithoutRegardToCase)
{
    struct Case {
        QStringList existing;
        QStringList candidates;
        QStringList appended;
    };
    // Candidates are compared without regard to case, both with existing entries and with each
    // other, after bare names are completed. Empty and "-" entries in the existing list match
    // nothing.
    const Case cases[] = {
        {{"C:/Docs/Scan.PDF"}, {"c:/docs/scan.pdf"}, {}},
        {{"/r/Растры/a.pdf"}, {"A.pdf", "b.pdf", "B.PDF"}, {"/r/Растры/b.pdf"}},
        {{"", "-"}, {"x/y.pdf", "x/y.pdf"}, {"x/y.pdf"}},
        {{"a.pdf"}, {"a.pdf"}, {"/r/Растры/a.pdf"}},  // table paths are not completed
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchivePathsToAppend(c.existing, c.candidates, "/r/Растры/"), c.appended) << c.candidates.join(",").toStdString();
}
