// The dialog's own editing through the program's dialog services over the
// main window as start-up builds it: its grids' keys and clipboard, the
// clipboard keys of its fields, symbol insertion, the read-only display
// field's keys, its section instances and the optional-section question.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include "address/address_dialog.h"
#include "app/program_folder.h"
#include "document/text_file.h"
#include "dialogs/picker_dialogs.h"
#include "editor/fields/edit_command.h"
#include "editor/fields/texts.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/frm_md_multi_grids.h"
#include "editor/windows/texts.h"
#include "subdocument/texts.h"
#include "support/dialog_kinds.h"
#include "support/modal_windows.h"

namespace {

// Fixture that opens the TestDoc dialog over the main window and keeps its Rows grid and that
// grid's editor for the tests. SetUp fills the main window's display field first, so the dialog
// opens with a value already there. TearDown releases the dialog before the base teardown runs, so
// it is gone before the base fixture's main window is torn down.
struct DialogEditing : DialogOverMainWindow {
    void SetUp() override
    {
        DialogOverMainWindow::SetUp();
        main->setFieldValue(mainField("ТИТНаимДок"), QStringLiteral("Договор"));
        d = open(QStringLiteral("TestDoc"), mainField("ТитулДопИнформация"), mainField("ТИТНаимДок"), source);
        // Cleared after opening, so every test starts from an unchanged dialog and each NoSaveM
        // check sees only the test's own edits.
        d->NoSaveM = false;
        // table is the field row of the Rows grid. The control in slot 0 of that row is the grid
        // itself; the cast gives null otherwise, which the tests assert against.
        table = d->НомерЗакладки(QStringLiteral("TestDoc/Rows"));
        grid = qobject_cast<GridControl*>(d->Элемент(table, 0).control);
        // A non-owning pointer to the dialog's grid editor, kept for the tests that check it
        // beside the grid.
        cells = DialogGridEditingOf(*d);
    }
    void TearDown() override
    {
        d.reset();
        DialogOverMainWindow::TearDown();
    }
    // Finds a field's row by its key through НомерЗакладки, then takes the control in slot 0 of
    // that row's Элемент.
    QWidget* field(const char* key) { return d->Элемент(d->НомерЗакладки(QString::fromUtf8(key)), 0).control; }
    // Row 0 and column 0 are left alone: rows.size()+1 rows keep row 0 free, and text goes to
    // column c+1, so column 0 keeps the row numbers. For {{"1","шт"},{"2","м"}} the grid gets 3
    // rows, with "1","шт" in row 1 and "2","м" in row 2.
    void fillRows(const QList<QStringList>& rows)
    {
        grid->setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid->setTextMatrix(r + 1, c + 1, rows[r][c]);
    }
    // Focus is set and pending events are processed first, so the key goes to the grid rather than
    // to whatever widget held the focus before.
    void keyToGrid(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        grid->setFocus();
        QApplication::processEvents();
        QTest::keyClick(grid, key, modifiers);
    }

    // Test kinds with one extra kind, KOptional, whose field is of type Текст. The
    // optional-section test copies this source and alters the copy.
    SecondEditorSource source = DialogTestKinds({{"KOptional", {"Текст"}}});
    std::unique_ptr<frmMDMulti> d;
    int table = -1;
    GridControl* grid = nullptr;
    GridEditor* cells = nullptr;
};

}  // namespace

TEST_F(DialogEditing, GridKeysInsertDeleteRenumberAndMarkTheSubRecordCells)
{
    ASSERT_TRUE(grid && cells);
    fillRows({{"1", "шт"}, {"2", "м"}});
    // The current cell 0,0 is the header corner. The insert goes in above row 1, so the new empty
    // row becomes row 1 and the old rows move down by one.
    grid->setCurrentCell(0, 0);
    // Insert: rows go in above the selection after the question.
    {
        // The question is answered Yes. asker.texts records every text asked, so a non-empty list
        // proves that a question was shown before the insert.
        AnswerByText asker({{QString(), Msg::Yes}});
        keyToGrid(Qt::Key_Insert);
        EXPECT_FALSE(asker.texts.isEmpty());
    }
    // 3 rows before plus the inserted one gives 4. Column 0 of row 3 now reads 3, which shows the
    // rows were renumbered after the shift.
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->textMatrix(1, 1), QString());
    EXPECT_EQ(grid->textMatrix(2, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->textMatrix(3, 0), QStringLiteral("3")) << "renumbered";
    // The cells that open a sub-record carry their colour in every row.
    for (int r = 1; r < grid->rows(); ++r)
        EXPECT_EQ(grid->cellBackColor(r, 4), 0x80C0FF) << r;
    // SetUp cleared NoSaveM, so true here means the insert itself marked the dialog changed.
    EXPECT_TRUE(d->NoSaveM);

    // Delete with a block selected clears it; with one cell it reaches the grid.
    SetGridSelection(*grid, 2, 1, 3, 2);
    {
        AnswerByText asker({{QString(), Msg::Yes}});
        keyToGrid(Qt::Key_Delete);
    }
    // These two cells are the opposite corners of the block. Both being empty shows that the whole
    // block was cleared, not just the current cell.
    EXPECT_EQ(grid->textMatrix(2, 1), QString());
    EXPECT_EQ(grid->textMatrix(3, 2), QString());
}

TEST_F(DialogEditing, GridClipboardCopiesAndPastesBlocks)
{
    ASSERT_TRUE(grid);
    fillRows({{"1", "шт"}, {"2", "м"}});
    // Cleared first, so the text checked below can only have come from this copy.
    QGuiApplication::clipboard()->clear();
    SetGridSelection(*grid, 1, 1, 2, 2);
    {
        AnswerByText asker({{QString(), Msg::Yes}});
        keyToGrid(Qt::Key_C, Qt::ControlModifier);
    }
    // Cells are joined by a tab and rows by CR LF, with no line break after the last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\tшт\r\n2\tм"));
    EXPECT_EQ(d->statusText(), QStringLiteral("Копирование в буфер обмена выполнено."));

    // Ctrl+V at the row below: the block widens the one selected cell and
    // adds the rows it needs.
    d->NoSaveM = false;
    // Adds an empty row 3 to paste into. The 2-row block starting there also needs row 4, so the
    // grid grows from 4 rows to 5.
    grid->setRows(4);
    SetGridSelection(*grid, 3, 1, 3, 1);
    {
        AnswerByText asker({{QString(), Msg::Yes}});
        keyToGrid(Qt::Key_V, Qt::ControlModifier);
    }
    ASSERT_EQ(grid->rows(), 5);
    EXPECT_EQ(grid->textMatrix(3, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->textMatrix(4, 2), QStringLiteral("м"));
    // The row the paste added is numbered as well.
    EXPECT_EQ(grid->textMatrix(4, 0), QStringLiteral("4"));
    EXPECT_TRUE(d->NoSaveM) << "a pasted block is a change of the dialog";

    // Ctrl+Insert copies like Ctrl+C.
    SetGridSelection(*grid, 4, 2, 4, 2);
    // With a one-cell selection, only that cell's text is copied, with no separators.
    keyToGrid(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("м"));
}

TEST_F(DialogEditing, FieldClipboardKeysAndThePasswordKept)
{
    auto* number = qobject_cast<QLineEdit*>(field("TestDoc/Number"));
    ASSERT_TRUE(number);
    // The text is typed and then selected, so Ctrl+Insert copies exactly the field's content.
    TypeInto(number, QStringLiteral("А-12"));
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("А-12"));

    // Shift+Insert puts the clipboard at the caret; a two-line text stays two
    // lines in a multi-line field.
    QGuiApplication::clipboard()->setText(QStringLiteral("строка 1\r\nстрока 2"));
    auto* note = qobject_cast<QPlainTextEdit*>(field("TestDoc/Note"));
    ASSERT_TRUE(note);
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Insert, Qt::ShiftModifier);
    // The CR LF pair is stored as a single LF in the multi-line field, so the two lines stay two
    // lines.
    EXPECT_EQ(note->toPlainText(), QStringLiteral("строка 1\nстрока 2"));
    EXPECT_EQ(d->statusText(), QStringLiteral("Вставка успешно выполнена."));

    // Ctrl+V into a one-line field: the field's own paste takes one line.
    number->clear();
    number->setFocus();
    // The one-line field's own paste ends with the CR LF pair as one space, as the expected text
    // shows.
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(number->text(), QStringLiteral("строка 1 строка 2"));
}

TEST_F(DialogEditing, UndoTakesBackTheLastEditOrSaysWhyNot)
{
    auto* number = qobject_cast<QLineEdit*>(field("TestDoc/Number"));
    ASSERT_TRUE(number);
    TypeInto(number, QStringLiteral("А-12"));
    // Undo is run through the toolbar command, not through a key.
    d->Toolbar1_ButtonClick(QStringLiteral("Undo"));
    EXPECT_EQ(number->text(), QString());
    // The second Undo puts the text back, so repeating Undo switches between the two states rather
    // than going further back.
    d->Toolbar1_ButtonClick(QStringLiteral("Undo"));
    EXPECT_EQ(number->text(), QStringLiteral("А-12")) << "an undo right after puts the edit back";

    // The focus on a field's button: nothing to take back, and the status bar says so.
    QPushButton* fill = nullptr;
    // Takes the first visible button labelled Заполнить and skips the hidden ones.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (!fill && b->isVisible() && b->text() == QStringLiteral("Заполнить"))
            fill = b;
    ASSERT_TRUE(fill);
    // A button, not an input field, now holds the focus. Undo has no field to act on and reports
    // that in the status bar.
    fill->setFocus();
    QApplication::processEvents();
    d->Toolbar1_ButtonClick(QStringLiteral("Undo"));
    EXPECT_EQ(d->statusText(), QStringLiteral("Отмена не выполнена: курсор не стоит в поле ввода."));
}

TEST_F(DialogEditing, SymbolsGoIntoTheFocusedField)
{
    auto* number = qobject_cast<QLineEdit*>(field("TestDoc/Number"));
    TypeInto(number, QStringLiteral("12"));
    // The caret is put at 0, so the picked symbol lands in front of the typed text.
    number->setCursorPosition(0);
    // The symbol picker opens modally. This handler runs when it appears: it picks list row 0 and
    // confirms.
    OnNextModal([](QWidget* w) {
        auto* symbols = dynamic_cast<frmSim*>(w);
        ASSERT_TRUE(symbols);
        symbols->List1->setCurrentRow(0);
        symbols->OKButton_Click();
    });
    d->Toolbar1_ButtonClick(QStringLiteral("keySim"));
    // DialogSymbolText is the text the picker's row 0 inserts, placed before "12".
    EXPECT_EQ(number->text(), DialogSymbolText + QStringLiteral("12"));
    EXPECT_EQ(d->statusText(), QStringLiteral("Вставка успешно выполнена."));
}

TEST_F(DialogEditing, TheDisplayFieldOpensItsEditorAndClearsWithItsValue)
{
    QWidget* text = field("TestDoc/LocationText");
    QWidget* value = field("TestDoc/Location");
    ASSERT_TRUE(text && value);
    EXPECT_TRUE(text->property("readOnly").toBool());
    // A key on the locked display field runs the edit command.
    int opened = 0;
    // The address editor runner is swapped for a stub that counts its calls and returns an
    // accepted result. The saved runner is put back right after the key, so later code gets the
    // real one again.
    const AddressEditorRunner previous = AddressEditorDialog();
    AddressEditorDialog() = [&](const AddressDialogRequest&) {
        ++opened;
        AddressDialogOutcome out;
        out.accepted = true;
        out.result = QStringLiteral("<Location><adrInp2:Region>50</adrInp2:Region></Location>");
        out.fullText = QStringLiteral("Московская обл., ");
        return out;
    };
    text->setFocus();
    // The field is read-only, so a plain letter key does not type. Instead it runs the edit
    // command, which opens the editor once.
    QTest::keyClick(text, Qt::Key_A);
    AddressEditorDialog() = previous;
    EXPECT_EQ(opened, 1);
    // The full text's trailing comma and space are not in what the field shows.
    EXPECT_EQ(FieldControlText(text), QStringLiteral("Московская обл."));
    // Delete asks, then empties both.
    AnswerByText asker({{FieldTexts::ClearQuestion, Msg::Yes}});
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(FieldControlText(text), QString());
    // Delete on the display field also empties the value field behind it.
    EXPECT_EQ(FieldControlText(value), QString());
}

TEST_F(DialogEditing, TheOptionalSectionQuestionAddsAndTheInstancesFollow)
{
    // A kind whose section is optional and takes several instances.
    SecondEditorSource optional = source;
    // k is the index of KOptional. The same index is used in SectionKey, Mandatory and
    // SeveralInstances.
    const int k = int(optional.Kinds.SectionKey.indexOf(QStringLiteral("KOptional")));
    optional.Kinds.Mandatory[k] = false;
    optional.Kinds.SeveralInstances[k] = true;
    // Two answers are prepared: Yes to the optional-section question when the dialog opens, and
    // Yes to the delete question that RDel asks later.
    AnswerByText asker({{QStringLiteral("Этот раздел не является обязательным"), Msg::Yes},
                        {Form1Texts::kDeleteQuestion, Msg::Yes}});
    // Shown on opening, the instance that is not added offers itself.
    auto o = open(QStringLiteral("KOptional"), mainField("ТитулДопИнформация"), mainField("ТИТНаимДок"), optional);
    // By the end of opening, only the optional-section question has been asked; the delete
    // question is still unused.
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_TRUE(o->instances().added(0, 1)) << "Yes adds the section";
    EXPECT_EQ(o->statusText(), QStringLiteral("Раздел был добавлен."));
    EXPECT_TRUE(o->NoSaveM);

    // RAdd adds a second instance. Its tab is named with the suffix (2) and becomes current, and
    // its Value field exists under ElementNumber(2, ...).
    o->Toolbar1_ButtonClick(QStringLiteral("RAdd"));
    ASSERT_EQ(o->TS1->count(), 2);
    EXPECT_EQ(o->TS1->tabText(1), QStringLiteral("KOptional (2)"));
    EXPECT_EQ(o->TS1->currentIndex(), 1);
    EXPECT_TRUE(o->Элемент(ElementNumber(2, o->НомерЗакладки(QStringLiteral("KOptional/Value"))), 0).control);

    // RDel removes the current instance after the delete question. The tab count goes back to 1
    // and instance 2 is no longer added.
    o->Toolbar1_ButtonClick(QStringLiteral("RDel"));
    EXPECT_EQ(o->statusText(), QStringLiteral("Раздел удален."));
    EXPECT_EQ(o->TS1->count(), 1);
    EXPECT_FALSE(o->instances().added(0, 2));
}

TEST_F(DialogEditing, CommandsWithoutWorkAreDisabled)
{
    // Commands that have nothing to act on in this dialog must be disabled.
    for (const char* key : {"Open", "keyV", "keyZip", "Print", "keyView", "keyCopyFrom"})
        EXPECT_FALSE(d->button(QString::fromUtf8(key))->isEnabled()) << key;
    for (const char* key : {"New", "Save", "SaveClose", "Copy", "Paste", "RowAdd", "keySim", "keyRed"})
        EXPECT_TRUE(d->button(QString::fromUtf8(key))->isEnabled()) << key;
    // Every non-separator item of the Save menu must be disabled; separators pass whatever their
    // state.
    for (QAction* item : d->buttonMenu(QStringLiteral("Save"))->actions())
        EXPECT_FALSE(item->isEnabled() && !item->isSeparator()) << qPrintable(item->objectName());
    // Every item of the Clear menu, separators included, must be enabled.
    for (QAction* item : d->buttonMenu(QStringLiteral("Clear"))->actions())
        EXPECT_TRUE(item->isEnabled()) << qPrintable(item->objectName());
}

TEST_F(DialogEditing, TheMainWindowsParametersOpenTheSettingsPage)
{
    // The setting starts at 1, so the one checkbox click below is expected to store 0.
    SaveAppSetting("Settings", "ShowOnStart", "1");
    OnNextModal([](QWidget* w) {
        auto* settings = dynamic_cast<frmMDMulti*>(w);
        ASSERT_TRUE(settings);
        // The checkbox is the control in slot 0 of the settings page's first field row.
        auto* box = qobject_cast<QCheckBox*>(settings->Элемент(0, 0).control);
        ASSERT_TRUE(box);
        box->click();
        settings->OKButton->click();
    });
    // keyParameters is pressed on the main window, not on the dialog. It is expected to open the
    // settings page as a modal frmMDMulti.
    main->Toolbar1_ButtonClick(QStringLiteral("keyParameters"));
    EXPECT_EQ(GetAppSetting("Settings", "ShowOnStart"), QStringLiteral("0"));
}

TEST_F(DialogEditing, NewStartsFromTheDefaultRowsNumberedWithTheDefaultWidths)
{
    // The default-rows file for TestDoc/Rows. After New, its two rows show up as grid rows 1 and
    // 2.
    WriteAnsiFileAtomically(JoinPath(ProgramFolder(), QStringLiteral("tablM.txt")),
                            QStringLiteral("|TestDoc/Rows\r\n//1//шт*//2//м\r\n"));
    // With this main-window field set to НЕТ, the width changed below is expected to go back to
    // the definition's default on New.
    main->setFieldValue(mainField("МПШиринаГраф"), QStringLiteral("НЕТ"));
    // The field keeps the focus while New is pressed, as a click on a toolbar
    // button leaves it.
    d->activateWindow();
    // The window must be active so that the typed field really holds the focus when New is
    // pressed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    TypeInto(field("TestDoc/Number"), QStringLiteral("Д-1"));
    ASSERT_EQ(QApplication::focusWidget(), field("TestDoc/Number"));
    // first is the index of the table's first column in the definition's Columns. value() needs
    // the table to have one.
    const int first = d->definition().НомерНачальныйТаблицы(QStringLiteral("TestDoc/Rows")).value();
    ColumnDefinition& number = d->definition().Columns[size_t(first)];
    number.WidthPercent = QStringLiteral("40");  // as a remembered width would have it
    d->NoSaveM = false;
    // New is pressed while the field still has the focus, as after a click on a toolbar button.
    d->Toolbar1_ButtonClick(QStringLiteral("New"));
    EXPECT_EQ(FieldControlText(field("TestDoc/Number")), QString());
    EXPECT_FALSE(d->NoSaveM) << "a new sub-record is no change";
    auto* rows = qobject_cast<GridControl*>(d->Элемент(table, 0).control);
    ASSERT_TRUE(rows);
    // 3 rows: the header row plus the two default rows from the file.
    ASSERT_EQ(rows->rows(), 3);
    EXPECT_EQ(rows->textMatrix(2, 2), QStringLiteral("м"));
    EXPECT_EQ(rows->textMatrix(2, 0), QStringLiteral("2"));
    // The new rows also get the sub-record colour in column 4.
    EXPECT_EQ(rows->cellBackColor(2, 4), 0x80C0FF);
    EXPECT_EQ(number.WidthPercent, number.DefaultWidthPercent) << "widths not kept go back to the definition's";
}

TEST_F(DialogEditing, TheClearCommandsEmptyTheirPartAfterTheQuestion)
{
    struct Case {
        const char* item;
        bool printEmptied, xmlEmptied;
    };
    // keyClearPrint empties only the print part, keyClearXML only the fields and grid rows, and
    // keyClear both.
    const Case cases[] = {{"keyClearPrint", true, false}, {"keyClearXML", false, true}, {"keyClear", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QWidget* print = field("NotXML_ТИТНаимДок");
        SetFieldControlText(print, QStringLiteral("для печати"));
        SetFieldControlText(field("TestDoc/Number"), QStringLiteral("Д-1"));
        // The grid is filled again on every pass, because an earlier pass may have emptied it.
        fillRows({{"1"}});
        // Cleared on every pass, so true afterwards means this clear marked the dialog changed.
        d->NoSaveM = false;
        AnswerByText asker({{QString(), Msg::Yes}});
        d->Toolbar1_ButtonMenuClick(QStringLiteral("Clear"), QString::fromUtf8(c.item));
        EXPECT_EQ(FieldControlText(field("NotXML_ТИТНаимДок")).isEmpty(), c.printEmptied);
        EXPECT_EQ(FieldControlText(field("TestDoc/Number")).isEmpty(), c.xmlEmptied);
        auto* rows = qobject_cast<GridControl*>(d->Элемент(table, 0).control);
        EXPECT_EQ(rows->textMatrix(1, 1).isEmpty(), c.xmlEmptied);
        EXPECT_EQ(d->statusText(), QStringLiteral("Поля успешно очищены."));
        EXPECT_TRUE(d->NoSaveM);
        // grid is pointed at the control the dialog holds now, so that fillRows on the next pass
        // writes into it even if the clear replaced the control.
        grid = rows;
    }
}
