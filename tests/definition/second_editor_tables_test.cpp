/*
 * Tests LoadSecondEditorTables, which builds a second-editor definition either for the settings
 * page or for one sub-record kind. It combines the program's own source, the kinds and field rows
 * added to it, rows derived from the owner window or grid, and lines of a table-settings file.
 * `FixtureSource` registers five kinds and appends apostrophe-separated field rows. `SubRecord`
 * makes a request for a kind rather than for settings. The results are checked through the same
 * lookups a `DocumentDefinition` offers (`НомерЗакладки`, `НомерГрафы`, `FindSectionIndex`).
 */
#include <gtest/gtest.h>

#include "support/second_editor_fixture.h"

#include <set>

#include "definition/second_editor_tables.h"

namespace {
// A kind list and field rows of a few sub-record kinds, as the window would
// hold them before loading.
SecondEditorSource FixtureSource()
{
    SecondEditorSource s = ProgramSecondEditorSource();
    const QStringList kinds = {"Document", "DocumentP", "Declarant", "Clients2017", "Applied_Document"};
    for (const QString& k : kinds)
        AddSubRecordKind(s, k, k + " title", k + " tab", k == "DocumentP");
    auto row = [](const QString& kind, const QString& key, const QString& fieldKind, const QString& mark = {}) {
        // A field row has 17 slots. Slot 0 is the kind, 1 the key, 2 the caption, 4 the field
        // kind, 5 the line count and 10 the mark that offers the edit button. Every slot,
        // including the last, is followed by an apostrophe.
        QStringList v(17);
        v[0] = kind;
        v[1] = key;
        v[2] = "! " + key;
        v[4] = fieldKind;
        v[5] = "1";
        v[10] = mark;
        QString text;
        for (const QString& x : v)
            text += x + "'";
        return text;
    };
    // Document and DocumentP rows both belong to the "Document" section once renaming applies. The
    // Clients2017 table row carries the mark "1".
    s.FieldTable += row("Document", "Document/Name", "Текст") + row("DocumentP", "Document/Number", "Текст")
                    + row("DocumentP", "Document/AppliedFiles", "Таблица")
                    + row("Declarant", "Declarant/Person", "Исправить")
                    + row("Clients2017", "Clients/Person", "Таблица", "1");
    return s;
}

SecondEditorRequest SubRecord(const QString& kind) { return {false, kind}; }

QStringList Keys(const SecondEditorDefinition& d)
{
    QStringList out;
    for (const auto& f : d.Fields)
        out << f.FieldKey;
    return out;
}
}  // namespace

TEST(SecondEditorTables, SettingsPageHasOneSectionAndOneField)
{
    // A request with true asks for the settings page. It needs no registered kind and yields
    // exactly one section and one checkbox field.
    const auto d = LoadSecondEditorTables(ProgramSecondEditorSource(), {true, "Настройки"}, {}, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Sections.SectionKey, QStringList{"Настройки"});
    EXPECT_EQ(d->Sections.SectionTitle, QStringList{"Настройки"});
    EXPECT_EQ(d->Sections.TabName, QStringList{"Настройки"});
    EXPECT_EQ(d->Sections.Mandatory, QList<bool>{true});
    EXPECT_EQ(d->Sections.SeveralInstances, QList<bool>{false});
    EXPECT_EQ(d->NoKRTemplate, QList<bool>{false});
    ASSERT_EQ(d->Fields.size(), 1u);
    ASSERT_EQ(d->FieldExtras.size(), 1u);
    const FieldDefinition& f = d->Fields[0];
    EXPECT_EQ(f.SectionKey, "Настройки");
    EXPECT_EQ(f.FieldKey, "ShowOnStart");
    EXPECT_EQ(f.Caption, "Показывать окно \"Знаете ли Вы, что…\" при запуске");
    EXPECT_EQ(f.Kind, "ГалочкаДа");
    EXPECT_EQ(f.Lines, "1");
    EXPECT_EQ(f.TableFirstColumn, -1);
    EXPECT_TRUE(f.Hint.isEmpty() && f.Mode.isEmpty() && f.Dictionary.isEmpty());
    EXPECT_TRUE(d->Columns.empty());
    EXPECT_TRUE(d->Dictionaries.empty());
    EXPECT_FALSE(d->ShowEditButton);
    // SectionFirstField[1] is the field count, so section 0 spans rows 0 to 0.
    EXPECT_EQ(d->SectionFirstField[0], 0);
    EXPECT_EQ(d->SectionFirstField[1], 1);
}

TEST(SecondEditorTables, SubRecordColumnTableHas53RowsOfKnownSections)
{
    // Every kind's column rows, counted through the loader of a kind list
    // that names each section of the column table once.
    SecondEditorSource s = ProgramSecondEditorSource();
    const QList<QPair<QString, int>> expected = {
        {"Document", 2},         {"Documents", 2},       {"Requests_GZK_Realty", 6}, {"Applied_Document", 4},
        {"Clients", 10},         {"PositionInObject", 6}, {"Position", 2},            {"StatementGKN", 4},
        {"Clients2017", 15},     {"PositionInObjectCar", 2}};
    int total = 0;
    for (const auto& [k, n] : expected) {
        AddSubRecordKind(s, k, k, k);
        total += n;
    }
    // The per-kind counts must add up to the column table's 53 rows. Each kind then loads only its
    // own rows.
    EXPECT_EQ(total, 53);
    for (const auto& [k, n] : expected) {
        const auto d = LoadSecondEditorTables(s, SubRecord(k), {}, {});
        ASSERT_TRUE(d) << qPrintable(k);
        EXPECT_EQ(int(d->Columns.size()), n) << qPrintable(k);
        ASSERT_EQ(d->ColumnCadastralKinds.size(), d->Columns.size());
        for (size_t c = 0; c < d->Columns.size(); ++c) {
            EXPECT_TRUE(d->Columns[c].NumberFormat.isEmpty());
            EXPECT_TRUE(d->ColumnCadastralKinds[c].isEmpty());
            // With no table-settings file, every width equals its default.
            EXPECT_EQ(d->Columns[c].DefaultWidthPercent, d->Columns[c].WidthPercent);
        }
    }
    // A nested sub-record column pair: visible kind-20 column, then the hidden holder.
    const auto docs = LoadSecondEditorTables(s, SubRecord("Documents"), {}, {});
    ASSERT_TRUE(docs);
    EXPECT_EQ(docs->Columns[0].ColumnKey, "NotXML_Documents/Document");
    EXPECT_EQ(docs->Columns[0].ColumnKind, "20");
    EXPECT_EQ(docs->Columns[0].Dictionary, "Document");
    EXPECT_EQ(docs->Columns[1].WidthPercent, "0");
    EXPECT_EQ(docs->Columns[1].Dictionary, "NotXML_Documents/Document");
    EXPECT_EQ(docs->Columns[1].Required, "1");
}

TEST(SecondEditorTables, KindsAreFoundWithoutRegardToCaseAndUnknownOnesRefused)
{
    const SecondEditorSource s = FixtureSource();
    // The kind is matched without case and reported as registered, "Document".
    const auto d = LoadSecondEditorTables(s, SubRecord("document"), {}, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Kind, "Document");
    EXPECT_EQ(d->Sections.TabName, QStringList{"Document tab"});
    // Rows A and C come before the kind's own row (no owner found: no B rows).
    EXPECT_EQ(Keys(*d), (QStringList{"", "", "Document/Name"}));
    EXPECT_EQ(d->Fields[0].Kind, "Разделитель");
    EXPECT_EQ(d->Fields[0].Caption, "Поля для печатного документа");
    EXPECT_EQ(d->Fields[1].Caption, "Поля для электронного документа (XML-документа)");

    // Both calls give an empty result. The second shows that ProgramSecondEditorSource registers
    // no kinds, so the fixture's AddSubRecordKind calls are what make kinds loadable.
    EXPECT_FALSE(LoadSecondEditorTables(s, SubRecord("NoSuchKind"), {}, {}));
    // The program's own source names no sub-record kind yet.
    EXPECT_FALSE(LoadSecondEditorTables(ProgramSecondEditorSource(), SubRecord("Document"), {}, {}));
}

TEST(SecondEditorTables, RowsDerivedFromTheOwner)
{
    const SecondEditorSource s = FixtureSource();
    using Owner = SecondEditorOwnerRows::Owner;
    // Main window, fragment in a field named ЗакКР: three lines, marked, print-only hint.
    SecondEditorOwnerRows field{Owner::MainWindow, false, "ЗакКР", "Заказчик", {}};
    auto d = LoadSecondEditorTables(s, SubRecord("Document"), field, {});
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Fields.size(), 4u);
    EXPECT_EQ(d->Fields[1].FieldKey, "NotXML_ЗакКР");
    EXPECT_EQ(d->Fields[1].Caption, "Заказчик");
    EXPECT_EQ(d->Fields[1].Lines, "3");
    EXPECT_EQ(d->Fields[1].Highlight, "1");
    EXPECT_EQ(d->Fields[1].Required, "1");
    EXPECT_EQ(d->Fields[1].Hint, "(обязательно заполняется, только для печатного документа)");
    EXPECT_EQ(d->Fields[1].SectionKey, "Document");
    // Owner dialog, fragment in a field: no hint, one line.
    field.owner = Owner::Dialog;
    d = LoadSecondEditorTables(s, SubRecord("Document"), field, {});
    EXPECT_EQ(d->Fields[1].Hint, "");
    EXPECT_EQ(d->Fields[1].Lines, "1");
    // Owner grid with two sub-record columns: two B rows in column order.
    const auto Column = [](const char* section, const char* table, const char* key, const char* caption,
                           const char* width, const char* kind) {
        ColumnDefinition c;
        c.SectionKey = section;
        c.TableKey = table;
        c.ColumnKey = key;
        c.Caption = caption;
        c.WidthPercent = width;
        c.ColumnKind = kind;
        return c;
    };
    const std::vector<ColumnDefinition> ownerColumns = {
        Column("S", "T", "a", "A", "10", "20"), Column("S", "T", "b", "B", "10", ""),
        Column("S", "T", "c", "C", "10", "20"), Column("S", "U", "d", "D", "10", "20")};
    // Keeps columns of table T whose kind is "20", in list order. "b" has no kind and "d" lies in
    // table U.
    const auto cols = SubRecordColumnsOfTable(ownerColumns, 0, "T");
    EXPECT_EQ(cols, (QList<QPair<QString, QString>>{{"a", "A"}, {"c", "C"}}));
    d = LoadSecondEditorTables(s, SubRecord("Document"), {Owner::MainWindow, true, {}, {}, cols}, {});
    // Grid-owner B rows sit between the two separators, one per sub-record column in the order
    // given.
    EXPECT_EQ(Keys(*d), (QStringList{"", "NotXML_a", "NotXML_c", "", "Document/Name"}));
    // A table without sub-record columns: A and C still come first.
    d = LoadSecondEditorTables(s, SubRecord("Document"), {Owner::MainWindow, true, {}, {}, {}}, {});
    EXPECT_EQ(Keys(*d), (QStringList{"", "", "Document/Name"}));
    // An exempt kind gets none of them, and shows the declarant buttons.
    d = LoadSecondEditorTables(s, SubRecord("Declarant"), {Owner::MainWindow, false, "X", "Y", {}}, {});
    EXPECT_EQ(Keys(*d), QStringList{"Declarant/Person"});
    EXPECT_TRUE(d->ShowDeclarantSeparator && d->ShowDeclarantMenu && d->ShowEditButton);
    EXPECT_FALSE(d->Declarant03Mode);
}

TEST(SecondEditorTables, RenamingsShareColumnRows)
{
    const SecondEditorSource s = FixtureSource();
    // DocumentP loads under the kind "Document", so its fields and columns share Document's
    // section and its two column rows.
    auto d = LoadSecondEditorTables(s, SubRecord("DocumentP"), {}, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Kind, "Document");
    EXPECT_EQ(d->NoKRTemplate, QList<bool>{true});
    for (const auto& f : d->Fields)
        EXPECT_EQ(f.SectionKey, "Document");
    ASSERT_EQ(d->Columns.size(), 2u);
    EXPECT_EQ(d->Columns[0].TableKey, "Document/AppliedFiles");
    const int table = d->НомерЗакладки("document/appliedfiles");
    ASSERT_GE(table, 0);
    // The table field's TableFirstColumn points at column row 0. НомерГрафы then counts from there
    // and finds "@Name" as the second column.
    EXPECT_EQ(d->Fields[size_t(table)].TableFirstColumn, 0);
    EXPECT_EQ(d->НомерГрафы("Document/AppliedFiles", "Document/AppliedFiles/AppliedFile/@Name"), 2);
    EXPECT_EQ(d->НомерГрафы("Document/AppliedFiles", "x"), 0);

    // Clients2017 maps to Clients, which owns 15 column rows.
    d = LoadSecondEditorTables(s, SubRecord("Clients2017"), {}, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Kind, "Clients");
    EXPECT_EQ(d->Columns.size(), 15u);
    for (const auto& c : d->Columns)
        EXPECT_EQ(c.SectionKey, "Clients");
    for (const auto& f : d->Fields)
        EXPECT_EQ(f.SectionKey, "Clients");
    // A marked table offers the edit button.
    EXPECT_TRUE(d->ShowEditButton);
    EXPECT_EQ(d->FindSectionIndex("clients"), 0);
}

TEST(SecondEditorTables, TableSettingsSetHeightsAndWidths)
{
    struct Case { QString height; QString lines; };
    // A "Размер" line sets the line count of the matching field, matched without case. Halves
    // round to the even neighbour (2.5 gives 2, 3.5 gives 4), while 0 and 100000 fall back to 1.
    const Case cases[] = {{"2", "2"}, {"2.5", "2"}, {"3.5", "4"}, {"0", "1"}, {"100000", "1"}};
    for (const Case& c : cases) {
        // The empty line and the row for the unknown key "Nothing" must be skipped without failing
        // the load.
        const QStringList file = {"\"Размер\",\"showonstart\",\"" + c.height + "\"", "", "\"Размер\",\"Nothing\",\"5\""};
        const auto d = LoadSecondEditorTables(ProgramSecondEditorSource(), {true, {}}, {}, file);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Fields[0].Lines, c.lines) << qPrintable(c.height);
        EXPECT_EQ(d->Fields[0].LinesDefault, "1");
    }
    // A four-value line sets a column's width by section, table and column key. The line naming an
    // unknown table is ignored.
    const auto d = LoadSecondEditorTables(
        FixtureSource(), SubRecord("DocumentP"), {},
        {"\"Document\",\"Document/AppliedFiles\",\"Document/AppliedFiles/AppliedFile/@Name\",\"40\"",
         "\"Document\",\"NoTable\",\"x\",\"7\""});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Columns[1].WidthPercent, "40");
    // The default width keeps its own value, 55, while the file changes only WidthPercent. Column
    // 0, which is not named in the file, keeps 30.
    EXPECT_EQ(d->Columns[1].DefaultWidthPercent, "55");
    EXPECT_EQ(d->Columns[0].WidthPercent, "30");
    EXPECT_EQ(SecondEditorTableSettingsFileName(), "iniMgrt.txt");
}
