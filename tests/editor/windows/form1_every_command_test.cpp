// Every visible toolbar button, drop-down item and shortcut key of the main
// window, built as start-up builds it, is handled: a message is shown, a
// window opens, a file is written, or the window's state changes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/texts.h"
#include "dialogs/texts.h"
#include "dictionary/schema_texts.h"
#include "document/texts.h"
#include "editor/commands/copy_texts.h"
#include "editor/fields/texts.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/texts.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "platform/process.h"
#include "support/fresh_program.h"
#include "xmlexport/texts.h"

namespace {

// Where the command is given.
enum class Context {
    Title,         // the title tab, the focus on the tab strip, nothing changed
    TypedField,    // a value typed into a field of the title tab, which has the focus
    Grid,          // the focus in the parcel's table, its two filled rows selected
    SecondParcel,  // the tab of a second parcel, the focus on the tab strip
};

// What shows that the command was handled.
enum class Seen {
    Message,  // a message box whose text begins with the detail
    Modal,    // a modal window of the class named by the detail
    Popup,    // a pop-up menu
    Status,   // the status bar's text becomes the detail
    Fields,   // a field value or table cell changes
    Tabs,     // a tab is added or removed
    Clipboard,
    File,     // a file is written in the folder named by the detail
};

struct CommandCase {
    // The name decides how give() issues it: KeyOf turns "Ctrl+", "Shift+" and known key names
    // into key presses, and anything else is a button or button/item path.
    const char* trigger;  // "Save": the button; "Save/SaveAs": an item of its drop-down; "Ctrl+S": a key
    Context context;
    Seen seen;
    // Empty for Popup, Fields, Tabs and Clipboard, which compare the state before and after rather
    // than a text.
    QString detail;
};

// Matched with startsWith against the first message asked. kFileDialog is matched against the
// class names ModalCloser records.
const QString kExported = QStringLiteral("Электронный документ сохранен в файл ");
const QString kFileDialog = QStringLiteral("QFileDialog");

// One row at least for every trigger the window shows. F5 is left out: it
// is a key the window takes and does nothing with.
const std::vector<CommandCase>& Cases()
{
    // Built once on first use. Its distinct triggers must equal visibleTriggers(), so a new
    // visible button, item or key fails the test until it has a row. A trigger can appear in
    // several rows to check it in different contexts (Undo, RAdd, RowAdd, RowDel); repeats count
    // once in that comparison.
    static const std::vector<CommandCase> cases = {
        {"New", Context::TypedField, Seen::Message, DocTexts::kSaveQuestion},
        {"Ctrl+N", Context::TypedField, Seen::Message, DocTexts::kSaveQuestion},
        {"Open", Context::Title, Seen::Modal, kFileDialog},
        {"Open/Open", Context::Title, Seen::Modal, kFileDialog},
        {"Ctrl+O", Context::Title, Seen::Modal, kFileDialog},
        // Either question: with or without a document formed last.
        {"Open/OpenEdit", Context::Title, Seen::Message, Form1Texts::kXmlEditorNoLastQuestion.section(u':', 0, 0)},
        {"Open/keyXCD", Context::Title, Seen::Message, SchemaText::FileNotFound},
        {"Open/ImpXML", Context::Title, Seen::Modal, kFileDialog},
        {"Open/recent", Context::Title, Seen::Status, DocTexts::kOpened},
        {"Save", Context::Title, Seen::File, DocumentsFolderName},
        {"Save/Save", Context::Title, Seen::File, DocumentsFolderName},
        {"Ctrl+S", Context::Title, Seen::File, DocumentsFolderName},
        {"Shift+F12", Context::Title, Seen::File, DocumentsFolderName},
        {"Save/SaveAs", Context::Title, Seen::Modal, kFileDialog},
        {"Save/all_InXML", Context::Title, Seen::File, QStringLiteral("Экспорт")},
        {"keyV", Context::Title, Seen::Message, kExported},
        {"Save/keyEDS", Context::Title, Seen::Modal, kFileDialog},
        {"Save/keyREDS", Context::Title, Seen::Modal, kFileDialog},
        {"Save/keyZip", Context::Title, Seen::File, QStringLiteral("Архив")},
        {"keyZip", Context::Title, Seen::File, QStringLiteral("Архив")},
        {"keyChange", Context::Title, Seen::Popup, {}},
        // The signature items export first, then ask for the key file.
        {"keyEDS1", Context::Title, Seen::Modal, kFileDialog},
        {"keyEDS1/keyEDSMP", Context::Title, Seen::Modal, kFileDialog},
        {"keyEDS1/keyEDSApp", Context::Title, Seen::Message, QString::fromUtf8(xmlexport_texts::kNothingToSign)},
        {"keyEDS1/keyEDSAll", Context::Title, Seen::Modal, kFileDialog},
        {"keyEDS1/keyEDSF", Context::Title, Seen::Modal, kFileDialog},
        {"Print", Context::Title, Seen::Message, PrintText::AskPrintWord},
        {"Print/PrintOne", Context::Title, Seen::Message, PrintText::AskPrintWord},
        {"Ctrl+P", Context::Title, Seen::Message, PrintText::AskPrintWord},
        {"Print/Print", Context::Title, Seen::Modal, QStringLiteral("frmUrDial")},
        {"Print/wStick", Context::Title, Seen::Message, PrintText::NoPrintedSections},
        {"Print/PrintOneOO", Context::Title, Seen::Message, PrintText::AskPrintWriter},
        {"Print/PrintOO", Context::Title, Seen::Modal, QStringLiteral("frmUrDial")},
        {"Print/wStickOO", Context::Title, Seen::Message, PrintText::NoPrintedSections},
        {"Print/keyOpenTmp", Context::Title, Seen::Message, PrintText::NoTemplateSet.arg("\"Титульный\"")},
        {"Print/keyPDF", Context::Title, Seen::Modal, QStringLiteral("frmUrDial")},
        {"Copy", Context::TypedField, Seen::Clipboard, {}},
        {"Ctrl+C", Context::TypedField, Seen::Clipboard, {}},
        {"Ctrl+Insert", Context::TypedField, Seen::Clipboard, {}},
        {"Paste", Context::TypedField, Seen::Fields, {}},
        {"Ctrl+V", Context::TypedField, Seen::Fields, {}},
        {"Shift+Insert", Context::TypedField, Seen::Fields, {}},
        {"Undo", Context::TypedField, Seen::Fields, {}},
        {"Undo", Context::Title, Seen::Status, FieldTexts::NothingToUndo},
        {"RAdd", Context::SecondParcel, Seen::Tabs, {}},
        {"RAdd", Context::Title, Seen::Message, Form1Texts::kSingleInstance},
        {"RDel", Context::SecondParcel, Seen::Message, Form1Texts::kDeleteQuestion},
        {"RowAdd", Context::Grid, Seen::Message, GridTexts::kInsertWord + GridTexts::kSeveralRows},
        {"Insert in grid", Context::Grid, Seen::Message, GridTexts::kInsertWord + GridTexts::kSeveralRows},
        {"RowAdd", Context::Title, Seen::Message, GridTexts::kNoGridToInsertInto},
        {"RowDel", Context::Grid, Seen::Message, GridTexts::kDeleteWord + GridTexts::kSeveralRows},
        {"Delete in grid", Context::Grid, Seen::Message, GridTexts::kClearSelectedCells},
        {"RowDel", Context::Title, Seen::Message, GridTexts::kNoGridToDeleteFrom},
        {"Calculate", Context::Title, Seen::Message, FieldTexts::ChooseFieldFirst},
        {"F9", Context::Title, Seen::Message, FieldTexts::ChooseFieldFirst},
        {"keyCopyFrom", Context::SecondParcel, Seen::Modal, QStringLiteral("frmInput")},
        {"keyCopyXML", Context::Title, Seen::Message, CopyTexts::kChooseFieldFirst},
        {"keySim", Context::TypedField, Seen::Modal, QStringLiteral("frmSim")},
        {"keyParameters", Context::Title, Seen::Modal, QStringLiteral("frmMDMulti")},
        {"keySendMail", Context::Title, Seen::Modal, QStringLiteral("frmTPmail")},
        {"Help", Context::Title, Seen::Message, ShellText::ManualNotFoundIntro},
        {"F1", Context::Title, Seen::Message, ShellText::ManualNotFoundIntro},
    };
    return cases;
}

// The keys the window's key table knows, with their names.
struct KeyName {
    // The code ShortcutFor is asked about; key is what QTest presses; name is how the key appears
    // in trigger names.
    int code;
    Qt::Key key;
    const char* name;
};
// Only these keys are probed in the key table and only these can be pressed by give(). A key the
// table takes that is not listed here goes unseen.
const KeyName kKeys[] = {
    {KeyCodes::Insert, Qt::Key_Insert, "Insert"}, {KeyCodes::Delete, Qt::Key_Delete, "Delete"},
    {KeyCodes::C, Qt::Key_C, "C"},                {KeyCodes::N, Qt::Key_N, "N"},
    {KeyCodes::O, Qt::Key_O, "O"},                {KeyCodes::P, Qt::Key_P, "P"},
    {KeyCodes::S, Qt::Key_S, "S"},                {KeyCodes::V, Qt::Key_V, "V"},
    {KeyCodes::F1, Qt::Key_F1, "F1"},             {KeyCodes::F5, Qt::Key_F5, "F5"},
    {KeyCodes::F9, Qt::Key_F9, "F9"},             {KeyCodes::F12, Qt::Key_F12, "F12"},
};
// Mask and name prefix for each modifier probed. The empty mask yields bare names like "F1";
// combined modifiers are never probed.
const std::pair<int, const char*> kShifts[] = {{0, ""}, {kCtrlMask, "Ctrl+"}, {kShiftMask, "Shift+"}};

// A key counts as handled whether the table consumes it always or only when its command succeeds.
bool Taken(const ShortcutAction& a) { return a.consume || a.consumeOnSuccess; }

// The key a trigger names, with its modifiers.
std::optional<std::pair<Qt::Key, Qt::KeyboardModifiers>> KeyOf(const QString& trigger)
{
    QString name = trigger;
    // "Delete in grid" presses Delete; the suffix only tells visibleTriggers' grid-only keys
    // apart.
    name.remove(QStringLiteral(" in grid"));
    Qt::KeyboardModifiers modifiers;
    if (name.startsWith(QLatin1String("Ctrl+")))
        modifiers = Qt::ControlModifier;
    else if (name.startsWith(QLatin1String("Shift+")))
        modifiers = Qt::ShiftModifier;
    // Keeps the text after the last '+', or the whole name when it has none. "Ctrl+Insert" gives
    // "Insert" with Control. "keyV" and "Save/SaveAs" match no key name and are given as buttons.
    name = name.section(QLatin1Char('+'), -1);
    for (const KeyName& k : kKeys)
        if (name == QLatin1String(k.name))
            return std::pair{k.key, modifiers};
    return std::nullopt;
}

QString ClassName(const QObject* object)
{
    int status = 0;
    // typeid on the dereferenced polymorphic object gives the most derived type. If demangling
    // fails, the mangled name is used and the null result is freed harmlessly.
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 ? name : typeid(*object).name());
    std::free(name);
    return text;
}

// Questions get the answer that changes least: "Нет" where it is offered,
// else "Отмена"; notices get "OK".
struct DecliningAsker final : Asker {
    // Installs itself and keeps what SetAsker returned, to hand it back on destruction. Its
    // lifetime therefore bounds the questions it answers.
    DecliningAsker() { m_previous = SetAsker(this); }
    ~DecliningAsker() override { SetAsker(m_previous); }
    int ask(const QString& text, int style, const QString&) override
    {
        // Every text is kept in order, but Seen::Message checks only the first.
        texts << text;
        // For example, YesNoCancel gives No, OkOnly gives Ok, and any other button set, such as
        // OkCancel, gives Cancel.
        switch (style & Msg::kButtonsMask) {
        case Msg::OkOnly: return Msg::Ok;
        case Msg::YesNo:
        case Msg::YesNoCancel: return Msg::No;
        default: return Msg::Cancel;
        }
    }
    QStringList texts;
    Asker* m_previous = nullptr;
};

// Closes every modal window as soon as it shows, noting its class.
struct ModalCloser {
    ModalCloser()
    {
        // A zero-interval timer fires on each pass of the event loop, including the nested loop a
        // modal dialog runs. It can therefore close dialogs that block inside give().
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // A dialog rejected several times is recorded only once.
            if (!seen.contains(modal)) {
                seen.insert(modal);
                classes << ClassName(modal);
            }
            // tries counts per widget: the first two rounds reject, and the third round onwards
            // hides the widget instead.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && ++tries[modal] < 3)
                dialog->reject();
            else
                modal->hide();  // a dialog that asks again before it closes
        });
        timer.start();
    }
    void clear()
    {
        classes.clear();
        seen.clear();
        tries.clear();
    }
    QTimer timer;
    QStringList classes;
    QSet<QWidget*> seen;
    QHash<QWidget*, int> tries;
};

// What a user can see of the window.
struct Snapshot {
    // fields is one string built from every control, so any change to any value makes the before
    // and after snapshots differ.
    QString status, fields, clipboard;
    int tabs = 0;
    QMap<QString, QString> files;  // path below the program folder -> size and time
};

Snapshot Take(Form1& w)
{
    Snapshot s;
    s.status = w.statusText();
    s.tabs = w.TS1->count();
    s.clipboard = QApplication::clipboard()->text();
    // Each control adds its value and then '|', so values keep their positions: "ab|" and "a|b"
    // differ. A check box adds 0 or 1, a grid adds every cell with a tab after it, and other
    // widgets add only '|'.
    for (const char* family : {"Text", "TextM", "Cm", "Ch", "DT", "FG"}) {
        for (QWidget* c : w.controls().members(QString::fromLatin1(family))) {
            if (auto* e = qobject_cast<QLineEdit*>(c))
                s.fields += e->text();
            else if (auto* m = qobject_cast<QPlainTextEdit*>(c))
                s.fields += m->toPlainText();
            else if (auto* b = qobject_cast<QComboBox*>(c))
                s.fields += b->currentText();
            else if (auto* x = qobject_cast<QCheckBox*>(c))
                s.fields += QString::number(x->isChecked());
            else if (auto* g = dynamic_cast<GridControl*>(c))
                for (int r = 0; r < g->rows(); ++r)
                    for (int k = 0; k < g->cols(); ++k)
                        s.fields += g->textMatrix(r, k) + u'\t';
            s.fields += u'|';
        }
    }
    const QDir home(ProgramFolder());
    // Every file below the program folder, hidden ones and subfolders included. Each is keyed by
    // relative path with "size@milliseconds", so a file rewritten at the same size still differs
    // through its time.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        s.files.insert(home.relativeFilePath(f.filePath()),
                       QStringLiteral("%1@%2").arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch()));
    }
    return s;
}

class EveryCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartWithFreshProgramFolder();
        // Stored before the window is built and loaded.
        SaveAppSetting("Settings", "ShowOnStart", "0");
        // Paths handed to the shell are recorded and reported as opened instead of being launched.
        // The previous opener is put back in TearDown.
        m_previousOpener = SetShellOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        window = CreateMainWindow(def);
        window->resize(1200, 900);
        window->Form_Load();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        // A saved document, so that the Open drop-down lists a recent one.
        DecliningAsker asker;
        // The asker refuses any question the save raises, and goes away before the test installs
        // its own.
        window->Toolbar1_ButtonClick(QStringLiteral("Save"));
    }
    void TearDown() override
    {
        // Other windows are closed while the main window still exists. Then the opener is
        // restored, and objects queued with deleteLater are deleted.
        closeOtherWindows();
        window.reset();
        SetShellOpener(m_previousOpener);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form1& w() { return *window; }

    void closeOtherWindows()
    {
        // Closing the active pop-up can make another one active, so the loop runs until none is
        // left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.get() && top->isVisible())
                top->close();
        QApplication::processEvents();
        // Widgets closed with deleteLater are destroyed now, before the next row looks for modal
        // windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The visible buttons and drop-down items, and the keys of the key table.
    QStringList visibleTriggers()
    {
        QStringList triggers;
        for (const ToolbarButtonDef& b : ToolbarButtons()) {
            const QString key = QString::fromUtf8(b.key);
            // Buttons with an empty key or no action, and hidden buttons, add nothing; neither do
            // the items of their drop-downs.
            QAction* button = key.isEmpty() ? nullptr : w().button(key);
            if (!button || !button->isVisible())
                continue;
            triggers << key;
            if (QMenu* menu = w().buttonMenu(key))
                for (QAction* item : menu->actions())
                    if (item->isVisible() && !item->isSeparator())
                        triggers << key + u'/' + (item->objectName().isEmpty() ? QStringLiteral("recent") : item->objectName());
        }
        for (const KeyName& k : kKeys) {
            for (const auto& [shift, prefix] : kShifts) {
                const ShortcutAction plain = ShortcutFor(k.code, shift, false);
                const ShortcutAction inGrid = ShortcutFor(k.code, shift, true);
                const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(k.name);
                // A key taken by the plain table gets its bare name. A key taken only with the
                // grid flag gets " in grid", as with "Delete in grid".
                if (Taken(plain))
                    triggers << name;
                else if (Taken(inGrid))
                    triggers << name + QStringLiteral(" in grid");
            }
        }
        return triggers;
    }

    // The first field of the title tab that takes typing.
    QWidget* titleField()
    {
        const DocumentDefinition& d = w().definition();
        for (int r = 0; r < int(d.Fields.size()); ++r) {
            auto* line = qobject_cast<QLineEdit*>(w().Элемент(r, 0).control);
            // The control is read at column 0 of each field row. Only a QLineEdit qualifies, which
            // prepare() relies on when it casts the result back.
            if (d.Fields[size_t(r)].SectionKey == QStringLiteral("Титульный") && line && line->isEnabled()
                && !line->isReadOnly() && line->isVisible())
                return line;
        }
        return nullptr;
    }
    // The table of the first parcel.
    GridControl* parcelGrid()
    {
        const DocumentDefinition& d = w().definition();
        for (int r = 0; r < int(d.Fields.size()); ++r) {
            auto* grid = dynamic_cast<GridControl*>(w().Элемент(r, 0).control);
            // Returns the first GridControl of the Участки section's rows, or null if there is
            // none.
            if (d.Fields[size_t(r)].SectionKey == QStringLiteral("Участки") && grid)
                return grid;
        }
        return nullptr;
    }
    void selectTab(const QString& key, int instance)
    {
        // Selects every tab whose data and instance match, so the last match stays selected; with
        // no match the selection is left as it was.
        for (int t = 0; t < w().TS1->count(); ++t)
            if (w().TS1->tabData(t).toString() == key && w().tabInstance(t) == instance)
                w().SelectTab(t, true);
    }

    void prepare(Context context)
    {
        DocumentModified = false;
        {
            // The refused save question keeps the previous row's changes from being written before
            // the new document is created; this asker is gone before the row's own asker starts.
            DecliningAsker asker;
            w().services().createDocument();
        }
        w().SelectTab(0, true);
        w().activateWindow();
        w().TS1->setFocus();
        // A known clipboard text that a copy must replace. It is also what Paste puts into the
        // field, so the field's text changes.
        QApplication::clipboard()->setText(QStringLiteral("из буфера"));
        switch (context) {
        case Context::Title: break;
        case Context::TypedField: {
            QWidget* field = titleField();
            // ASSERT in a void helper only returns from it; the test wraps the call in
            // ASSERT_NO_FATAL_FAILURE to stop there too.
            ASSERT_NE(field, nullptr);
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("typed"));
            ASSERT_TRUE(DocumentModified);
            // The whole typed value is selected, so Copy has text to copy.
            static_cast<QLineEdit*>(field)->selectAll();
            break;
        }
        case Context::Grid: {
            selectTab(QStringLiteral("Участки"), 1);
            GridControl* grid = parcelGrid();
            ASSERT_NE(grid, nullptr);
            // Row 0 is the header, so three rows hold the two filled data rows. Rows 1 to 2 of
            // column 1 are then selected, which makes the row commands speak of several rows.
            grid->setRows(3);
            grid->setTextMatrix(1, 1, QStringLiteral("первая"));
            grid->setTextMatrix(2, 1, QStringLiteral("вторая"));
            grid->setFocus();
            grid->setRow(1);
            grid->setCol(1);
            grid->setRowSel(2);
            grid->setColSel(1);
            break;
        }
        case Context::SecondParcel:
            // A second instance of Участки is added, and its tab is shown with the focus on the
            // tab strip.
            w().ДобавитьРаздел(QStringLiteral("Участки"), true);
            selectTab(QStringLiteral("Участки"), 2);
            w().TS1->setFocus();
            break;
        }
        QApplication::processEvents();
        // Set after the pending events have run, so a Status row passes only if the command writes
        // its own text.
        w().setStatusText(QStringLiteral("—"));
    }

    // Clicks the button, picks the item or presses the key.
    void give(const QString& trigger)
    {
        if (const auto key = KeyOf(trigger)) {
            QWidget* target = QApplication::focusWidget();
            // A key goes to whatever the context left focused, falling back to the tab strip, so
            // the context decides which handler gets it.
            QTest::keyClick(target ? target : w().TS1, key->first, key->second);
            return;
        }
        const QString button = trigger.section(u'/', 0, 0);
        const QString item = trigger.section(u'/', 1);
        QAction* action = w().button(button);
        ASSERT_NE(action, nullptr) << trigger.toStdString();
        if (item.isEmpty())
            return action->trigger();
        QMenu* menu = w().buttonMenu(button);
        ASSERT_NE(menu, nullptr) << trigger.toStdString();
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()
                && (a->objectName() == item || (item == QLatin1String("recent") && a->objectName().isEmpty())))
                return a->trigger();
        FAIL() << "no item " << trigger.toStdString();
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
    QStringList opened;
    ShellOpener m_previousOpener;
};

TEST_F(EveryCommand, EveryVisibleCommandIsHandled)
{
    // Every trigger the window offers has its row, and every row its trigger.
    QStringList triggers = visibleTriggers();
    // F5 is taken by the key table but has no row.
    triggers.removeAll(QStringLiteral("F5"));
    QStringList listed;
    // Repeated triggers collapse into one, so the comparison is between sets of names.
    for (const CommandCase& c : Cases())
        if (!listed.contains(QString::fromUtf8(c.trigger)))
            listed << QString::fromUtf8(c.trigger);
    // Both lists are sorted, so the failure output shows both missing rows and stale rows.
    std::sort(triggers.begin(), triggers.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, triggers);

    // Runs for the whole loop. Its lists are cleared after each prepare(), so windows that
    // prepare() opens are not counted.
    ModalCloser modals;
    for (const CommandCase& c : Cases()) {
        const QString trigger = QString::fromUtf8(c.trigger);
        SCOPED_TRACE(trigger.toStdString());
        ASSERT_NO_FATAL_FAILURE(prepare(c.context));
        const Snapshot before = Take(w());
        modals.clear();
        // Created after prepare(), so only the command's own questions are recorded.
        DecliningAsker asker;
        give(trigger);
        QApplication::processEvents();
        // Read before anything can close the pop-up a button may have opened.
        const bool popup = QApplication::activePopupWidget() != nullptr;
        const Snapshot after = Take(w());

        switch (c.seen) {
        case Seen::Message:
            EXPECT_TRUE(!asker.texts.isEmpty() && asker.texts[0].startsWith(c.detail))
                << asker.texts.join(u'|').toStdString();
            break;
        case Seen::Modal: EXPECT_TRUE(modals.classes.contains(c.detail)) << modals.classes.join(u' ').toStdString(); break;
        case Seen::Popup: EXPECT_TRUE(popup); break;
        case Seen::Status: EXPECT_EQ(after.status, c.detail); break;
        case Seen::Fields: EXPECT_NE(after.fields, before.fields); break;
        case Seen::Tabs: EXPECT_NE(after.tabs, before.tabs); break;
        case Seen::Clipboard: EXPECT_NE(after.clipboard, before.clipboard); break;
        case Seen::File: {
            QStringList written;
            // A file counts as written when it is new or its size or time changed, and it must lie
            // in the folder named by detail. For example, "Архив/" followed by a file name passes
            // for "Архив".
            for (auto it = after.files.cbegin(); it != after.files.cend(); ++it)
                if (before.files.value(it.key()) != it.value())
                    written << it.key();
            EXPECT_TRUE(std::any_of(written.cbegin(), written.cend(),
                                    [&c](const QString& path) { return path.startsWith(c.detail + u'/'); }))
                << written.join(u' ').toStdString();
            break;
        }
        }
        // Leftover dialogs and pop-ups are closed so that the next row starts from the main window
        // alone.
        closeOtherWindows();
    }
}

}  // namespace
