/*
 * Drives the real Form1 window with its field editing attached, loaded on a default
 * DocumentDefinition. It checks how user edits, toolbar commands and symbol insertion change
 * fields, grids, the status text and the shared modified flag. The fixture resets the process-wide
 * SectionInstances, DocumentModified and SuppressFieldEvents before it builds each window, so no
 * test sees another test's state. Tests that replace a service rebuild the window and reconnect
 * the editing, because Form1 takes its services when it is constructed. Questions are answered by
 * a ScriptedAsker built with the answers to give, and modal dialogs by zero-delay timers that fire
 * inside the dialog's own event loop.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "definition/document_definition.h"
#include "dialogs/picker_dialogs.h"
#include "document/text_file.h"
#include "editor/fields/form1_field_editing.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"

namespace {

// The main window with its field editing, loaded on the program's definition.
struct EditingWindow : ::testing::Test {
    void SetUp() override
    {
        // These globals outlive any window, so a value set by one test would otherwise carry into
        // the next.
        SectionInstances.clear();
        DocumentModified = false;
        SuppressFieldEvents = false;
        // The window takes the fixture's services here. A test that edits services later has to
        // build a new window and call ConnectFieldEditing again, as several tests below do.
        window = std::make_unique<Form1>(def, services);
        editing = ConnectFieldEditing(*window);
        // Gives every test the same window geometry before the window is loaded and shown.
        window->resize(1200, 900);
    }
    void load()
    {
        // Form_Load runs before show. Showing, activating and then processing events lets focus
        // and visibility settle, and FirstEditableText and the focus checks depend on both.
        window->Form_Load();
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    // Turns a field key into its element number through def.НомерЗакладки and returns the control
    // of part 0 of that element. Tests assert it is not null before they use it.
    QWidget* control(const QString& key) { return window->Элемент(def.НомерЗакладки(key), 0).control; }
    // A field's control is visible only while its tab is selected, so tests call this before they
    // look at a section's fields.
    void selectTabOf(const QString& key) { window->SelectTab(window->lastTabOfKey(key), true); }

    DocumentDefinition def;
    Form1Services services;
    std::unique_ptr<Form1> window;
    Form1FieldEditing* editing = nullptr;
};

// Scans the "Text" family in registry order and returns the first QLineEdit that is visible,
// enabled and not read-only, or null. Visibility depends on the selected tab, so the result
// changes after SelectTab.
QLineEdit* FirstEditableText(Form1& w)
{
    for (QWidget* c : w.controls().members("Text")) {
        auto* e = qobject_cast<QLineEdit*>(c);
        if (e && e->isVisible() && e->isEnabled() && !e->isReadOnly())
            return e;
    }
    return nullptr;
}

// The first enabled control of a family shown on any tab (the tab stays selected).
template <class W>
W* FirstShown(Form1& w, const QString& family)
{
    // Tabs are visited from 0, and each one is selected before its controls are checked, because
    // controls on other tabs are not visible. The tab of the first match stays selected; when
    // nothing matches, the last tab is left selected.
    for (int tab = 0; tab < w.TS1->count(); ++tab) {
        w.SelectTab(tab, true);
        for (QWidget* c : w.controls().members(family))
            if (c->isVisible() && c->isEnabled() && qobject_cast<W*>(c))
                return qobject_cast<W*>(c);
    }
    return nullptr;
}

}  // namespace

TEST_F(EditingWindow, ANewDocumentIsNotModifiedAndTypingMarksIt)
{
    // The new document fills fields while the loading flag is set; its own
    // last step clears the modified flag.
    services.createDocument = [this] {
        window->CreateBareDocument();
        window->TextFile->setText("План 1");
        if (auto* e = FirstEditableText(*window))
            e->setText("filled by the program");
        // Clearing the flag last matters, because the setText just above would otherwise leave the
        // new document marked modified.
        DocumentModified = false;
    };
    // Counts cacheXmlParameters calls, so the test can tell the program's own fills apart from a
    // user edit.
    int caches = 0;
    services.cacheXmlParameters = [&caches] { ++caches; };
    // The window is rebuilt because the services changed after SetUp had already built one with
    // the defaults.
    window = std::make_unique<Form1>(def, services);
    editing = ConnectFieldEditing(*window);
    window->resize(1200, 900);
    load();
    EXPECT_FALSE(DocumentModified);
    EXPECT_EQ(caches, 0) << "no re-cache while the program fills the fields";
    // ЗаголовокОкна refreshes the title. An unmodified document shows its name with no asterisk
    // before " - ".
    window->ЗаголовокОкна();
    EXPECT_TRUE(window->windowTitle().startsWith("План 1 - ")) << window->windowTitle().toStdString();

    QLineEdit* field = FirstEditableText(*window);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // One typed character is one user edit: it sets the flag, adds the asterisk to the title and
    // caches once.
    QTest::keyClicks(field, "x");
    EXPECT_TRUE(DocumentModified);
    EXPECT_TRUE(window->windowTitle().startsWith("План 1* - ")) << window->windowTitle().toStdString();
    EXPECT_EQ(caches, 1);
}

TEST_F(EditingWindow, CalculateOnAnOrdinaryFieldIsRefused)
{
    load();
    QLineEdit* field = FirstEditableText(*window);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QApplication::processEvents();
    // Cleared so that the check below sees only what the Calculate press did.
    DocumentModified = false;
    ScriptedAsker asker;
    window->Toolbar1_ButtonClick("Calculate");
    EXPECT_EQ(asker.texts, QStringList{"К сожалению, расчет для данного реквизита не предусмотрен."});
    EXPECT_FALSE(DocumentModified);

    // With the focus on the tab strip there is no field to compute.
    asker.texts.clear();
    // With the focus on TS1 no field is focused, which yields the other message and also sets the
    // status text.
    window->TS1->setFocus();
    QApplication::processEvents();
    window->Toolbar1_ButtonClick("Calculate");
    EXPECT_EQ(asker.texts, QStringList{"Сначала выберите показатель для расчета."});
    EXPECT_EQ(window->statusText(), "Расчет не выполнен.");
}

TEST_F(EditingWindow, PickingTheObjectKindAppliesTheParcelRules)
{
    load();
    selectTabOf("Участки");
    QApplication::processEvents();
    // Requires instance 1 of the Участки section to have been added once its tab is shown.
    ASSERT_TRUE(SectionInstances.added(def.НомерРаздела("Участки"), 1));
    auto* kind = qobject_cast<QComboBox*>(control("НВидОбъекта"));
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(control("ЗУАдресНовое"), nullptr);
    // Laid out with no kind chosen: every dependent row is unavailable.
    EXPECT_FALSE(control("ЗУАдресНовое")->isEnabled());

    const int building = kind->findText("Здание");
    ASSERT_GE(building, 0);
    DocumentModified = false;
    // setCurrentIndex does not emit QComboBox::activated, which Qt sends only for user choices, so
    // the test emits it to run the handler a real pick would run.
    kind->setCurrentIndex(building);
    emit kind->activated(building);
    // With Здание chosen, the address and ЗУКультурВид rows become available, ЗУВидИспользования
    // stays unavailable, and the pick counts as an edit.
    EXPECT_TRUE(control("ЗУАдресНовое")->isEnabled());
    EXPECT_TRUE(control("ЗУКультурВид")->isEnabled());
    EXPECT_FALSE(control("ЗУВидИспользования")->isEnabled());
    EXPECT_TRUE(DocumentModified);
}

TEST_F(EditingWindow, SymbolReplacesTheSelectionOfATextBox)
{
    load();
    QLineEdit* field = FirstEditableText(*window);
    ASSERT_NE(field, nullptr);
    field->setText("xyzuvw");
    field->setFocus();
    QApplication::processEvents();
    // Selects "uv" (start 3, length 2). The symbol replaces it, giving "xyz" + "<pi>" + "w", and
    // the caret ends after the insert at 3 + 4 = 7.
    field->setSelection(3, 2);
    editing->ВставитьСИМВ("<pi>");
    EXPECT_EQ(field->text(), "xyz<pi>w");
    EXPECT_EQ(field->cursorPosition(), 7);
    EXPECT_EQ(window->statusText(), "Вставка успешно выполнена.");
}

TEST_F(EditingWindow, SymbolGoesToTheComboCaretRememberedBeforeTheDialog)
{
    load();
    selectTabOf("Участки");
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(control("НВидОбъекта"));
    ASSERT_NE(combo, nullptr);
    combo->setEditText("abcdef");
    combo->setFocus();
    QApplication::processEvents();
    // Selects "cd" in "abcdef". The expected "ab<pi>ef" with the caret at 2 + 4 = 6 shows that the
    // insert used this selection, even though the dialog took the focus in between.
    combo->lineEdit()->setSelection(2, 2);
    // Fires once ChooseAndInsertSymbol's modal dialog is running, picks a list row and presses OK,
    // so that the call below returns.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<frmSim*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->List1->setCurrentRow(8);  // "Пи"
        dialog->OKButton_Click();
    });
    editing->ChooseAndInsertSymbol();
    EXPECT_EQ(combo->currentText(), "ab<pi>ef");
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 6);

    // Cancelling the dialog changes nothing and says nothing.
    window->setStatusText("");
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<frmSim*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->CancelButton_Click();
    });
    editing->ChooseAndInsertSymbol();
    EXPECT_EQ(combo->currentText(), "ab<pi>ef");
    EXPECT_EQ(window->statusText(), "");
}

TEST_F(EditingWindow, SymbolFillsABlockOfCellsAfterTheQuestion)
{
    load();
    auto* grid = FirstShown<GridControl>(*window, "FG");
    ASSERT_NE(grid, nullptr);
    // Four rows make row 3 exist, and at least four columns make column 3 exist.
    grid->setRows(4);
    if (grid->cols() < 4)
        grid->setCols(4);
    grid->setTextMatrix(2, 1, "old");
    // The anchor is set at (3,3) and the far corner at (2,1), a selection dragged up and to the
    // left. After the insert the grid reports it top-left first.
    grid->setRow(3);
    grid->setCol(3);
    grid->setRowSel(2);
    grid->setColSel(1);
    grid->setFocus();
    QApplication::processEvents();
    ScriptedAsker asker({Msg::Yes});
    editing->ВставитьСИМВ("<2>");
    EXPECT_EQ(asker.texts, QStringList{"Вставить символ в выделенные ячейки?"});
    // The Yes answer fills all six cells of rows 2–3 by columns 1–3, which overwrites "old".
    for (int r = 2; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(grid->textMatrix(r, c), "<2>") << r << "," << c;
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(grid->rowSel(), 3);
    EXPECT_EQ(grid->colSel(), 3);

    // Answered No: the symbol goes in front of the top-left cell's text.
    ScriptedAsker no({Msg::No});
    editing->ВставитьСИМВ("<pi>");
    EXPECT_EQ(grid->textMatrix(2, 1), "<pi><2>");
    EXPECT_EQ(grid->textMatrix(3, 3), "<2>");
}

TEST_F(EditingWindow, CheckBoxTakesNoSymbolAndUndoTogglesTheLastEdit)
{
    load();
    auto* box = FirstShown<QCheckBox>(*window, "Ch");
    ASSERT_NE(box, nullptr);
    const bool checked = box->isChecked();
    box->setFocus();
    QApplication::processEvents();
    editing->ВставитьСИМВ("<2>");
    // A check box holds no text, so the insert reports failure in the status text and leaves the
    // box's state unchanged.
    EXPECT_EQ(window->statusText(), "Вставка не выполнена.");
    EXPECT_EQ(box->isChecked(), checked);

    // FirstShown left another tab selected. Tab 0 is selected again so that FirstEditableText can
    // find a visible field.
    window->SelectTab(0, true);
    QLineEdit* field = FirstEditableText(*window);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QApplication::processEvents();
    field->clear();
    QTest::keyClicks(field, "abc");
    // The first undo removes the whole "abc" at once, and the second brings it back, so undo
    // toggles the last edit.
    editing->UndoActiveEdit();
    EXPECT_EQ(field->text(), "");
    editing->UndoActiveEdit();
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(EditingWindow, ArchiveListTakesTheDocumentImagesAndAsksBeforeAddingToAFilledTable)
{
    load();
    const int documents = def.НомерРаздела("Документы");
    ASSERT_TRUE(SectionInstances.added(documents, 1));
    selectTabOf("Документы");
    QApplication::processEvents();
    // Sets the document image field of the added Документы instance. The archive list is expected
    // to pick up this file.
    SetFieldControlText(control("ДокументИзоТ"), "scan1.pdf");
    selectTabOf("Настройки");
    QApplication::processEvents();
    const int tableElement = def.НомерЗакладки("XMLДопФайлы");
    auto* table = qobject_cast<GridControl*>(control("XMLДопФайлы"));
    ASSERT_NE(table, nullptr);

    // The first call finds an empty table and asks nothing, so Cancel and No are used by the
    // second and third calls.
    ScriptedAsker asker({Msg::Cancel, Msg::No});
    DocumentModified = false;
    editing->calculateArchiveList(tableElement);
    // The expected path is built under the program folder's "Растры" directory, not taken as the
    // field holds it.
    const QString expected = JoinPath(ProgramFolder(), "Растры") + "/scan1.pdf";
    EXPECT_TRUE(asker.texts.isEmpty());
    // Two rows: row 0 plus one entry, numbered "1" in column 0 with the path in column 1.
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->textMatrix(1, 1), expected);
    EXPECT_EQ(table->textMatrix(1, 0), "1");
    EXPECT_TRUE(DocumentModified);

    // A filled table: Cancel changes nothing; No adds nothing new but marks modified.
    DocumentModified = false;
    editing->calculateArchiveList(tableElement);
    EXPECT_FALSE(DocumentModified);
    // Answered No: no duplicate row is added, but the document is still marked modified.
    editing->calculateArchiveList(tableElement);
    EXPECT_EQ(asker.texts.size(), 2);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_TRUE(DocumentModified);
}

TEST_F(EditingWindow, EnterMovesToTheNextFieldThatIsNoSeparator)
{
    load();
    selectTabOf("Участки");
    QApplication::processEvents();
    // After the object kind come two separators, then the usage combo.
    auto* kind = qobject_cast<QComboBox*>(control("НВидОбъекта"));
    ASSERT_NE(kind, nullptr);
    // Choosing Земельный участок and emitting activated makes the dependent rows available, so the
    // usage combo can take the focus.
    kind->setCurrentIndex(kind->findText("Земельный участок"));
    emit kind->activated(kind->currentIndex());
    kind->setFocus();
    QApplication::processEvents();
    const size_t row = size_t(def.НомерЗакладки("НВидОбъекта"));
    // These asserts pin the definition layout the test relies on, so a changed definition fails
    // here rather than at the focus check.
    ASSERT_EQ(def.Fields[row + 1].Kind, "Разделитель");
    ASSERT_EQ(def.Fields[row + 2].FieldKey, "ЗУИспользованиеР");
    QTest::keyClick(kind, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control("ЗУВидИспользования"));
}

TEST_F(EditingWindow, OneFolderBoxSwitchesThePathFieldsAndTheDocumentName)
{
    load();
    selectTabOf("Настройки");
    QApplication::processEvents();
    auto* box = qobject_cast<QCheckBox*>(control("МПВсеФайлыОдинПуть"));
    ASSERT_NE(box, nullptr);
    auto* byType = qobject_cast<QLineEdit*>(control("МППутьФайлМП"));
    auto* plan = qobject_cast<QLineEdit*>(control("МППутьПлана"));
    ASSERT_NE(byType, nullptr);
    ASSERT_NE(plan, nullptr);
    window->TextFile->setText("План 1");
    // Starts from an unticked box and a clear flag, so the key press below is the only change.
    box->setChecked(false);
    DocumentModified = false;

    box->setFocus();
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Space);  // ticked by the user
    // Ticking disables and locks the per-type path, opens the plan path with ProgramFolder joined
    // with "Реестры" as its text, and leaves the document name unchanged.
    EXPECT_TRUE(DocumentModified);
    EXPECT_FALSE(byType->isEnabled());
    EXPECT_TRUE(byType->isReadOnly());
    EXPECT_TRUE(plan->isEnabled());
    EXPECT_FALSE(plan->isReadOnly());
    EXPECT_EQ(plan->text(), JoinPath(ProgramFolder(), "Реестры"));
    EXPECT_EQ(window->TextFile->text(), "План 1");

    // Unticking moves the document under the plan path: "/d/Реестры/Объект 5" + "/" + "План 1".
    plan->setText("/d/Реестры/Объект 5");
    QTest::keyClick(box, Qt::Key_Space);  // unticked
    EXPECT_TRUE(byType->isEnabled());
    EXPECT_FALSE(plan->isEnabled());
    EXPECT_EQ(window->TextFile->text(), "/d/Реестры/Объект 5/План 1");

    // Filled by the program: the fields follow, the name and the flag stay.
    DocumentModified = false;
    SuppressFieldEvents = true;
    box->setChecked(true);
    SuppressFieldEvents = false;
    EXPECT_FALSE(DocumentModified);
    EXPECT_FALSE(byType->isEnabled());
    EXPECT_EQ(window->TextFile->text(), "/d/Реестры/Объект 5/План 1");
}

TEST_F(EditingWindow, KeepWidthsBoxReadsTheRememberedWidthsOrRestoresTheDefaults)
{
    std::vector<QString> applied;
    // Records each call as "width useDefaults keep". The bools print as 1 or 0 through
    // QString::arg.
    services.applyColumnWidths = [&applied](double width, bool useDefaults, bool keep) {
        applied.push_back(QString("%1 %2 %3").arg(width).arg(useDefaults).arg(keep));
    };
    window = std::make_unique<Form1>(def, services);
    editing = ConnectFieldEditing(*window);
    window->resize(1200, 900);
    load();
    // Writes a remembered width of 55 for a column of the XMLДопФайлы table to inigrt_03.txt in
    // the program folder. Ticking the box is expected to read this file.
    ASSERT_TRUE(WriteAnsiFileAtomically(JoinPath(ProgramFolder(), "inigrt_03.txt"),
                                        "\"Настройки\",\"XMLДопФайлы\",\"XMLФайлик\",\"55\"\r\n"));
    selectTabOf("Настройки");
    QApplication::processEvents();
    auto* box = qobject_cast<QCheckBox*>(control("МПШиринаГраф"));
    ASSERT_NE(box, nullptr);
    const int column = def.FirstColumnRowOrZero("XMLДопФайлы", true);
    const QString original = def.Columns[size_t(column)].DefaultWidthPercent;
    // The default must differ from 55, so that the check after ticking proves the value came from
    // the file.
    ASSERT_NE(original, "55");
    box->setChecked(false);
    applied.clear();
    DocumentModified = false;

    // Ticking reads the file into WidthPercent and applies widths with width -1, defaults 1 and
    // keep 1.
    box->setChecked(true);
    EXPECT_EQ(def.Columns[size_t(column)].WidthPercent, "55");
    EXPECT_EQ(applied, std::vector<QString>{"-1 1 1"});
    EXPECT_TRUE(DocumentModified);

    // Unticking copies the default width back and applies widths with keep 0.
    box->setChecked(false);
    EXPECT_EQ(def.Columns[size_t(column)].WidthPercent, original);
    EXPECT_EQ(applied.back(), "-1 1 0");
}
