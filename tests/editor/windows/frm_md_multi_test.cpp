/*
 * Tests frmMDMulti built directly, without a main window, in two modes: settings, loaded by
 * Form_Load alone, and sub-record, where rejim set to 0, sRVers, formname and source are set
 * before Form_Load. The source adds the kinds Document and Position to the program's own.
 * DialogServices callbacks passed to the constructor record which command each toolbar button,
 * menu item or key reaches. DialogAccepted and SuppressSubDocFieldEvents are globals the dialog
 * reads and writes, so the fixture resets them before each test. Layout and placement checks
 * convert pixels to twips with a tolerance for rounding.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "support/second_editor_fixture.h"

#include "app/shared_state.h"
#include "app/twips.h"
#include "app/window_services.h"
#include "editor/grids/grid_control.h"
#include "editor/commands/dialog_services.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/main_window_services.h"
#include "editor/windows/texts.h"
#include "platform/app_settings.h"
#include "support/scripted_asker.h"

namespace {
// Sub-record kinds for the dialog to load: a document with a structured
// value and its display field, and a table kind.
SecondEditorSource FixtureSource()
{
    // Starts from the program's own source and adds both kinds, each titled kind + " title" and
    // tabbed by its kind name.
    SecondEditorSource s = ProgramSecondEditorSource();
    for (const QString& k : {QStringLiteral("Document"), QStringLiteral("Position")})
        AddSubRecordKind(s, k, k + QStringLiteral(" title"), k);
    // Entries are positional; the tests read back the key as FieldKey and the caption as Caption,
    // and the twelfth entry of Document/Name, 25, as the line edit's maximum length.
    const auto row = FieldTableRow;
    s.FieldTable += row({"Document", "Document/Name", "! Наименование", "", "Текст", "1", "", "", "", "", "", "25"})
                    + row({"Document", "Document/Kind", "Вид", "Подсказка", "Выбор", "1"})
                    + row({"Document", "Document/Secret", "Пароль", "", "Пароль", "1"})
                    + row({"Document", "Document/Owner", "", "", "Исправить", "1", "", "", "", "", "", "", "Applied_Document"})
                    + row({"Document", "Document/OwnerText", "Владелец", "", "Текст", "2", "", "1"})
                    + row({"Document", "Document/AppliedFiles", "Файлы", "", "Таблица", "4"})
                    + row({"Position", "Position/Plans", "Планы", "", "Таблица", "3"});
    return s;
}

struct DialogFixture : ::testing::Test {
    void SetUp() override
    {
        // Tests set these globals and the dialog changes them, so each test starts from false.
        DialogAccepted = false;
        SuppressSubDocFieldEvents = false;
    }
    std::unique_ptr<frmMDMulti> settingsDialog(DialogServices services = {})
    {
        auto d = std::make_unique<frmMDMulti>(nullptr, std::move(services));
        d->Form_Load();
        return d;
    }
    // All four members are read by Form_Load to build the kind's section, so they must be set
    // before it.
    std::unique_ptr<frmMDMulti> subRecordDialog(const QString& kind, DialogServices services = {})
    {
        auto d = std::make_unique<frmMDMulti>(nullptr, std::move(services));
        d->rejim = 0;
        d->sRVers = kind;
        d->formname = kind;
        d->source = FixtureSource();
        d->Form_Load();
        return d;
    }
};

// Left edge in twips, for the button spacing checks.
double TwipsLeft(const QWidget* w) { return PixelsToTwipsX(w->x()); }
}  // namespace

TEST_F(DialogFixture, SettingsModeOpensWithItsOneSection)
{
    auto d = settingsDialog();
    d->resize(800, 600);
    d->show();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Настройки"));
    EXPECT_FALSE(d->Toolbar1->isVisible());
    EXPECT_FALSE(d->SB1->isVisible());
    for (QPushButton* b : {d->OKButton, d->CancelButton, d->Комманда2})
        EXPECT_TRUE(b->isVisible()) << qPrintable(b->objectName());
    ASSERT_EQ(d->TS1->count(), 1);
    EXPECT_EQ(d->TS1->tabText(0), QStringLiteral("Настройки"));
    EXPECT_EQ(d->TS1->tabToolTip(0), QStringLiteral("Настройки"));
    EXPECT_EQ(d->Frame1->title(), QStringLiteral("Настройки"));
    EXPECT_EQ(d->CurrentSectionTag, QStringLiteral("Настройки"));
    auto* box = qobject_cast<QCheckBox*>(d->Элемент(0, 0).control);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isVisible());
    auto* caption = qobject_cast<QLabel*>(d->Элемент(0, 1).control);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("Показывать окно \"Знаете ли Вы, что…\" при запуске"));
    EXPECT_EQ(d->VS1->maximum(), 0);
    // No Исправить field in the settings, so keyRed stays hidden.
    EXPECT_FALSE(d->button("keyRed")->isVisible());
    EXPECT_FALSE(SuppressSubDocFieldEvents);
    EXPECT_TRUE(d->formLoaded());
    EXPECT_TRUE(IsMouseWheelHooked(d.get()));
    // Помощь right-aligned under the tab strip, Отмена and OK to its left.
    EXPECT_NEAR(d->Комманда2->geometry().right(), d->TS1->geometry().right(), 1);
    EXPECT_NEAR(PixelsToTwipsY(d->Комманда2->y() - d->TS1->geometry().bottom() - 1), 150, 15);
    EXPECT_NEAR(TwipsLeft(d->Комманда2) - TwipsLeft(d->CancelButton), 1100 + 150, 30);
    EXPECT_NEAR(TwipsLeft(d->CancelButton) - TwipsLeft(d->OKButton), 1100 + 150, 30);
    EXPECT_EQ(d->OKButton->y(), d->Комманда2->y());
}

TEST_F(DialogFixture, SubRecordModeShowsToolbarAndBuildsEveryKind)
{
    // The kind is given in lower case; the checks below expect the Document fields to load all the
    // same.
    auto d = subRecordDialog(QStringLiteral("document"));
    d->resize(900, 700);
    d->show();
    EXPECT_TRUE(d->Toolbar1->isVisible());
    EXPECT_TRUE(d->SB1->isVisible());
    EXPECT_FALSE(d->OKButton->isVisible());
    EXPECT_TRUE(d->button("keyRed")->isVisible()) << "an Исправить field offers the edit button";
    EXPECT_FALSE(d->button("keyDeclarant")->isVisible());
    const SecondEditorDefinition& def = d->definition();
    auto row = [&](const char* key) { return def.НомерЗакладки(QString::fromUtf8(key)); };
    // Текст with a length, Пароль masked, Выбор with its never-disabled button.
    auto* name = qobject_cast<QLineEdit*>(d->Элемент(row("Document/Name"), 0).control);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->maxLength(), 25);
    auto* secret = qobject_cast<QLineEdit*>(d->Элемент(row("Document/Secret"), 0).control);
    ASSERT_TRUE(secret);
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    auto* choose = qobject_cast<QPushButton*>(d->Элемент(row("Document/Kind"), 3).control);
    ASSERT_TRUE(choose);
    EXPECT_EQ(choose->text(), QStringLiteral("Выбрать..."));
    auto* chosen = d->Элемент(row("Document/Kind"), 0).control;
    ASSERT_TRUE(chosen);
    // The Выбор field's control is disabled, so a choice goes only through its button.
    EXPECT_FALSE(chosen->isEnabled()) << "a choice is made with the button";
    // The structured value: hidden holder of 32767, button "Заполнить", empty caption.
    auto* holder = qobject_cast<QLineEdit*>(d->Элемент(row("Document/Owner"), 0).control);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->isVisible());
    // The Исправить field's hidden holder takes up to 32767 characters, enough for the structured
    // value.
    EXPECT_EQ(holder->maxLength(), 32767);
    EXPECT_EQ(qobject_cast<QPushButton*>(d->Элемент(row("Document/Owner"), 3).control)->text(),
              QStringLiteral("Заполнить"));
    // The display field: locked, but enabled.
    QWidget* display = d->Элемент(row("Document/OwnerText"), 0).control;
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->isEnabled());
    EXPECT_TRUE(display->property("readOnly").toBool());
    // A table's grid exists with its column; the other kind's rows are not loaded.
    auto* grid = qobject_cast<GridControl*>(d->Элемент(row("Document/AppliedFiles"), 0).control);
    ASSERT_TRUE(grid);
    // Three columns; the header of column 2 is the one checked.
    EXPECT_EQ(grid->cols(), 3);
    EXPECT_EQ(grid->textMatrix(0, 2), QStringLiteral("! Относительный путь к файлу с изображением/имя файла с изображением"));
    EXPECT_EQ(row("Position/Plans"), -1);
}

TEST_F(DialogFixture, UnknownKindClosesBeforeItIsShown)
{
    // Set first so the check shows that the failed load resets it.
    DialogAccepted = true;
    auto d = subRecordDialog(QStringLiteral("NoSuchKind"));
    EXPECT_FALSE(DialogAccepted);
    EXPECT_FALSE(SuppressSubDocFieldEvents);
    EXPECT_FALSE(d->formLoaded());
    EXPECT_FALSE(IsMouseWheelHooked(d.get()));
    EXPECT_EQ(d->TS1->count(), 0);
}

TEST_F(DialogFixture, ToolbarMenuAndKeysReachTheirServices)
{
    QStringList calls;
    DialogServices s;
    s.saveSubDocument = [&](frmMDMulti&, bool close) {
        calls << (close ? "save+close" : "save");
        // Returning false reports a failed save, which must leave the dialog open after SaveClose.
        return false;
    };
    s.askClearFields = [&](frmMDMulti&, int scope) { calls << QStringLiteral("clear %1").arg(scope); };
    s.paste = [&](frmMDMulti&, bool insert) { calls << (insert ? "paste ins" : "paste"); };
    s.calculate = [&](frmMDMulti&) { calls << "calc"; };
    bool deleted = false;
    s.deleteRows = [&](frmMDMulti&, bool key) {
        calls << (key ? "del key" : "del");
        return deleted;
    };
    // Records whether SuppressSubDocFieldEvents is set while the service runs; "new quiet" is
    // expected.
    s.createSubRecord = [&](frmMDMulti&) { calls << (SuppressSubDocFieldEvents ? "new quiet" : "new"); };
    s.editField = [&](frmMDMulti&, bool) { calls << "edit"; };
    s.runFieldButton = [&](frmMDMulti&, int e) { calls << QStringLiteral("button %1").arg(e); };
    auto d = subRecordDialog(QStringLiteral("Document"), s);
    d->show();

    d->Toolbar1_ButtonClick("Save");
    d->Toolbar1_ButtonClick("SaveClose");
    d->Toolbar1_ButtonClick("Paste");
    d->Toolbar1_ButtonClick("Clear");
    d->Toolbar1_ButtonMenuClick("Clear", "keyClearPrint");
    d->Toolbar1_ButtonMenuClick("Clear", "keyClearXML");
    d->Toolbar1_ButtonMenuClick("Save", "SaveAs");  // no command in the dialog
    d->Toolbar1_ButtonClick("keyV");                // no command
    d->Toolbar1_ButtonClick("New");
    // The Clear button gives scope -1, its two menu items 0 and 1; SaveAs and keyV reach no
    // service and add nothing.
    EXPECT_EQ(calls, (QStringList{"save", "save+close", "paste ins", "clear -1", "clear 0", "clear 1", "new quiet"}));
    EXPECT_TRUE(d->isVisible()) << "a failed save keeps the dialog open";

    calls.clear();
    using namespace KeyCodes;
    // F9 reaches calculate, Ctrl+V paste without insert, Shift+F12 a save without closing; each
    // returns true as handled.
    EXPECT_TRUE(d->Form_KeyDown(F9, 0, nullptr));
    EXPECT_TRUE(d->Form_KeyDown(V, kCtrlMask, nullptr));
    EXPECT_TRUE(d->Form_KeyDown(F12, kShiftMask, nullptr));
    EXPECT_FALSE(d->Form_KeyDown(Delete, 0, nullptr)) << "outside a grid Delete is the field's";
    const SecondEditorDefinition& def = d->definition();
    QWidget* grid = d->Элемент(def.НомерЗакладки("Document/AppliedFiles"), 0).control;
    // With a grid given, Delete reaches deleteRows with key true and its result becomes the return
    // value: false first, then true once deleted is set.
    EXPECT_FALSE(d->Form_KeyDown(Delete, 0, grid)) << "nothing deleted: the grid gets the key";
    deleted = true;
    EXPECT_TRUE(d->Form_KeyDown(Delete, 0, grid));
    EXPECT_EQ(calls, (QStringList{"calc", "paste", "save", "del key", "del key"}));

    // keyRed: on the Исправить field's button and on its display field the
    // field's button runs; elsewhere the focused field is edited.
    calls.clear();
    const int owner = def.НомерЗакладки("Document/Owner");
    d->EditFocusedField(d->Элемент(owner, 3).control);
    // owner + 1 is the row after Document/Owner, its display field Document/OwnerText.
    d->EditFocusedField(d->Элемент(owner + 1, 0).control);
    d->EditFocusedField(d->Элемент(def.НомерЗакладки("Document/Name"), 0).control);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("button %1").arg(owner), QStringLiteral("button %1").arg(owner),
                                  "edit"}));

    // keyPod puts the information panel under the tab strip.
    d->button("keyPod")->setChecked(true);
    d->Toolbar1_ButtonClick("keyPod");
    EXPECT_TRUE(d->Frm2->isVisible());
    EXPECT_EQ(d->Frm2->width(), d->TS1->width());
    EXPECT_NEAR(PixelsToTwipsY(d->Frm2->y() - d->TS1->geometry().bottom() - 1), 80, 15);
    d->button("keyPod")->setChecked(false);
    d->Toolbar1_ButtonClick("keyPod");
    EXPECT_FALSE(d->Frm2->isVisible());
}

TEST_F(DialogFixture, SettingsKeysAndClosing)
{
    auto d = settingsDialog();
    d->show();
    using namespace KeyCodes;
    EXPECT_FALSE(d->Form_KeyDown(F9, 0, nullptr)) << "no computing in the settings";
    // Esc closes without a question; the changes given up are not reported
    // as accepted.
    DialogAccepted = true;
    // Pending changes without any services: Esc must still close without asking and report nothing
    // accepted.
    d->NoSaveM = true;
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(DialogAccepted);
    EXPECT_FALSE(IsMouseWheelHooked(d.get()));

    // Отмена reports nothing accepted.
    auto other = settingsDialog();
    other->show();
    // DialogAccepted is already false here; the check shows Отмена does not set it.
    other->CancelButton->click();
    EXPECT_FALSE(other->isVisible());
    EXPECT_FALSE(DialogAccepted);
}

TEST_F(DialogFixture, UnsavedSubRecordAsksBeforeClosing)
{
    // Answer 2 keeps the dialog open, as the test expects of Cancel; Msg::No then closes without
    // saving, so the question is asked twice.
    int answer = 2;
    int asked = 0;
    DialogServices s;
    s.askSaveSubDocument = [&](frmMDMulti&) {
        ++asked;
        return answer;
    };
    auto d = subRecordDialog(QStringLiteral("Document"), s);
    d->show();
    d->NoSaveM = true;
    // Refreshes the title so the " *" mark of unsaved changes appears.
    d->ЗаголовокОкна();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Document *"));
    d->close();
    EXPECT_TRUE(d->isVisible()) << "Cancel keeps it open";
    answer = Msg::No;
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(asked, 2);
}

TEST_F(DialogFixture, PlacementIsRestoredAndStored)
{
    // Stored in twips; the dialog is expected to open at 9000 by 6000 twips, within 15 twips of
    // pixel rounding.
    SaveAppSetting("Settings", "MainMLeft", "1500");
    SaveAppSetting("Settings", "MainMTop", "1200");
    SaveAppSetting("Settings", "MainMWidth", "9000");
    SaveAppSetting("Settings", "MainMHeight", "6000");
    auto d = settingsDialog();
    EXPECT_NEAR(PixelsToTwipsX(d->width()), 9000, 15);
    EXPECT_NEAR(PixelsToTwipsY(d->height()), 6000, 15);
    d->show();
    d->resize(TwipsToPixelsX(8100), TwipsToPixelsY(5100));
    // Closing stores the size, about 8100 twips wide, and state 0 for a normal window.
    d->close();
    EXPECT_NEAR(GetAppSetting("Settings", "MainMWidth").toDouble(), 8100, 15);
    EXPECT_EQ(GetAppSetting("Settings", "MainMState"), QStringLiteral("0"));

    // A minimised dialog keeps the stored size and stores its state.
    auto m = settingsDialog();
    m->show();
    m->setWindowState(Qt::WindowMinimized);
    // A minimised close leaves the stored width at 8100 from before and stores state 1.
    m->close();
    EXPECT_NEAR(GetAppSetting("Settings", "MainMWidth").toDouble(), 8100, 15);
    EXPECT_EQ(GetAppSetting("Settings", "MainMState"), QStringLiteral("1"));
}

TEST_F(DialogFixture, NestedDialogsKeepTheirOwnTablesAndWheel)
{
    auto owner = subRecordDialog(QStringLiteral("Document"));
    owner->show();
    // A nested dialog for the owner's table row finds its owner by caption.
    auto nested = std::make_unique<frmMDMulti>(nullptr);
    nested->rejim = 0;
    nested->sRVers = QStringLiteral("Position");
    nested->formname = QStringLiteral("Position");
    // The padded caption must still find the owner, whose tab reads "Document".
    nested->isOwner = QStringLiteral("  Document ");
    // kMain is the owner's display field row; the nested definition's second field is expected as
    // "NotXML_" plus that key, with the owner's caption.
    nested->kMain = owner->definition().НомерЗакладки("Document/OwnerText");
    nested->source = FixtureSource();
    nested->Form_Load();
    nested->show();
    EXPECT_EQ(nested->OwnerDialog.data(), owner.get());
    const SecondEditorDefinition& def = nested->definition();
    ASSERT_GE(def.Fields.size(), 2u);
    EXPECT_EQ(def.Fields[1].FieldKey, QStringLiteral("NotXML_Document/OwnerText"));
    EXPECT_EQ(def.Fields[1].Caption, QStringLiteral("Владелец"));
    // Each has its own definition: the owner's rows are unchanged.
    EXPECT_EQ(owner->definition().Kind, QStringLiteral("Document"));
    EXPECT_EQ(owner->definition().НомерЗакладки("Position/Plans"), -1);
    EXPECT_GE(def.НомерЗакладки("Position/Plans"), 0);
    EXPECT_EQ(owner->TS1->tabText(0), QStringLiteral("Document"));
    EXPECT_EQ(nested->TS1->tabText(0), QStringLiteral("Position"));
    // Each has its own wheel; closing the nested one leaves the owner's.
    EXPECT_TRUE(IsMouseWheelHooked(owner.get()));
    EXPECT_TRUE(IsMouseWheelHooked(nested.get()));
    // Closing unhooks only the nested dialog's wheel; the owner's stays hooked.
    nested->close();
    EXPECT_FALSE(IsMouseWheelHooked(nested.get()));
    EXPECT_TRUE(IsMouseWheelHooked(owner.get()));
}

TEST(DialogOpening, ParametersCommandOpensTheSettings)
{
    // Keeps the tips window away, so the only modal that opens is the settings dialog.
    SaveAppSetting("Settings", "ShowOnStart", "0");  // no tips window at the first activation
    DocumentDefinition def;
    Form1 w(def, MainWindowServices());
    w.Form_Load();
    w.show();
    QString title;
    int tabs = 0;
    // Runs once the modal's event loop starts; it records the title and tab count, then cancels so
    // keyParameters returns.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<frmMDMulti*>(QApplication::activeModalWidget());
        if (!d)
            return;
        title = d->windowTitle();
        tabs = d->TS1->count();
        d->CancelButton->click();
    });
    w.Toolbar1_ButtonClick("keyParameters");
    EXPECT_EQ(title, QStringLiteral("Настройки"));
    EXPECT_EQ(tabs, 1);
    // After returning, no modal is left and nothing was accepted.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(DialogAccepted);
}

TEST_F(DialogFixture, KeysReachTheDialogBeforeTheFocusedField)
{
    int calculated = 0;
    DialogServices s;
    s.calculate = [&](frmMDMulti&) { ++calculated; };
    auto d = subRecordDialog(QStringLiteral("Document"), s);
    d->show();
    auto* name = qobject_cast<QLineEdit*>(d->Элемент(d->definition().НомерЗакладки("Document/Name"), 0).control);
    ASSERT_TRUE(name);
    name->setFocus();
    // F9 must reach the calculate service once without being typed; ordinary keys still go to the
    // field.
    QTest::keyClick(name, Qt::Key_F9);
    EXPECT_EQ(calculated, 1);
    QTest::keyClicks(name, QStringLiteral("ab"));
    EXPECT_EQ(name->text(), QStringLiteral("ab")) << "other keys reach the field";
}

TEST_F(DialogFixture, DeclarantMenuKeepsOneKindChecked)
{
    auto d = std::make_unique<frmMDMulti>(nullptr, DialogServices{});
    d->rejim = 0;
    d->sRVers = QStringLiteral("Declarant03");
    d->formname = d->sRVers;
    SecondEditorSource s = FixtureSource();
    // The kind is added to each parallel list of Kinds and to NoKRTemplate, one entry each,
    // keeping the lists equal in length.
    s.Kinds.SectionKey << QStringLiteral("Declarant03");
    s.Kinds.SectionTitle << QStringLiteral("Заявитель");
    s.Kinds.TabName << QStringLiteral("Заявитель");
    s.Kinds.Mandatory << true;
    s.Kinds.SeveralInstances << false;
    s.NoKRTemplate << false;
    // A field row written as one '-separated string, giving the kind a field under
    // Declarant/GKN1:Person.
    s.FieldTable += QStringLiteral("Declarant03'Declarant/GKN1:Person/Name'Имя''Текст'1'''''''''''''");
    d->source = s;
    d->Form_Load();
    d->resize(900, 700);
    d->show();
    ASSERT_TRUE(d->button("keyDeclarant")->isVisible());
    const QList<QAction*> items = d->ОПФ->actions();
    ASSERT_EQ(items.size(), 4);
    auto checked = [&] {
        QList<bool> out;
        for (QAction* a : items)
            out << a->isChecked();
        return out;
    };
    // Of the four actions exactly one is checked at a time, the first by default.
    EXPECT_EQ(checked(), QList<bool>({true, false, false, false}));
    items[3]->trigger();
    EXPECT_EQ(checked(), QList<bool>({false, false, false, true}));
    d->VS1->setValue(d->VS1->maximum());
    const int scrolled = d->VS1->value();
    // Triggering the action already checked must leave both the checks and the scroll position
    // unchanged.
    items[3]->trigger();  // already checked: nothing changes, not even the scroll position
    EXPECT_EQ(checked(), QList<bool>({false, false, false, true}));
    EXPECT_EQ(d->VS1->value(), scrolled);
    // Switching to another kind scrolls VS1 back to 0.
    items[0]->trigger();
    EXPECT_EQ(checked(), QList<bool>({true, false, false, false}));
    EXPECT_EQ(d->VS1->value(), 0);
}

TEST_F(DialogFixture, EditorServicesNumberTheGridRows)
{
    // Uses the real SecondEditorServices instead of empty callbacks.
    auto d = subRecordDialog(QStringLiteral("document"), SecondEditorServices());
    d->resize(900, 700);
    d->show();
    const int row = d->definition().НомерЗакладки(QStringLiteral("Document/AppliedFiles"));
    auto* grid = qobject_cast<GridControl*>(d->Элемент(row, 0).control);
    ASSERT_TRUE(grid);
    // Four rows: row 0 is the header, so rows 1 to 3 are expected to read 1, 2 and 3 in column 0.
    grid->setRows(4);
    d->services().renumberGridRows(*d, grid, row);
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(grid->textMatrix(r, 0), QString::number(r));
}

TEST_F(DialogFixture, RememberedFieldsGoBackIntoTheSection)
{
    auto d = subRecordDialog(QStringLiteral("document"));
    d->show();
    const int row = d->definition().НомерЗакладки(QStringLiteral("Document/Name"));
    auto* name = qobject_cast<QLineEdit*>(d->Элемент(row, 0).control);
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Свидетельство"));
    // Stores the field's text under Settings with the key Document/Name, which the next check
    // reads back.
    СохранитьЛист(*d, QStringLiteral("Document"), QStringLiteral("Document/Name"), QStringLiteral("Document/Name"));
    EXPECT_EQ(GetAppSetting(QStringLiteral("Settings"), QStringLiteral("Document/Name")), QStringLiteral("Свидетельство"));
    // Cleared so the load below proves it restores the text from the settings.
    name->clear();
    ЗагрузитьЛист(*d, QStringLiteral("Document"), QStringLiteral("Document/Name"));
    EXPECT_EQ(name->text(), QStringLiteral("Свидетельство"));
}
