/*
 * Tests the copy-document commands against a FakeDocument. NormaliseDocumentKind and
 * FindFieldByPath resolve kinds and rows. DetermineCopySource classifies the field or table row
 * the copy starts from. CollectCopyCandidates gathers filled documents of a kind from the
 * document's instances. CopyDocumentFromOtherTab chains these steps with questions recorded by
 * ScriptedAsker, a pick callback and an edit callback. Elements are numbered (instance - 1) * 1000
 * + field row, so 1000 and 1001 are rows 0 and 1 of the second instance.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "app/shared_state.h"
#include "editor/commands/copy_document.h"
#include "fake_element_texts.h"
#include "support/scripted_asker.h"

namespace {
// The caption is simply the key, so messages built from captions show the key text.
FieldDefinition Field(const char* section, const char* key, const char* kind, const char* dictionary = "")
{
    FieldDefinition f;
    f.SectionKey = QString::fromUtf8(section);
    f.FieldKey = QString::fromUtf8(key);
    f.Caption = f.FieldKey;
    f.Kind = QString::fromUtf8(kind);
    f.Dictionary = QString::fromUtf8(dictionary);
    return f;
}

ColumnDefinition Column(const char* table, const char* key, const char* kind, const char* dictionary = "")
{
    ColumnDefinition c;
    c.TableKey = QString::fromUtf8(table);
    c.ColumnKey = QString::fromUtf8(key);
    c.ColumnKind = QString::fromUtf8(kind);
    c.Dictionary = QString::fromUtf8(dictionary);
    return c;
}

// The main window's document: tabs, added instances, field texts and grids.
struct FakeDocument : FakeElementTexts<CopyDocumentView> {
    QStringList tags, captions;
    QList<QPair<QString, int>> added;

    int tabCount() const override { return int(tags.size()); }
    // Tabs are numbered from 1, so t - 1 indexes the lists; QStringList::value gives an empty
    // string past the end.
    QString tabTag(int t) const override { return tags.value(t - 1); }
    QString tabCaption(int t) const override { return captions.value(t - 1); }
    // Only the pairs listed in added count as existing instances.
    bool instanceAdded(const QString& key, int instance) const override { return added.contains({key, instance}); }
};

// Rows: 0 an address XML field, 1 its display field, 2 a document table,
// 3 an act XML field with display 4, 5 a declarant XML field with display 6.
const std::vector<FieldDefinition> kFields = {
    Field("S", "AdrXML", "Исправить", "Location"),
    Field("S", "AdrText", "Текст", "AdrXML"),
    Field("S", "Docs", "Таблица"),
    Field("T", "ActXML", "Исправить", "DocumentAct"),
    Field("T", "ActText", "Текст", "ActXML"),
    Field("T", "DeclXML", "Исправить", "Declarant"),
    Field("T", "DeclText", "Текст", "DeclXML"),
};
// Vid names a document path in its Dictionary. VidXML names Vid, pairing the display cell with its
// XML cell in the same way AdrText names AdrXML.
const std::vector<ColumnDefinition> kColumns = {
    Column("Docs", "Name", "1"),
    Column("Docs", "Vid", "20", "Input_Data/Documents/Document"),
    Column("Docs", "VidXML", "1", "Vid"),
};

FakeDocument TwoTabs()
{
    FakeDocument d;
    d.tags = {"S", "S", "T", "S"};
    d.captions = {"Раздел", "Раздел 2", "Акты", "Раздел 3"};
    d.added = {{"S", 1}, {"S", 2}, {"T", 1}};  // instance 3 of S is not added
    // Row 0 of each grid is the header. In the first instance's table, row 2 shows only "-", and
    // row 3's XML carries an <ENTER> marker that the collected candidate no longer has.
    d.grids[2] = {{"#", "Name", "Vid", "VidXML"}, {"1", "a", "Паспорт", "<D>1</D>"}, {"2", "b", "-", "<D>2</D>"},
                  {"3", "c", "Акт", "<D><ENTER>3</D>"}};
    // 1002 and 2002 are the same table row in instances 2 and 3. Instance 2's table is blank, and
    // instance 3 has data but is not added.
    d.grids[1002] = {{"#", "Name", "Vid", "VidXML"}, {"1", "", "", ""}};
    d.grids[2002] = {{"#", "Name", "Vid", "VidXML"}, {"1", "z", "Акт 9", "<D>9</D>"}};
    // Element 3 is ActXML of the T instance, and element 4 is its display text, which makes it the
    // one field candidate.
    d.texts[3] = QStringLiteral("<Act/>");
    d.texts[4] = QStringLiteral("Акт 5");
    return d;
}
}  // namespace

TEST(CopyDocument, KindsAndPaths)
{
    // DocumentAct and the full input path both reduce to the kind Document, while Declarant is
    // kept as it is.
    EXPECT_EQ(NormaliseDocumentKind(QStringLiteral("DocumentAct")), QStringLiteral("Document"));
    EXPECT_EQ(NormaliseDocumentKind(QStringLiteral("Input_Data/Documents/Document")), QStringLiteral("Document"));
    EXPECT_EQ(NormaliseDocumentKind(QStringLiteral("Declarant")), QStringLiteral("Declarant"));
    EXPECT_EQ(FindFieldByPath(kFields, kColumns, QStringLiteral("AdrXML"), false), 1);
    EXPECT_EQ(FindFieldByPath(kFields, kColumns, QStringLiteral("Vid"), true), 2);
    EXPECT_EQ(FindFieldByPath(kFields, kColumns, QStringLiteral("Doc"), true), 1);  // a part of "Input_Data/Documents/..."
    // A null path matches no row and gives -1.
    EXPECT_EQ(FindFieldByPath(kFields, kColumns, QString(), false), -1);
}

TEST(CopyDocument, SourceOfAFieldOrARow)
{
    FakeDocument d = TwoTabs();
    d.texts[1000] = QStringLiteral("<Location/>");
    d.texts[1001] = QStringLiteral("Москва");

    // The display field copies into its XML twin, which is filled: ask.
    CopySource s = DetermineCopySource(kFields, kColumns, d, 1001, -1);
    EXPECT_EQ(s.outcome, CopySource::Outcome::Found);
    EXPECT_EQ(s.kind, QStringLiteral("Location"));
    EXPECT_EQ(s.xmlElement, 1000);
    EXPECT_EQ(s.displayElement, 1001);
    EXPECT_TRUE(s.askReplace);

    d.texts[1001] = QStringLiteral("-");
    // A display text of "-" counts as not filled, so starting from the XML field asks nothing.
    EXPECT_FALSE(DetermineCopySource(kFields, kColumns, d, 1000, -1).askReplace);

    // An XML field without a display field holds no details.
    const std::vector<FieldDefinition> lone = {Field("S", "X", "Исправить", "Location")};
    EXPECT_EQ(DetermineCopySource(lone, kColumns, d, 0, -1).outcome, CopySource::Outcome::NoDetails);
    // A display field whose twin has no dictionary ends silently.
    const std::vector<FieldDefinition> bare = {Field("S", "X", "Исправить"), Field("S", "XT", "Текст", "X")};
    EXPECT_EQ(DetermineCopySource(bare, kColumns, d, 1, -1).outcome, CopySource::Outcome::Silent);

    // A table row: "-" in the document cell counts as filled here.
    s = DetermineCopySource(kFields, kColumns, d, 2, 2);
    EXPECT_EQ(s.outcome, CopySource::Outcome::Found);
    EXPECT_EQ(s.kind, QStringLiteral("Document"));
    EXPECT_TRUE(s.askReplace);
    // Row 1 of instance 2's table is blank, so nothing needs replacing.
    EXPECT_FALSE(DetermineCopySource(kFields, kColumns, d, 1002, 1).askReplace);
    // Without column definitions a table row yields no details; element 3002 has no grid at all.
    EXPECT_EQ(DetermineCopySource(kFields, {}, d, 2, 1).outcome, CopySource::Outcome::NoTableDetails);
    EXPECT_EQ(DetermineCopySource(kFields, kColumns, d, 3002, 1).outcome, CopySource::Outcome::NoTableDetails);
}

TEST(CopyDocument, CandidatesInDocumentOrder)
{
    const FakeDocument d = TwoTabs();
    // Results come in tab order: the grid row on tab 1 before the field on tab 3. The XML text of
    // row 3 comes back without its <ENTER> marker.
    const std::vector<CopyRecord> list =
        CollectCopyCandidates(kFields, kColumns, d, QStringLiteral("Document"), CopyExclusion{2, 1, 1});
    // Row 1 of the first grid is the source; row 2 shows only "-"; the empty
    // grid of instance 2 and the tab of instance 3 are passed over.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].DisplayText, QStringLiteral("Акт"));
    EXPECT_EQ(list[0].TabNumber, 1);
    EXPECT_EQ(list[0].GridRow, 3);
    EXPECT_EQ(list[0].XmlText, QStringLiteral("<D>3</D>"));
    EXPECT_EQ(list[1].DisplayText, QStringLiteral("Акт 5"));
    EXPECT_EQ(list[1].FieldRow, 3);
    EXPECT_EQ(list[1].TabNumber, 3);
    EXPECT_EQ(list[1].GridRow, -1);
    EXPECT_EQ(list[1].XmlText, QStringLiteral("<Act/>"));

    // A source in a dialog excludes nothing; another kind finds nothing.
    EXPECT_EQ(CollectCopyCandidates(kFields, kColumns, d, QStringLiteral("Document"), std::nullopt).size(), 3u);
    EXPECT_TRUE(CollectCopyCandidates(kFields, kColumns, d, QStringLiteral("Declarant"), std::nullopt).empty());
}

TEST(CopyDocument, RunAsksPicksAndEdits)
{
    FakeDocument d = TwoTabs();
    d.texts[0] = QStringLiteral("<Act>old</Act>");
    const std::vector<FieldDefinition> fields = {Field("S", "X", "Исправить", "DocumentP"),
                                                 Field("S", "XT", "Текст", "X")};
    d.texts[1] = QStringLiteral("old");
    int edits = 0;
    int editedSource = -2;
    // The pick callback always chooses the last candidate. The edit callback copies
    // EditSourceElement while it runs, so the test sees what the shared state held during the
    // edit.
    CopyRun run{&fields, &kColumns, &d, &kFields, &kColumns, &d, true, true,
                [](const std::vector<CopyRecord>& list) { return int(list.size()) - 1; },
                [&] { ++edits; editedSource = EditSourceElement; }};

    {
        // Elements 0 and 1 are both filled, so the replace question comes first. Cancel ends the
        // command with no edit.
        ScriptedAsker asker({Msg::Cancel});
        CopyDocumentFromOtherTab(run, 1, -1);
        EXPECT_EQ(asker.texts, QStringList({"Поле уже заполнено! Заменять сведения?"}));
        EXPECT_EQ(edits, 0);
    }
    {
        // After Ok, the DocumentP source still finds the Document candidates. The shared
        // DialogValue holds the picked index into the shared CopyList, and EditSourceElement is
        // back to -1 once the edit returns.
        ScriptedAsker asker({Msg::Ok});
        CopyDocumentFromOtherTab(run, 1, -1);
        EXPECT_EQ(edits, 1);
        EXPECT_EQ(editedSource, 0);
        EXPECT_EQ(DialogValue, int(CopyList.size()) - 1);
        EXPECT_EQ(CopyList.back().DisplayText, QStringLiteral("Акт 5"));
        EXPECT_EQ(EditSourceElement, -1);
    }
    {
        // Cancel in the picker runs nothing.
        run.pick = [](const std::vector<CopyRecord>&) { return -1; };
        ScriptedAsker asker({Msg::Ok});
        CopyDocumentFromOtherTab(run, 1, -1);
        EXPECT_EQ(edits, 1);
    }
    {
        // No details: the hint follows only for the main window.
        const std::vector<FieldDefinition> lone = {Field("S", "X", "Исправить", "Location")};
        run.sourceFields = &lone;
        run.ownerIsDialog = false;
        // One ScriptedAsker records both calls, so the dialog-owned call's text lands at index 1.
        // Only the main-window call appends a hint after CRLF.
        ScriptedAsker asker;
        CopyDocumentFromOtherTab(run, 0, -1);
        ASSERT_EQ(asker.texts.size(), 1);
        EXPECT_TRUE(asker.texts[0].startsWith(QStringLiteral("Поле не содержит сведений электронного документа!\r\n")));
        run.ownerIsDialog = true;
        CopyDocumentFromOtherTab(run, 0, -1);
        EXPECT_EQ(asker.texts[1], QStringLiteral("Поле не содержит сведений электронного документа!"));
    }
    {
        // A declarant finds no document candidates.
        const std::vector<FieldDefinition> decl = {Field("S", "D", "Исправить", "Declarant"), Field("S", "DT", "Текст", "D")};
        // This source passes the details check, but no Document candidates exist for Declarant, so
        // the not-found message follows the replace question.
        run.sourceFields = &decl;
        ScriptedAsker asker;
        CopyDocumentFromOtherTab(run, 0, -1);
        ASSERT_EQ(asker.texts.size(), 2);  // the filled target first
        EXPECT_EQ(asker.texts[1], QStringLiteral("Не найдены документы, подходящие для копирования!"));
    }
}
