/*
 * Drives GridEditor over a FakeGrid, with an in-memory table definition and a host that records
 * side effects instead of showing UI. The tests check which editor widget is laid over each column
 * kind and how typed text is written through and committed. They also cover Enter, Tab and arrow
 * navigation, modification marking, delete confirmations, column-combo picks, file and folder
 * choosers, parcel parts, rounding, and the prompts behind the last style-combo items. Host
 * answers dialogs from fields a test sets beforehand, and ScriptedAsker answers message boxes in
 * order and keeps their texts. The fixture's build must run before the editor is used; it attaches
 * the grid as element 0.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>

#include "support/fake_grid.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include "app/shared_state.h"
#include "app/twips.h"
#include "definition/definition_types.h"
#include "dialogs/folder_pickers.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/grids/grid_editor.h"
#include "editor/grids/texts.h"

namespace {

// Cyrillic literals must be read as UTF-8 to compare equal to QString values.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// One table field (row 0, key "T") whose columns are given per test.
class Definition : public GridDefinitionSource {
public:
    // Fields are indexed by field row, and columns of all tables share one flat vector indexed by
    // column row.
    std::vector<FieldDefinition> fields;
    std::vector<ColumnDefinition> columns;
    std::vector<DictionaryEntry> dictionary;

    const FieldDefinition* field(int row) const override
    {
        // An index outside the vector gives null rather than an error.
        return row >= 0 && row < static_cast<int>(fields.size()) ? &fields[row] : nullptr;
    }
    const ColumnDefinition* column(int row) const override
    {
        return row >= 0 && row < static_cast<int>(columns.size()) ? &columns[row] : nullptr;
    }
    int firstColumnRow(int fieldRow) const override
    {
        const FieldDefinition* f = field(fieldRow);
        return f ? f->TableFirstColumn : -1;
    }
    int fieldRowOfKey(const QString& key) const override
    {
        for (int i = 0; i < static_cast<int>(fields.size()); ++i)
            if (fields[i].FieldKey.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    QString dictionaryCode(const QString& value, const QString& name) const override
    {
        // Both the dictionary name and the entry text must match exactly; otherwise a null QString
        // is returned.
        for (const DictionaryEntry& e : dictionary)
            if (e.DictionaryName == name && e.EntryText == value)
                return e.Code;
        return {};
    }
    int tableFirstColumnRow(const QString& key) const override
    {
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
            if (columns[i].TableKey == key)
                return i;
        return -1;
    }
    void addTable(const QString& key, const std::vector<ColumnDefinition>& cols)
    {
        FieldDefinition f;
        f.FieldKey = key;
        f.Kind = U("Таблица");
        // The table's first column index is taken before its columns are appended, so it points at
        // the first of them. Each column is copied with its TableKey set to the table's key.
        f.TableFirstColumn = static_cast<int>(columns.size());
        fields.push_back(f);
        for (ColumnDefinition c : cols) {
            c.TableKey = key;
            columns.push_back(c);
        }
    }
};

ColumnDefinition Col(const char* caption, const char* kind = "", const char* dictionary = "",
                     const char* maxLength = "", const char* format = "")
{
    ColumnDefinition c;
    c.Caption = U(caption);
    // The caption doubles as the column key, and the width "20" keeps the column visible.
    c.ColumnKey = U(caption);
    c.ColumnKind = U(kind);
    c.Dictionary = U(dictionary);
    c.MaxLength = U(maxLength);
    c.NumberFormat = U(format);
    c.WidthPercent = U("20");
    return c;
}

class Host : public GridEditorHost, public ChooserHost {
public:
    // Grids are keyed by element, which is the field row of their table.
    std::map<int, FakeGrid*> grids;
    std::map<int, QComboBox*> combos;
    int modified = 0, editClicks = 0;
    QString parcelNumber;
    std::optional<QStringList> chosenFiles;
    std::optional<QString> searchResult;  // nullopt: the search is cancelled

    EditingGrid* gridOf(int element) override
    {
        auto it = grids.find(element);
        return it == grids.end() ? nullptr : it->second;
    }
    int elementOf(const EditingGrid* grid) override
    {
        for (auto& [e, g] : grids)
            if (g == grid)
                return e;
        return -1;
    }
    EditingGrid* gridOfWidget(QWidget*) override { return nullptr; }
    // The fixed offset of 150 by 300 twips reappears in the expected text-box geometry.
    QPointF gridOffset(const EditingGrid*) override { return {150, 300}; }
    void focusGrid(EditingGrid*) override {}
    QString fieldText(int) override { return parcelNumber; }
    void markModified() override { ++modified; }
    void clickEditButton() override { ++editClicks; }
    void renumber(EditingGrid& g) override { RenumberRows(g); }
    QComboBox* columnCombo(int row) override
    {
        auto it = combos.find(row);
        return it == combos.end() ? nullptr : it->second;
    }
    ChooserHost& choosers() override { return *this; }
    bool classifierSearch(QComboBox* combo, const QString&, const QString&, const QString& textBefore) override
    {
        // With no result set, the search is cancelled: the text from before is put back and false
        // returned. Otherwise the found item is selected.
        if (!searchResult) {
            combo->setEditText(textBefore);
            return false;
        }
        combo->setCurrentIndex(combo->findText(*searchResult));
        return true;
    }

    void setStatusText(const QString&) override {}
    std::optional<QStringList> showOpenDialog(const FileDialogRequest&) override { return chosenFiles; }
    QString browseForFolder(const QString&) override { return {}; }
    QString fieldText2(int) { return {}; }
    QString fieldKey(int) override { return {}; }
    int schemaVersion() override { return 5; }
    QString inputBox(const QString& prompt, const QString& defaultAnswer) override
    {
        // Each prompt is logged as "prompt|default". Queued answers are handed out in order, then
        // a null string once they run out.
        prompts << prompt + U("|") + defaultAnswer;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    // nullopt stands for a cancelled palette.
    std::optional<qint32> chooseColor() override { return color; }
    QStringList prompts, answers;
    std::optional<qint32> color;
};

class GridEditorTest : public ::testing::Test {
protected:
    void build(const std::vector<ColumnDefinition>& columns, int dataRows = 3, bool dialog = false)
    {
        // The table goes in field row 0 under key "T". The grid has one column per definition
        // column plus the row-number column, and fill adds the requested data rows under the
        // header.
        def.addTable(U("T"), columns);
        grid = std::make_unique<FakeGrid>(1, static_cast<int>(columns.size()) + 1);
        QList<QStringList> rows;
        for (int r = 0; r < dataRows; ++r)
            rows << QStringList();
        grid->fill(rows);
        for (int c = 0; c < grid->cols(); ++c)
            grid->setColWidth(c, 1500);
        for (int c = 1; c < grid->cols(); ++c)
            grid->setTextMatrix(0, c, columns[c - 1].Caption);
        host.grids[0] = grid.get();
        // Each kind-10 column gets a hidden editable combo keyed by its column row. NoInsert keeps
        // typed text from being added as an item.
        for (int r = 0; r < static_cast<int>(def.columns.size()); ++r)
            if (def.columns[r].ColumnKind == QLatin1String("10")) {
                auto* combo = new QComboBox(&window);
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                combo->hide();
                host.combos[r] = combo;
            }
        // The combos exist before the editor so that they can be attached to it, and the grid is
        // attached last as element 0.
        editor = std::make_unique<GridEditor>(&window, host, def, &suppress, dialog);
        for (auto& [r, combo] : host.combos)
            editor->attachColumnCombo(combo, r);
        editor->attach(*grid, 0);
        window.resize(800, 600);
        window.show();
    }
    void enter(int row, int col)
    {
        // The grid is moved first and then the click is raised on element 0, just as a user's
        // click raises both.
        Cells(*grid, row, col);
        editor->FG_Click(0);
    }
    QWidget* visibleEditor()
    {
        QWidget* shown = nullptr;
        int count = 0;
        // The widgets checked are the text box, the row combo, the three style combos and every
        // column combo. The count makes a case fail whenever two editors are visible at once.
        for (QWidget* w : {static_cast<QWidget*>(editor->txtEdit), static_cast<QWidget*>(editor->CmU2),
                           static_cast<QWidget*>(editor->ICm1[1]), static_cast<QWidget*>(editor->ICm1[2]),
                           static_cast<QWidget*>(editor->ICm1[3])})
            if (w->isVisible()) {
                shown = w;
                ++count;
            }
        for (auto& [r, combo] : host.combos)
            if (combo->isVisible()) {
                shown = combo;
                ++count;
            }
        EXPECT_LE(count, 1);
        return shown;
    }

    QWidget window;
    Definition def;
    Host host;
    // The editor holds a pointer to this flag, so flipping it between steps takes effect at once.
    bool suppress = false;
    std::unique_ptr<FakeGrid> grid;
    std::unique_ptr<GridEditor> editor;
};

TEST_F(GridEditorTest, EnteringEachColumnKindShowsItsEditorOverTheCell)
{
    build({Col("Текст"), Col("Точка", "1"), Col("Линия", "2"), Col("Цвет", "3"), Col("Часть", "5"),
           Col("Документ", "10", "dDocs"), Col("Сведения", "20", "Document"), Col("Прочее", "7")});
    struct Case {
        int col;
        QWidget* editor;
    };
    // Each style combo sits at its kind's index in ICm1. Kinds 5 and 7 both use the row combo, and
    // the kind-10 combo was stored under its column row, 5.
    const Case cases[] = {
        {1, editor->txtEdit},  {2, editor->ICm1[1]}, {3, editor->ICm1[2]},  {4, editor->ICm1[3]},
        {5, editor->CmU2},     {6, host.combos[5]},  {7, editor->txtEdit},  {8, editor->CmU2},
    };
    for (const Case& c : cases) {
        enter(2, c.col);
        EXPECT_EQ(visibleEditor(), c.editor) << "column " << c.col;
        EXPECT_EQ(editor->FGIndex, 0);
    }
    // The text box lies over the cell: window offsets plus the cell's place, 8 twips narrower and lower.
    enter(2, 1);
    // With 240-twip rows, row 2 starts 480 twips below the top, after the header and row 1. Column
    // 1 starts after column 0's 1500 twips.
    const QRect r = editor->txtEdit->geometry();
    EXPECT_EQ(r.x(), TwipsToPixelsX(150 + 1500));
    EXPECT_EQ(r.y(), TwipsToPixelsY(300 + 480));
    EXPECT_EQ(r.width(), TwipsToPixelsX(1500 - 8));
    EXPECT_EQ(r.height(), TwipsToPixelsY(240 - 8));
    enter(2, 7);
    EXPECT_TRUE(editor->txtEdit->isReadOnly());  // sub-record column with a dictionary
}

TEST_F(GridEditorTest, EntryStopsOnSuppressionAndTheHeaderRow)
{
    build({Col("A"), Col("B")});
    enter(1, 1);
    ASSERT_TRUE(editor->txtEdit->isVisible());
    suppress = true;
    editor->FGIndex = 99;
    // Under suppression, entering a cell still records the grid element but leaves the shown
    // editor as it is.
    editor->FG_EnterCell(0);
    EXPECT_EQ(editor->FGIndex, 0);
    EXPECT_TRUE(editor->txtEdit->isVisible());  // nothing hidden
    suppress = false;

    // The header row takes no editor: entering it records the grid and lays nothing over the captions.
    editor->УбратьКомбо();
    editor->EnteredCellText = QStringLiteral("stale");
    grid->setRow(0);
    ASSERT_EQ(grid->row(), 0);
    editor->FGIndex = 99;
    // Entering the header row clears the entered text and shows no editor, so the captions stay
    // untouched.
    editor->FG_EnterCell(0);
    EXPECT_EQ(editor->FGIndex, 0);
    EXPECT_EQ(visibleEditor(), nullptr);
    EXPECT_EQ(editor->EnteredCellText, QString());
    EXPECT_EQ(grid->textMatrix(0, 1), QStringLiteral("A"));
}

TEST_F(GridEditorTest, ZeroWidthColumnSendsEntryToTheLeft)
{
    build({Col("A"), Col("Скрытая")});
    grid->setColWidth(2, 0);
    // Entry into a zero-width column moves left to the nearest visible one. Once that is column 0,
    // no editor is shown.
    enter(1, 2);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_TRUE(editor->txtEdit->isVisible());
    grid->setColWidth(1, 0);
    enter(1, 1);  // on to the row numbers: no editor there
    EXPECT_EQ(grid->col(), 0);
    EXPECT_EQ(visibleEditor(), nullptr);
}

TEST_F(GridEditorTest, TypingWritesThroughAndCommitCleans)
{
    build({Col("Наименование"), Col("Имя файла")});
    enter(1, 1);
    // Every keystroke reaches the cell at once; the cleaning waits until the cell is left.
    QTest::keyClicks(editor->txtEdit, "  two   words  ");
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("  two   words  "));  // written through
    Cells(*grid, 1, 2);  // leaving commits
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("two words"));
    QTest::keyClicks(editor->txtEdit, "  a  b ");
    // The second column's caption marks it as a file-name cell, so its commit keeps the spaces.
    Cells(*grid, 2, 2);
    EXPECT_EQ(grid->textMatrix(1, 2), QStringLiteral("  a  b "));  // file-name column: as typed
    EXPECT_FALSE(editor->txtEdit->isVisible() && grid->row() == 1);
}

TEST_F(GridEditorTest, MaximumLengthHoldsForTypingOnly)
{
    build({Col("Код", "", "", "3")});
    grid->setTextMatrix(1, 1, QStringLiteral("abcdef"));
    enter(1, 1);
    EXPECT_EQ(editor->txtEdit->text(), QStringLiteral("abcdef"));  // not cut on entry
    editor->txtEdit->setCursorPosition(6);
    QTest::keyClicks(editor->txtEdit, "x");
    // With a maximum of 3, text already longer than that stays whole, but typing into it is
    // refused. Typing into an empty box stops after 3 characters.
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("abcdef"));  // refused
    editor->txtEdit->clear();
    QTest::keyClicks(editor->txtEdit, "12345");
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("123"));
}

TEST_F(GridEditorTest, CommitsOfStyleCombosAndTheRowCombo)
{
    build({Col("Тип линии", "2"), Col("Цвет линии", "3"), Col("Часть", "7")});
    enter(1, 1);
    // ICm1[2] is the line-style combo. Its item 1 commits picture 1 of kind 2 with right-centre
    // alignment.
    editor->ICm1[2]->setCurrentIndex(1);  // "сплошная"
    Cells(*grid, 1, 2);
    EXPECT_EQ(grid->textMatrix(1, 1), U("сплошная"));
    EXPECT_EQ(grid->cellPicture(1, 1), (CellPicture{2, 1}));
    EXPECT_EQ(grid->cellPictureAlignment(1, 1), kPictureRightCenter);

    editor->ICm1[3]->setCurrentIndex(0);  // "черный"
    Cells(*grid, 1, 3);
    EXPECT_EQ(grid->textMatrix(1, 2), U("черный"));
    // "черный" commits back colour 1 with fore colour 0xFFFFFF.
    EXPECT_EQ(grid->cellBackColor(1, 2), 1);
    EXPECT_EQ(grid->cellForeColor(1, 2), 0xFFFFFF);

    editor->CmU2->clear();
    editor->CmU2->addItems({U("a"), U("b")});
    // With no item selected, only text equal to an item would be committed, so the cell is left
    // empty.
    editor->CmU2->setCurrentIndex(-1);
    editor->CmU2->setEditText(U("B"));  // differs in case only: discarded
    Cells(*grid, 2, 1);
    EXPECT_EQ(grid->textMatrix(1, 3), QString());

    grid->setTextMatrix(2, 1, U("нет"));
    enter(2, 1);
    // "нет" selects item 0, and committing it clears the picture instead of setting picture 0.
    EXPECT_EQ(editor->ICm1[2]->currentIndex(), 0);
    Cells(*grid, 2, 2);
    EXPECT_TRUE(grid->cellPicture(2, 1).isNone());
}

TEST_F(GridEditorTest, EnterAppendsARowInTheLastCellOnly)
{
    build({Col("A"), Col("B")}, 2);
    enter(1, 2);
    // Enter in the last column of a row that is not the last one moves to column 1 of the next row
    // and adds nothing.
    QTest::keyClick(editor->txtEdit, Qt::Key_Return);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(grid->rows(), 3);
    // The click after each move brings the text box back over the new cell.
    editor->FG_Click(0);
    Cells(*grid, 2, 2);
    editor->FG_Click(0);
    // In the last cell of the last row, Enter appends a row, numbers it "3" and moves into its
    // first column.
    QTest::keyClick(editor->txtEdit, Qt::Key_Return);
    EXPECT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->textMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->col(), 1);
}

TEST_F(GridEditorTest, TabAndEnterInTheCombos)
{
    build({Col("Тип линии", "2"), Col("Документ", "10", "dDocs")}, 1);
    enter(1, 1);
    // Tab leaves the style combo for the next column, where the column combo takes over.
    QTest::keyClick(editor->ICm1[2], Qt::Key_Tab);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_TRUE(host.combos[1]->isVisible());
    QTest::keyClick(host.combos[1], Qt::Key_Return);  // last cell of the column combo: a new row
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 1);
    Cells(*grid, 2, 2);
    int key = Key::Tab;
    // Tab in the last cell wraps to column 1 of the same row without adding a row, and it zeroes
    // the key to mark it handled.
    editor->MoveToNextGridCell(key);  // Tab in the last cell appends nothing
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(key, 0);
}

TEST_F(GridEditorTest, ArrowsLeaveTheTextBoxAtTheEdgesOfItsText)
{
    build({Col("A"), Col("B")});
    grid->setTextMatrix(1, 1, QStringLiteral("abc"));
    enter(1, 1);
    // Entry selects the whole text, so the first Right only moves the caret. The grid moves only
    // once the caret sits at the end.
    QTest::keyClick(editor->txtEdit, Qt::Key_Right);  // the whole text is selected: the box takes the key
    EXPECT_EQ(grid->col(), 1);
    QTest::keyClick(editor->txtEdit, Qt::Key_Right);  // now the caret is at the end
    EXPECT_EQ(grid->col(), 2);
    editor->FG_Click(0);
    // In an empty box, Left leaves at once. Up and Down always move between rows.
    QTest::keyClick(editor->txtEdit, Qt::Key_Left);  // empty text: moves at once
    EXPECT_EQ(grid->col(), 1);
    QTest::keyClick(editor->txtEdit, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 2);
}

TEST_F(GridEditorTest, UserChangesMarkTheDocumentModified)
{
    build({Col("A"), Col("B")});
    enter(1, 1);
    host.modified = 0;
    QTest::keyClicks(editor->txtEdit, "x");
    // Typing alone marks the document, without waiting for a move.
    EXPECT_GT(host.modified, 0);  // a committed edit counts even without a move

    host.modified = 0;
    suppress = true;
    // A move under suppression does not mark the document, but the next plain move does.
    Cells(*grid, 2, 2);
    suppress = false;
    EXPECT_EQ(host.modified, 0);
    Cells(*grid, 3, 1);
    EXPECT_GT(host.modified, 0);

    // Clearing cells with Delete runs under suppression but is a change.
    ScriptedAsker asker({Msg::Yes});
    grid->setTextMatrix(2, 1, QStringLiteral("y"));
    SetGridSelection(*grid, 1, 1, 2, 2);
    host.modified = 0;
    editor->txtEdit->clearFocus();
    window.setFocus();
    // The confirmed delete clears the selected cells and marks the document, even though it runs
    // under suppression.
    EXPECT_TRUE(editor->УдалитьСтроку(true));
    EXPECT_GT(host.modified, 0);
    EXPECT_EQ(grid->textMatrix(2, 1), QString());
}

TEST_F(GridEditorTest, DeclinedDeleteIsNotAskedAgainByTheGrid)
{
    build({Col("A"), Col("B")});
    grid->setTextMatrix(1, 1, QStringLiteral("x"));
    SetGridSelection(*grid, 1, 1, 2, 2);
    ScriptedAsker asker({Msg::No, Msg::No});
    EXPECT_FALSE(editor->УдалитьСтроку(true));  // the window's preview
    int key = Key::Delete;
    // The declined Delete from the window is not asked again when the grid's own KeyDown for the
    // same key follows.
    editor->OnGridKeyDown(0, key, 0);  // then the grid's own KeyDown of the same key
    EXPECT_EQ(asker.texts.size(), 1);
    // Once the event loop has run, the next Delete is treated as new and asks again.
    QCoreApplication::processEvents();
    key = Key::Delete;
    editor->OnGridKeyDown(0, key, 0);  // a later Delete asks again
    EXPECT_EQ(asker.texts.size(), 2);
}

TEST_F(GridEditorTest, ColumnComboPickAndCancelledSearchKeepsTheText)
{
    // The entry's dictionary name must match the column's dictionary, so that dictionaryCode can
    // find it.
    def.dictionary = {{U("dDocs"), U("1"), U("Паспорт"), U("0")}};
    build({Col("Документ", "10", "dDocs", "12")});
    QComboBox* combo = host.combos[0];
    combo->addItems({GridTexts::kFindItem, U("Паспорт"), U("Свидетельство")});
    grid->setTextMatrix(1, 1, U("Паспорт"));
    enter(1, 1);
    // On entry, the combo selects the item equal to the cell's text.
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);  // "Найти..."
    // Choosing the search item with a cancelled search leaves the cell's previous text in place.
    host.searchResult.reset();
    editor->CmT_Click(0);
    EXPECT_EQ(grid->textMatrix(1, 1), U("Паспорт"));
    combo->setCurrentIndex(0);
    host.searchResult = U("Свидетельство");  // accepted: the found item is picked
    editor->CmT_Click(0);
    // A picked item is written whole; the column's maximum length holds what is typed.
    EXPECT_EQ(grid->textMatrix(1, 1), U("Свидетельство"));
    EXPECT_EQ(combo->currentText(), U("Свидетельство"));
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "certificate of title");
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("certificate "));
    EXPECT_EQ(combo->currentText(), QStringLiteral("certificate "));
}

TEST_F(GridEditorTest, SeveralFilesOnePerCellGoIntoNewRows)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.jpg"), b = dir.filePath("b.jpg");
    for (const QString& p : {a, b}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The chooser's starting folder is set to the temporary folder, where the two files exist.
    sOpenRisPath = dir.path();
    def.dictionary = {{U("dVibrat"), U("1"), U("Выбрать файл…"), U("0")}};
    build({Col("Имя файла", "10", "dVibrat", "255")}, 2);
    QComboBox* combo = host.combos[0];
    combo->addItem(U("Выбрать файл…"));
    ScriptedAsker asker;
    enter(1, 1);
    EXPECT_EQ(editor->EnteredCellText, QString());
    host.chosenFiles = QStringList{a, b};
    combo->setCurrentIndex(0);
    editor->CmT_Click(0);
    // The first file goes into the entered cell. The second is appended as a new row, numbered 3,
    // instead of replacing the blank row 2, and the combo is then hidden.
    EXPECT_EQ(grid->columnTexts(1), (QStringList{a, QString(), b}));
    EXPECT_EQ(grid->textMatrix(3, 0), QStringLiteral("3"));
    EXPECT_FALSE(combo->isVisible());

    // A cancelled dialog writes the entered value back, whole.
    grid->setTextMatrix(2, 1, U("|x"));
    enter(2, 1);
    host.chosenFiles.reset();
    combo->setCurrentIndex(0);
    editor->CmT_Click(0);
    EXPECT_EQ(grid->textMatrix(2, 1), U("|x"));
    EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(" / ").toStdString();
}

TEST_F(GridEditorTest, SeveralFilesOfAFileOrFolderColumn)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pdf"), b = dir.filePath("b.pdf");
    sOpenRisPath = dir.path();
    def.dictionary = {{U("dFXMLVibrat"), U("1"), U("Выбрать файл…"), U("0")},
                      {U("dFXMLVibrat"), U("2"), U("Выбрать папку…"), U("0")}};
    build({Col("Путь к файлу или папке с файлами", "10", "dFXMLVibrat")}, 2);
    QComboBox* combo = host.combos[0];
    combo->addItems({U("Выбрать файл…"), U("Выбрать папку…")});
    // The entered cell already has text, so choosing several files asks whether to overwrite it or
    // add rows. The files are not created on disk here.
    grid->setTextMatrix(2, 1, U("/old"));
    enter(2, 1);
    host.chosenFiles = QStringList{a, b};
    ScriptedAsker asker({Msg::No});
    combo->setCurrentIndex(0);
    editor->CmT_Click(0);
    EXPECT_EQ(asker.texts, QStringList{GridTexts::kOverwriteOrAddRow});
    // Answering No keeps "/old" and appends both files as rows 3 and 4.
    EXPECT_EQ(grid->columnTexts(1), (QStringList{QString(), U("/old"), a, b}));  // the cell keeps its text
}

TEST_F(GridEditorTest, SubRecordCellKeys)
{
    build({Col("Текст"), Col("Сведения", "20", "Document")});
    grid->setTextMatrix(1, 2, U("Паспорт"));
    enter(1, 2);
    ScriptedAsker asker({Msg::No, Msg::Yes});
    // On a sub-record cell, Delete and Backspace each ask first: a No keeps the text and a Yes
    // clears it.
    QTest::keyClick(editor->txtEdit, Qt::Key_Delete);
    EXPECT_EQ(grid->textMatrix(1, 2), U("Паспорт"));
    QTest::keyClick(editor->txtEdit, Qt::Key_Backspace);
    EXPECT_EQ(grid->textMatrix(1, 2), QString());
    EXPECT_EQ(asker.texts.first(), GridTexts::kClearSubRecordRow);
    enter(1, 2);
    // A plain letter opens the sub-record through the edit button, while Ctrl+A does not.
    QTest::keyClick(editor->txtEdit, Qt::Key_A);
    EXPECT_EQ(host.editClicks, 1);
    QTest::keyClick(editor->txtEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(host.editClicks, 1);
}

TEST_F(GridEditorTest, DialogDoubleClickOpensOnlyMarkedSubRecordCells)
{
    build({Col("Сведения", "20", "Document"), Col("Текст")}, 2, true);
    // In dialog mode, only the cell given back colour 0x80C0FF opens on double-click.
    grid->setCellBackColor(1, 1, 0x80C0FF);
    enter(2, 1);
    editor->txtEdit_DblClick();
    EXPECT_EQ(host.editClicks, 0);
    enter(1, 1);
    editor->txtEdit_DblClick();
    EXPECT_EQ(host.editClicks, 1);
}

TEST_F(GridEditorTest, ParcelPartsListedFromTheBoundaryTable)
{
    // Field rows: 0 the parts table, 1 the parcel number, 2 the boundary table.
    def.addTable(U("ОУСведенияОЧастях"), {Col("Часть", "5")});
    FieldDefinition number;
    number.FieldKey = U("ОУНомерЗемУч");
    number.Kind = U("Текст");
    def.fields.push_back(number);
    def.addTable(U("ОУГраницыЗемУч"), {Col("a"), Col("b"), Col("Контур")});
    // The parts grid has a single data column. Its one data row holds the parcel number with an
    // upper-case part suffix.
    grid = std::make_unique<FakeGrid>(1, 2);
    grid->fill({{""}, {"50:1:2/ЧЗУ2"}});
    grid->setColWidth(1, 1500);
    FakeGrid boundaries(1, 4);
    boundaries.fill({{"", "", "Контур 1"}, {"", "", "x"}, {"", "", " Контур 2"}});
    host.grids[0] = grid.get();
    // The boundary table's grid must sit at element 2, its field row, so that its contour column
    // can be read.
    host.grids[2] = &boundaries;
    // The trailing space is trimmed before the part items are built.
    host.parcelNumber = U("50:1:2 ");
    editor = std::make_unique<GridEditor>(&window, host, def, &suppress, false);
    editor->attach(*grid, 0);
    window.show();

    enter(2, 1);
    ASSERT_TRUE(editor->CmU2->isVisible());
    QStringList items;
    for (int i = 0; i < editor->CmU2->count(); ++i)
        items << editor->CmU2->itemText(i);
    EXPECT_EQ(items, (QStringList{U("50:1:2/чзу1"), U("50:1:2/чзу2")}));
    EXPECT_EQ(editor->CmU2->currentIndex(), 1);  // the cell's text, letter case aside

    // Without data rows in the boundary table the list stays as it was.
    boundaries.setRows(1);
    editor->CmU2->addItem(U("прежний"));
    enter(1, 1);
    // The two earlier items plus "прежний" make 3, so no rebuild took place.
    EXPECT_EQ(editor->CmU2->count(), 3);
}

TEST_F(GridEditorTest, CommitRoundsTheTableByColumn)
{
    // The number format "00" goes in the fifth parameter of Col.
    build({Col("Площадь", "", "", "", "00"), Col("Прочее")});
    enter(1, 1);
    QTest::keyClicks(editor->txtEdit, "12,5");
    grid->setTextMatrix(2, 2, QStringLiteral("- -"));
    Cells(*grid, 1, 2);
    // The comma is read as a decimal separator and the value is written with two decimals. The
    // commit also collapses "- -" in another column, and the suppression flag ends up false.
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("12.50"));
    EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("-"));
    EXPECT_FALSE(suppress);
}

}  // namespace

// The last item of each style combo opens a prompt: a palette for colours, a thickness for lines
// and a radius for point markers.
TEST_F(GridEditorTest, LastItemsOfTheStyleCombosPrompt)
{
    build({Col("Тип точки", "1"), Col("Тип линии", "2"), Col("Цвет линии", "3")});
    grid->setTextMatrix(1, 3, U("красный"));
    // Palette confirmed: the decimal value, then on to the next row.
    host.color = 0xFF0000;
    enter(1, 3);
    editor->ICm1[3]->setCurrentIndex(editor->ICm1[3]->count() - 1);
    editor->ICm1_Click(3);
    EXPECT_EQ(grid->textMatrix(1, 3), U("16711680"));
    EXPECT_EQ(grid->cellBackColor(1, 3), 0xFF0000);
    EXPECT_EQ(grid->cellForeColor(1, 3), 0xFFFFFF);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 1);
    // Palette cancelled: the cell unchanged, the editor back over it.
    host.color.reset();
    enter(1, 3);
    editor->ICm1[3]->setCurrentIndex(editor->ICm1[3]->count() - 1);
    editor->ICm1_Click(3);
    EXPECT_EQ(grid->textMatrix(1, 3), U("16711680"));
    EXPECT_EQ(editor->ICm1[3]->currentText(), U("16711680"));
    EXPECT_EQ(grid->col(), 3);

    // Thickness: offered the remembered value, which takes every answer.
    sTxtLineW = U("0,5");
    host.answers = {U("0,3"), QString()};
    enter(1, 2);
    editor->ICm1[2]->setCurrentIndex(editor->ICm1[2]->count() - 1);
    editor->ICm1_Click(2);
    EXPECT_EQ(grid->textMatrix(1, 2), U("0,3"));
    EXPECT_TRUE(grid->cellPicture(1, 2).isNone());
    enter(1, 2);
    editor->ICm1[2]->setCurrentIndex(editor->ICm1[2]->count() - 1);
    editor->ICm1_Click(2);
    EXPECT_EQ(host.prompts, (QStringList{U("Введите толщину линии в миллиметрах:|0,5"),
                                         U("Введите толщину линии в миллиметрах:|0,3")}));
    // An empty answer clears the remembered thickness but leaves the cell's "0,3".
    EXPECT_EQ(sTxtLineW, QString());
    EXPECT_EQ(grid->textMatrix(1, 2), U("0,3"));

    // Radius answered with blanks: nothing changes; other items do not prompt.
    host.prompts.clear();
    // A radius answer of only blanks changes nothing. Item 2 is an ordinary marker and raises no
    // prompt, so only one prompt is logged, with an empty default.
    host.answers = {U("   ")};
    enter(1, 1);
    editor->ICm1[1]->setCurrentIndex(editor->ICm1[1]->count() - 1);
    editor->ICm1_Click(1);
    editor->ICm1[1]->setCurrentIndex(2);
    editor->ICm1_Click(1);
    EXPECT_EQ(host.prompts, QStringList{U("Введите радиус окружности в метрах:|")});
    EXPECT_EQ(grid->col(), 1);
}
