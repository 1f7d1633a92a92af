// Nothing a user typed is lost, through the main window as start-up builds
// it: the version switch, the remembered list values, the characters a
// document file cannot hold, field limits, clearing a tab, the print marks,
// the grids' paste, copy and picks, and the symbol insertion into blocks of
// cells.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "definition/field_kinds.h"
#include "dialogs/picker_dialogs.h"
#include "document/document_model.h"
#include "document/list_files.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "editor/grids/editing_grid.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/grids/texts.h"
#include "editor/windows/form1_grid_editing.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"
#include "support/startup_window.h"

namespace {

// Line break of the list and document files, used to end records and to frame the field names
// inside messages.
const QString kCrLf = QStringLiteral("\r\n");
const QString kNote = QStringLiteral("ТИТОтмДок");        // multi-line, at most 1000 characters
const QString kChanges = QStringLiteral("ТЛИзмененияТ");  // version 02: a combo column and three text columns
const QString kExtraFiles = QStringLiteral("XMLДопФайлы"); // a file column of the settings

// The window as start-up builds it, shown and made active so that focus, key clicks and modal
// windows behave as they do in use.
struct UserDataWindow : StartupWindowTest {
    void SetUp() override
    {
        StartupWindowTest::SetUp();
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    // Clears the version and notice settings that cases write, so the next case starts without
    // them.
    void TearDown() override
    {
        SaveAppSetting(DocTexts::kSettingsSection, DocTexts::kVersionKey, QString());
        SaveAppSetting(QStringLiteral("Settings"), QStringLiteral("NoMSGVersionMPXML"), QString());
        StartupWindowTest::TearDown();
    }

    QString documents() const { return JoinPath(ProgramFolder(), DocumentsFolderName); }
    int row(const QString& key) const { return def.НомерЗакладки(key); }
    // New builds the document for the version saved in the settings just before; DocumentModified
    // is cleared so the command starts from an unmodified document.
    void newDocument(const QString& version)
    {
        SaveAppSetting(DocTexts::kSettingsSection, DocTexts::kVersionKey, version);
        DocumentModified = false;
        w().Toolbar1_ButtonClick(QStringLiteral("New"));
    }
    // Null when the control at instance 1 of the row is not a grid.
    GridControl* grid(int fieldRow) { return qobject_cast<GridControl*>(reach(1, fieldRow)); }
    // A cell entered as a click does: its editor is laid over it.
    void enterCell(int fieldRow, int r, int c)
    {
        GridControl* g = grid(fieldRow);
        ASSERT_NE(g, nullptr);
        // Takes a 1-based row and column and sets the grid's current cell at r - 1, c - 1;
        // FG_Click then runs as a click would.
        g->setCurrentCell(r - 1, c - 1);
        GridEditingOf(w())->FG_Click(ElementNumber(1, fieldRow));
    }
    // The grid itself focused on one cell, no cell editor over it.
    void focusCell(int fieldRow, int r, int c)
    {
        // scrollTo brings the grid into view first. The flag is raised around setFocus and
        // processEvents so the focus change opens no cell editor, and the grid itself must end up
        // focused.
        auto* g = qobject_cast<GridControl*>(scrollTo(1, fieldRow));
        ASSERT_TRUE(g && g->isVisible());
        select(*g, r, c, r, c);
        SuppressGridEvents = true;
        g->setFocus();
        QApplication::processEvents();
        SuppressGridEvents = false;
        ASSERT_EQ(QApplication::focusWidget(), g);
    }
    // A selection made without the cell events (no editor follows it).
    static void select(Grid& g, int r, int c, int rSel, int cSel)
    {
        // SuppressGridEvents is raised only for the selection call and lowered right after, so
        // later clicks get their events.
        SuppressGridEvents = true;
        SetGridSelection(g, r, c, rSel, cSel);
        SuppressGridEvents = false;
    }
    // The data rows of a grid from column `first` on.
    static QList<QStringList> cells(const Grid& g, int first)
    {
        QList<QStringList> out;
        // Row 0 is the header, so data rows start at 1; columns before first are left out.
        for (int r = 1; r < g.rows(); ++r) {
            QStringList row;
            for (int c = first; c < g.cols(); ++c)
                row << g.textMatrix(r, c);
            out << row;
        }
        return out;
    }
    // The symbol window of the toolbar's symbol button, answered with "Пи".
    void insertPi()
    {
        // The answer is registered before the button is clicked, because the symbol window is
        // modal; row 8 is the list row the comment above names.
        OnNextModal([](QWidget* modal) {
            auto* dialog = dynamic_cast<frmSim*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->List1->setCurrentRow(8);
            dialog->OKButton_Click();
        });
        w().Toolbar1_ButtonClick(QStringLiteral("keySim"));
        // Gives activation back to the main window once the modal window has closed.
        QApplication::setActiveWindow(window.get());
    }
};

// --- the version switch

// The converted document has a free name of its own: its first save writes
// neither the template nor the file saved before the switch, and the recent
// files change only then.
TEST_F(UserDataWindow, VersionSwitchGivesTheConvertedDocumentAFreeName)
{
    // menuItem is the Версия1 index; items 1 and 2 switch to versions 3 and 2.
    struct Case {
        int menuItem;
        int version;
        bool keepsTheNote;  // version 02 has no such field
    } cases[] = {{1, 3, true}, {2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Each case starts with an empty documents folder and no recent files, so the names Реестр
        // 1 and Реестр 2 and the LastFiles checks come out the same every time.
        QDir(documents()).removeRecursively();
        QDir().mkpath(documents());
        for (int i = 0; i < 10; ++i)
            SaveAppSetting(QStringLiteral("User"), QStringLiteral("LastFiles%1").arg(i), QString());
        newDocument(QStringLiteral("05"));
        ASSERT_EQ(w().TextFile->text(), QStringLiteral("Реестр 1"));
        setField(1, row(kNote), QStringLiteral("особые отметки"));
        const QString folderBefore = LastDocumentFolder;

        ScriptedAsker asker({Msg::Yes, Msg::Cancel});  // the question, then the notice
        // The switch first saves the document under its current name; that file still states
        // version 05 and holds the note.
        w().Версия1_Click(c.menuItem);
        ASSERT_EQ(def.SchemaVersionCode, c.version);
        EXPECT_EQ(w().statusText(), Form1Texts::kVersionChanged);
        const QString saved = documents() + QStringLiteral("/Реестр 1.grt");
        const std::optional<QString> before = ReadAnsiFile(saved);
        ASSERT_TRUE(before.has_value());
        EXPECT_TRUE(before->contains(QStringLiteral("Версия 05")));
        EXPECT_TRUE(before->contains(QStringLiteral("особые отметки")));

        // The converted document gets the next free name and no path until it is saved; the recent
        // files and LastDocumentFolder stay as the switch found them.
        EXPECT_EQ(w().TextFile->text(), QStringLiteral("Реестр 2"));
        EXPECT_EQ(w().services().documentPath(), QString());
        EXPECT_TRUE(DocumentModified);
        EXPECT_TRUE(w().windowTitle().startsWith(QStringLiteral("Реестр 2*"))) << w().windowTitle().toStdString();
        EXPECT_EQ(GetAppSetting(QStringLiteral("User"), QStringLiteral("LastFiles0")), QStringLiteral("Реестр 1"));
        EXPECT_EQ(LastDocumentFolder, folderBefore);
        // Version 02 has no such field, so only the version 03 case checks the note.
        if (c.keepsTheNote) {
            EXPECT_EQ(fieldText(1, row(kNote)), QStringLiteral("особые отметки"));
        }

        // Saving writes Реестр 2.grt with the new version's text, leaves Реестр 1.grt untouched
        // and puts Реестр 2 at the head of the recent files.
        w().Toolbar1_ButtonClick(QStringLiteral("Save"));
        const QString converted = documents() + QStringLiteral("/Реестр 2.grt");
        EXPECT_EQ(w().services().documentPath(), converted);
        EXPECT_TRUE(ReadAnsiFile(converted).value_or(QString()).contains(SchemaVersionText(c.version)));
        EXPECT_EQ(ReadAnsiFile(saved), before);
        EXPECT_EQ(GetAppSetting(QStringLiteral("User"), QStringLiteral("LastFiles0")), QStringLiteral("Реестр 2"));
        EXPECT_EQ(GetAppSetting(QStringLiteral("User"), QStringLiteral("LastFiles1")), QStringLiteral("Реестр 1"));
    }
}

TEST_F(UserDataWindow, SaveThatFailsOrIsCancelledStopsTheSwitch)
{
    struct Case {
        const char* name;
        QString nameBox;  // "" keeps the new document's name
        QString note;
        QList<int> answers;  // the question, then the save's own message
    } cases[] = {
        {"the save fails", documents() + QStringLiteral("/нет такой папки/Реестр"), QStringLiteral("отметка"),
         {Msg::Yes, Msg::Ok}},
        {"the save is cancelled", QString(), QStringLiteral("знак α"), {Msg::Yes, Msg::No}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new version 05 document; a name inside a missing folder makes
        // the save fail.
        newDocument(QStringLiteral("05"));
        if (!c.nameBox.isEmpty())
            w().TextFile->setText(c.nameBox);
        const QString name = w().TextFile->text();
        setField(1, row(kNote), c.note);
        ScriptedAsker asker(c.answers);
        // Version 3 is asked for. Two messages are counted, the question and the save's own
        // message, and the switch is dropped: version, name and note are unchanged and the
        // document is still modified.
        w().Версия1_Click(1);
        EXPECT_EQ(asker.texts.size(), 2);
        EXPECT_EQ(def.SchemaVersionCode, 5);
        EXPECT_EQ(w().statusText(), Form1Texts::kVersionNotChanged);
        EXPECT_EQ(w().TextFile->text(), name);
        EXPECT_EQ(fieldText(1, row(kNote)), c.note);
        EXPECT_TRUE(DocumentModified);
    }
}

// --- remembered values

TEST_F(UserDataWindow, RememberedValuesOfFieldsTheDocumentLacksAreKept)
{
    // Records for a section the document has not added, a field this version's lists lack, and a
    // field the document has.
    const QList<QStringList> kept = {
        {"Юрлицо", "ЮЛНазвание", "ООО \"Ромашка\""},    // a section the document has not added
        {"Участки", "ЗУПолеДругойВерсии", "из 03"},       // a field of no list of this version
        {"Настройки", "МПXMLПрефикс", "PREF1"},
    };
    // A header record, then one quoted record per line, each ended by CR LF.
    QString file = ListHeaderRecord() + kCrLf;
    for (const QStringList& record : kept)
        file += QuotedRecord(record) + kCrLf;
    const QString lists = JoinPath(ProgramFolder(), FieldListsFileName(5));
    // Written before New, so the file exists when the document is set up.
    ASSERT_TRUE(WriteAnsiFileAtomically(lists, file));
    newDocument(QStringLiteral("05"));
    ASSERT_FALSE(SectionInstances.added(section(QStringLiteral("Юрлицо")), 1));
    ASSERT_TRUE(SectionInstances.added(section(QStringLiteral("Настройки")), 1));

    // Only the prefix changes. The save rewrites the list file, keeping the records of fields the
    // document lacks and holding the new PREF2 record.
    setField(1, row(QStringLiteral("МПXMLПрефикс")), QStringLiteral("PREF2"));
    ScriptedAsker asker;
    w().Toolbar1_ButtonClick(QStringLiteral("Save"));
    const QString written = ReadAnsiFile(lists).value_or(QString());
    for (const QStringList& record : kept + QList<QStringList>{{"Настройки", "МПXMLПрефикс", "PREF2"}})
        EXPECT_TRUE(written.contains(QuotedRecord(record) + kCrLf)) << record.join(u'|').toStdString();
}

// --- characters Windows-1251 cannot hold

TEST_F(UserDataWindow, FieldsWithCharactersTheFileCannotHoldAreNamedBeforeASave)
{
    const int files = row(kExtraFiles);
    ASSERT_GE(files, 0);
    // α in a field and 中 in a grid cell; Windows-1251 has neither character.
    setField(1, row(kNote), QStringLiteral("знак α"));
    w().document().setCell(ElementNumber(1, files), 1, 1, QStringLiteral("файл 中.pdf"));
    // Looks a section up by its tab name. The message lists each field as tab: caption, and a grid
    // cell adds its row and the column caption.
    const auto tab = [&](const QString& key) { return def.Sections.TabName.value(section(key)); };
    const QString columnCaption = def.Columns[size_t(def.Fields[size_t(files)].TableFirstColumn)].Caption;
    const QStringList names = {
        tab(QStringLiteral("Титульный")) + QStringLiteral(": ") + def.Fields[size_t(row(kNote))].Caption,
        tab(def.Fields[size_t(files)].SectionKey) + QStringLiteral(": ") + def.Fields[size_t(files)].Caption
            + QStringLiteral(", строка 1, графа \"%1\"").arg(columnCaption),
    };
    const QString copy = documents() + QStringLiteral("/Копия");
    // Save as is answered with a path that has no extension; .grt is added to it.
    SetDocumentSaveChooser([&](QWidget*, const QString&) { return std::optional<QString>(copy); });
    // Each command runs twice: first with No to the character question, then with Yes. Closing has
    // one Yes in front, for the save question.
    struct Case {
        const char* name;
        std::function<bool()> command;  // closing: whether the window may close
        QList<int> answersBefore;        // the questions before the one about the characters
        QString file;
    } cases[] = {
        {"Save", [&] { w().Toolbar1_ButtonClick(QStringLiteral("Save")); return true; }, {},
         documents() + QStringLiteral("/Реестр 1.grt")},
        {"closing", [&] { return w().Form_QueryUnload(); }, {Msg::Yes}, documents() + QStringLiteral("/Реестр 1.grt")},
        {"Save as", [&] { menu("Save", "SaveAs"); return true; }, {}, copy + QStringLiteral(".grt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentModified = true;
        {
            ScriptedAsker asker(c.answersBefore + QList<int>{Msg::No});
            // For closing, the command must return false so the window stays open; for the other
            // commands answersBefore is empty and this check always holds.
            EXPECT_FALSE(c.command() && !c.answersBefore.isEmpty());  // the window stays open
            EXPECT_FALSE(QFile::exists(c.file));
            EXPECT_TRUE(DocumentModified);
            EXPECT_EQ(w().statusText(), DocTexts::kNotSaved);
            ASSERT_EQ(asker.texts.size(), c.answersBefore.size() + 1);
            for (const QString& name : names)
                EXPECT_TRUE(asker.texts.last().contains(kCrLf + name + kCrLf)) << asker.texts.last().toStdString();
            // The character question has its second button as the default.
            EXPECT_TRUE(asker.styles.last() & Msg::DefaultButton2);
        }
        // Answered Yes, the file is written with ? in place of each character the encoding cannot
        // hold, and the modified mark is cleared.
        ScriptedAsker asker(c.answersBefore + QList<int>{Msg::Yes});
        EXPECT_TRUE(c.command());
        const QString text = ReadAnsiFile(c.file).value_or(QString());
        EXPECT_TRUE(text.contains(QStringLiteral("знак ?"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("файл ?.pdf")));
        EXPECT_FALSE(DocumentModified);
        // Removed so the next case's existence check starts without this file.
        QFile::remove(c.file);
    }
}

// --- field limits and clearing a tab

TEST_F(UserDataWindow, MultiLineFieldHoldsWhatIsTypedOrPastedToItsMaximumLength)
{
    const int note = row(kNote);
    ASSERT_EQ(def.Fields[size_t(note)].MaxLength, QStringLiteral("1000"));
    auto* box = qobject_cast<QPlainTextEdit*>(reach(1, note));
    ASSERT_NE(box, nullptr);
    focusField(1, note);
    // A 5000-character paste is cut to the 1000 of MaxLength and the extra key is ignored, so the
    // value reads exactly 1000 characters.
    QGuiApplication::clipboard()->setText(QString(5000, u'x'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), QString(1000, u'x'));
    QTest::keyClick(box, Qt::Key_Y);
    EXPECT_EQ(w().fieldValue(ElementNumber(1, note)), QString(1000, u'x'));

    // A line break takes two characters of the value (CR LF).
    box->setPlainText(QString(997, u'x'));
    box->moveCursor(QTextCursor::End);
    // 997 x plus one Return makes 999. A second Return would make 1001 and is refused, the first z
    // reaches 1000, and the second z is refused, leaving 997 x, CR LF and z.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Z, Qt::Key_Z})
        QTest::keyClick(box, key);
    EXPECT_EQ(w().fieldValue(ElementNumber(1, note)), QString(997, u'x') + kCrLf + QStringLiteral("z"));
}

// Emptying a tab's instance empties a grid that holds only "-" too.
TEST_F(UserDataWindow, DeletingTheOnlyInstanceEmptiesAGridHoldingADash)
{
    // Version 02 has an optional section of several instances with a table; the loop takes the
    // first such table field.
    newDocument(QStringLiteral("02"));
    // An optional section of several instances with a table.
    int table = -1;
    for (int r = 0; r < int(def.Fields.size()) && table < 0; ++r) {
        const int s = section(def.Fields[size_t(r)].SectionKey);
        if (def.Fields[size_t(r)].Kind == FieldKinds::kTable && !def.Sections.Mandatory.value(s)
            && def.Sections.SeveralInstances.value(s))
            table = r;
    }
    ASSERT_GE(table, 0);
    const QString key = def.Fields[size_t(table)].SectionKey;
    selectTabOf(key);
    ScriptedAsker asker({Msg::Yes});
    w().Toolbar1_ButtonClick(QStringLiteral("RAdd"));
    ASSERT_TRUE(SectionInstances.added(section(key), 1));
    // A dash goes into row 2, column 1 of the document's grid before the only instance is deleted.
    w().document().setCell(ElementNumber(1, table), 2, 1, QStringLiteral("-"));
    w().Toolbar1_ButtonClick(QStringLiteral("RDel"));
    ASSERT_FALSE(SectionInstances.added(section(key), 1));
    // After the delete, the document grid holds one empty row and the control has two: the header
    // and one empty data row.
    const GridContent* cleared = w().document().grid(ElementNumber(1, table));
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->rowCount(), 1);
    EXPECT_EQ(cleared->cell(1, 1), QString());
    EXPECT_EQ(grid(table)->rows(), 2);
}

// --- grids: paste, copy and picks

// A block copied from another program: LF ends a line as CR LF does, the line
// break after the last line starts no line, and hidden columns keep their text.
TEST_F(UserDataWindow, PastedBlocksReadLineBreaksAndPassOverHiddenColumns)
{
    newDocument(QStringLiteral("02"));
    const int changes = row(kChanges);
    GridControl* g = grid(changes);
    ASSERT_NE(g, nullptr);
    // Columns 2 to 4 hold the data the cases check; column 4 of row 2 is left empty.
    ASSERT_EQ(g->cols(), 5);
    struct Case {
        const char* name;
        QString text;
        int row;
        int hiddenColumn;  // 0: none
        QList<QStringList> after;  // columns 2 to 4
    } cases[] = {
        {"LF line breaks", "a\tb\nc\td\n", 1, 0, {{"a", "b", "h1"}, {"c", "d", ""}, {"3", "c3", "h3"}}},
        {"a trailing line break", "x\r\n", 1, 0, {{"x", "c1", "h1"}, {"2", "c2", ""}, {"3", "c3", "h3"}}},
        {"a trailing line break at the last row", "y\n", 3, 0, {{"1", "c1", "h1"}, {"2", "c2", ""}, {"y", "c3", "h3"}}},
        {"a hidden column", "a\tb", 1, 3, {{"a", "c1", "b"}, {"2", "c2", ""}, {"3", "c3", "h3"}}},
    };
    // In the first case, a\tb\nc\td\n pasted at row 1 fills columns 2 and 3 of rows 1 and 2; the
    // final LF starts no third line, so row 3 keeps 3, c3, h3. In the third case, y at row 3 adds
    // no row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four rows (the header plus three data rows), refilled for every case.
        g->setRows(4);
        for (int r = 1; r <= 3; ++r) {
            g->setTextMatrix(r, 2, QString::number(r));
            g->setTextMatrix(r, 3, QStringLiteral("c%1").arg(r));
            g->setTextMatrix(r, 4, r == 2 ? QString() : QStringLiteral("h%1").arg(r));
        }
        // A width of 0 hides a column and the paste passes over it, so in the last case b lands in
        // column 4 while c1 stays in column 3.
        for (int col = 1; col < g->cols(); ++col)
            g->setColWidth(col, col == c.hiddenColumn ? 0 : 1000);
        focusCell(changes, c.row, 2);
        QGuiApplication::clipboard()->setText(c.text);
        ScriptedAsker asker({Msg::Yes});
        w().services().paste(true);
        EXPECT_EQ(cells(*g, 2), c.after);
        EXPECT_EQ(w().statusText(), ClipboardTexts::kPasteDone);
        // The paste reaches the document model too: its row count stays at 3 and its first cell
        // matches the grid.
        const GridContent* model = w().document().grid(ElementNumber(1, changes));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->rowCount(), 3);
        EXPECT_EQ(model->cell(1, 2), c.after[0][0]);
    }
}

// Where nothing was pasted or copied, the status says so.
TEST_F(UserDataWindow, PasteOrCopyThatDoesNothingSaysSo)
{
    newDocument(QStringLiteral("02"));
    // Walks the tabs and their rows for the first enabled control whose object name starts with
    // family and whose field belongs to that tab's section, then focuses and returns it; returns
    // null when there is none.
    const auto firstShown = [&](const QString& family) -> QWidget* {
        for (int t = 0; t < w().TS1->count(); ++t) {
            w().SelectTab(t, true);
            for (int r = 0; r < int(def.Fields.size()); ++r) {
                QWidget* control = w().Элемент(ElementNumber(w().tabInstance(t), r), 0).control;
                if (control && control->objectName().startsWith(family) && control->isEnabled()
                    && def.Fields[size_t(r)].SectionKey == w().TS1->tabData(t).toString()) {
                    focusField(w().tabInstance(t), r);
                    return control;
                }
            }
        }
        return nullptr;
    };
    const int changes = row(kChanges);
    struct Case {
        const char* name;
        std::function<QWidget*()> focus;
        QString clipboard;
        std::function<void()> command;
        QList<int> answers;
        QString status;
    } cases[] = {
        {"copy from a check box", [&] { return firstShown(QStringLiteral("Ch")); }, "",
         [&] { w().services().copySelection(); }, {}, ClipboardTexts::kCopyRefused},
        {"paste into a check box", [&] { return firstShown(QStringLiteral("Ch")); }, "text",
         [&] { w().services().paste(true); }, {}, ClipboardTexts::kPasteRefused},
        {"Ctrl+V with one cell of the grid focused",
         [&] {
             focusCell(changes, 1, 2);
             return grid(changes);
         },
         "value", [&] { w().services().paste(false); }, {}, ClipboardTexts::kPasteRefused},
        {"one value into two cells answered No, the editor unchanged",
         [&] {
             grid(changes)->setRows(3);
             enterCell(changes, 1, 2);
             select(*grid(changes), 1, 2, 2, 2);
             return QApplication::focusWidget();
         },
         "value", [&] { w().services().paste(true); }, {Msg::No}, ClipboardTexts::kPasteRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus step must leave the returned control focused, or the case would be testing
        // another widget.
        QWidget* focused = c.focus();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), focused);
        QGuiApplication::clipboard()->setText(c.clipboard);
        // The status is emptied first, so each case's status comes from its own command.
        w().setStatusText(QString());
        ScriptedAsker asker(c.answers);
        c.command();
        EXPECT_EQ(w().statusText(), c.status);
        EXPECT_EQ(asker.texts.size(), c.answers.size());
    }
    // None of the cases wrote into row 1, column 2.
    EXPECT_EQ(grid(changes)->textMatrix(1, 2), QString());
}

// A picked item is not typing: the pick decides what the cell takes (a
// remembered text of a file column is no row of its dictionary: nothing).
TEST_F(UserDataWindow, PickingAnItemOfAColumnComboIsNoTyping)
{
    // A remembered value of the XMLФайлик column of the settings' file field, written before New.
    const QString remembered = QStringLiteral("C:/Документы/старый.pdf");
    const QString columns = JoinPath(ProgramFolder(), ColumnListsFileName(5));
    ASSERT_TRUE(WriteAnsiFileAtomically(
        columns, ListHeaderRecord() + kCrLf
                     + QuotedRecord({QStringLiteral("Настройки"), kExtraFiles, QStringLiteral("XMLФайлик"), remembered})
                     + kCrLf));
    newDocument(QStringLiteral("05"));
    const int files = row(kExtraFiles);
    const int columnRow = def.Fields[size_t(files)].TableFirstColumn;
    w().document().setCell(ElementNumber(1, files), 1, 1, QStringLiteral("прежний.pdf"));
    // Entering row 1, column 1 lays the column's combo, CmT of the column row, over the cell.
    enterCell(files, 1, 1);
    QComboBox* combo = w().CmT(columnRow);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible());
    const int item = combo->findText(remembered);
    ASSERT_GE(item, 0);
    DocumentModified = false;

    // Picking the remembered item with the mouse selects it but leaves the cell at прежний.pdf and
    // the document unmodified.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(item, 0)).center());
    EXPECT_EQ(combo->currentIndex(), item);
    EXPECT_EQ(grid(files)->textMatrix(1, 1), QStringLiteral("прежний.pdf"));
    EXPECT_FALSE(DocumentModified);

    // Typing writes through as it goes.
    combo->lineEdit()->setText(QStringLiteral("new"));
    // new, then .pdf typed at the end, gives new.pdf in the cell and marks the document modified,
    // unlike the pick above.
    combo->lineEdit()->end(false);
    QTest::keyClicks(combo->lineEdit(), ".pdf");
    EXPECT_EQ(grid(files)->textMatrix(1, 1), QStringLiteral("new.pdf"));
    EXPECT_TRUE(DocumentModified);
}

// --- symbols into blocks of cells

TEST_F(UserDataWindow, SymbolIntoTheBlockOfTheGridBeingEdited)
{
    struct Case {
        const char* name;
        bool styleEditor;  // the point-style editor over the cell has the focus, else a text field
        bool twoCells;
        int answer;
        QString cell1, cell2;  // column 2 of rows 1 and 2 afterwards
        QString focused;      // the focused control's text afterwards
    } cases[] = {
        {"text field, block, Yes", false, true, Msg::Yes, "<pi>", "<pi>", "abc"},
        {"text field, block, No", false, true, Msg::No, "точка", "b", "abc<pi>"},
        {"style editor, block, Yes", true, true, Msg::Yes, "<pi>", "<pi>", ""},
        {"style editor, one cell", true, false, Msg::Ok, "<pi>точка", "b", "<pi>точка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newDocument(QStringLiteral("02"));
        const int changes = row(kChanges);
        // The second column edits with the point-style editor in this case.
        const int description = def.Fields[size_t(changes)].TableFirstColumn + 1;
        def.Columns[size_t(description)].ColumnKind = c.styleEditor ? QStringLiteral("1") : QString();
        GridControl* g = grid(changes);
        g->setRows(3);
        g->setTextMatrix(1, 2, QStringLiteral("точка"));
        g->setTextMatrix(2, 2, QStringLiteral("b"));
        // Entering row 1, column 2 opens the cell editor; for a block, rows 1 and 2 of column 2
        // are then selected without events.
        enterCell(changes, 1, 2);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (c.styleEditor) {
            ASSERT_EQ(focused->objectName(), QStringLiteral("ICm1"));
        }
        if (c.twoCells)
            select(*g, 1, 2, 2, 2);
        // In the text-field cases, focus moves to the first text field of the title section, which
        // is set to abc.
        QLineEdit* text = nullptr;
        if (!c.styleEditor) {
            const int title = textRow(QStringLiteral("Титульный"));
            ASSERT_GE(title, 0);
            text = qobject_cast<QLineEdit*>(reach(1, title));
            ASSERT_NE(text, nullptr);
            focusField(1, title);
            text->setText(QStringLiteral("abc"));
            focused = text;
        }
        auto* style = qobject_cast<QComboBox*>(focused);
        // With the cursor at 0, a symbol typed into the style editor goes in front of точка.
        if (style)
            style->lineEdit()->setCursorPosition(0);
        DocumentModified = false;
        ScriptedAsker asker({c.answer});
        insertPi();
        // A block asks once whether to fill it: Yes puts the symbol into both cells, No inserts it
        // only at the focused control's cursor, and a single cell asks nothing.
        EXPECT_EQ(asker.texts.size(), c.twoCells ? 1 : 0);
        EXPECT_EQ(w().statusText(), QStringLiteral("Вставка успешно выполнена."));
        if (text) {
            EXPECT_EQ(text->text(), c.focused);
        } else if (!c.twoCells) {
            EXPECT_EQ(style->currentText(), c.focused);
        }
        // The style editor gives its text to the cell when it is left.
        if (style && !c.twoCells)
            Cells(*g, 2, 2);
        // The cell editors are hidden before the cells and the document grid are compared.
        w().services().hideCellEditors();
        EXPECT_EQ(g->textMatrix(1, 2), c.cell1);
        EXPECT_EQ(g->textMatrix(2, 2), c.cell2);
        EXPECT_EQ(w().document().grid(ElementNumber(1, changes))->cell(1, 2), c.cell1);
        EXPECT_TRUE(DocumentModified);
        // def is shared by all the cases, so the column kind is reset before the next one.
        def.Columns[size_t(description)].ColumnKind = QString();
    }
}

}  // namespace
