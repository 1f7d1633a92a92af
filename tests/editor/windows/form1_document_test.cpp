// The document model behind the main window, through the window as start-up
// builds it: values of instances whose controls are not on show, switching
// instances with an edit not yet left, and a new document while a cell
// editor is open.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/program_folder.h"
#include "app/startup.h"
#include "definition/field_kinds.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/form1.h"
#include "dialogs/print_dialogs.h"
#include "editor/windows/form1_grid_editing.h"
#include "editor/windows/form1_printing.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "support/fresh_program.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"
#include "xmlimport/parcel_selection_dialog.h"

namespace {

const QString kParcels = QStringLiteral("Участки");

struct ModelWindow : ::testing::Test {
    void SetUp() override
    {
        StartWithFreshProgramFolder();
        SuppressAddSectionPrompt = false;
        SuppressGridEvents = false;
        SaveAppSetting(QStringLiteral("Settings"), QStringLiteral("ShowOnStart"), QStringLiteral("0"));
        window = CreateMainWindow(def);
        window->resize(1200, 900);
        window->Form_Load();
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override { SaveAppSetting(DocTexts::kSettingsSection, DocTexts::kVersionKey, QString()); }

    Form1& w() { return *window; }
    int row(const QString& key) const { return def.НомерЗакладки(key); }
    // A click on the tab of an instance.
    void clickTab(const QString& section, int instance)
    {
        for (int t = 0; t < w().TS1->count(); ++t)
            if (w().TS1->tabData(t).toString() == section && w().tabInstance(t) == instance) {
                w().TS1->setCurrentIndex(t);
                return;
            }
        ADD_FAILURE() << "no tab of instance " << instance;
    }
    // The first field of a parcel instance on show that takes typed text.
    int parcelTextRow(int instance)
    {
        for (int r = 0; r < int(def.Fields.size()); ++r) {
            QWidget* c = w().Элемент(ElementNumber(instance, r), 0).control;
            auto* combo = qobject_cast<QComboBox*>(c);
            if (def.Fields[size_t(r)].SectionKey == kParcels && c && c->isEnabled() && !c->isHidden()
                && ((combo && combo->isEditable()) || qobject_cast<QLineEdit*>(c)))
                return r;
        }
        return -1;
    }
    // The first table of a section whose first column takes typed text.
    int textTableRow(const QString& section) const
    {
        for (int r = 0; r < int(def.Fields.size()); ++r) {
            const FieldDefinition& f = def.Fields[size_t(r)];
            if (f.SectionKey == section && f.Kind == FieldKinds::kTable && f.TableFirstColumn >= 0
                && def.Columns[size_t(f.TableFirstColumn)].ColumnKind.isEmpty())
                return r;
        }
        return -1;
    }
    void enterCell(int element, int row, int col)
    {
        auto* grid = qobject_cast<GridControl*>(w().Элемент(element, 0).control);
        ASSERT_NE(grid, nullptr) << element;
        grid->setCurrentCell(row - 1, col - 1);
        GridEditingOf(w())->FG_Click(element);
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
};

// The import command as the user runs it: the file dialog, then the
// selection window with every parcel chosen.
void ImportThroughTheCommand(Form1& window, const QString& path)
{
    OnNextModal([path](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        OnNextModal([](QWidget* selection) {
            auto* dialog = dynamic_cast<VibUch*>(selection);
            ASSERT_NE(dialog, nullptr);
            dialog->okButton()->click();
        });
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept");
    });
    window.Toolbar1_ButtonMenuClick(QStringLiteral("Open"), 1, QStringLiteral("ImpXML"));
}

}  // namespace

TEST_F(ModelWindow, InstancesNotOnShowAreSavedAndExportedFromTheDocument)
{
    ScriptedAsker asker;
    w().SelectTab(w().lastTabOfKey(kParcels), true);
    ImportThroughTheCommand(w(), TestDataFolder() + "/xmlimport/region-cadastr-08-two-parcels.xml");
    ASSERT_EQ(w().TS1->tabText(w().TS1->currentIndex()), QStringLiteral("Объекты (2)"));

    // The first parcel's controls now show the second: the first is the document's alone.
    const int number = row(QStringLiteral("ЗУНомер"));
    const ElementValue first = w().Элемент(ElementNumber(1, number), 0);
    EXPECT_EQ(first.control, nullptr);
    EXPECT_EQ(first.text, std::optional<QString>(QStringLiteral("26:05:023415:1")));
    auto* shown = qobject_cast<QComboBox*>(w().Элемент(ElementNumber(2, number), 0).control);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->currentText(), QStringLiteral("26:05:023415:2"));

    w().TextFile->setText(QStringLiteral("Импорт"));
    w().Toolbar1_ButtonClick(QStringLiteral("Save"));
    const QString saved = JoinPath(JoinPath(ProgramFolder(), DocumentsFolderName), QStringLiteral("Импорт.grt"));
    const std::optional<QString> text = ReadAnsiFile(saved);
    ASSERT_TRUE(text) << saved.toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("\"Участки\",\"1\",\"ЗУНомер\",\"26:05:023415:1\"")));
    EXPECT_TRUE(text->contains(QStringLiteral("\"Участки\",\"2\",\"ЗУНомер\",\"26:05:023415:2\"")));

    // Opened again, neither parcel is shown: the export has both.
    w().Toolbar1_ButtonClick(QStringLiteral("New"));
    ASSERT_TRUE(w().services().openDocument(saved));
    EXPECT_EQ(w().TS1->currentIndex(), 0);
    EXPECT_EQ(w().Элемент(ElementNumber(2, number), 0).control, nullptr);
    asker.texts.clear();
    w().Toolbar1_ButtonClick(QStringLiteral("keyV"));
    ASSERT_EQ(asker.texts.size(), 1);
    const QString exported = w().fieldValue(row(QStringLiteral("XMLПутьКФайлу")));
    QFile xml(exported);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << exported.toStdString();
    const QByteArray bytes = xml.readAll();
    EXPECT_TRUE(bytes.contains("26:05:023415:1"));
    EXPECT_TRUE(bytes.contains("26:05:023415:2"));
}

TEST_F(ModelWindow, SwitchingInstancesKeepsWhatWasBeingTyped)
{
    ScriptedAsker asker;
    w().SelectTab(w().lastTabOfKey(kParcels), true);
    w().Toolbar1_ButtonClick(QStringLiteral("RAdd"));
    // Instance 1: a field typed into but not left, a cell typed into but not committed.
    clickTab(kParcels, 1);
    const int text = parcelTextRow(1), table = textTableRow(kParcels);
    ASSERT_GE(text, 0);
    ASSERT_GE(table, 0);
    QWidget* field = w().Элемент(ElementNumber(1, text), 0).control;
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("  parcel   one "));
    enterCell(ElementNumber(1, table), 1, 1);
    GridEditor* editor = GridEditingOf(w());
    ASSERT_TRUE(editor->txtEdit->isVisible());
    QTest::keyClicks(editor->txtEdit, QStringLiteral("X1"));

    clickTab(kParcels, 2);
    EXPECT_FALSE(editor->txtEdit->isVisible());
    EXPECT_EQ(w().ЭлементНомер(field), ElementNumber(2, text));
    EXPECT_EQ(FieldControlText(field), QString());
    auto* grid = qobject_cast<GridControl*>(w().Элемент(ElementNumber(2, table), 0).control);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->textMatrix(1, 1), QString());
    // The field was left in its own instance: cleaned there.
    EXPECT_EQ(w().fieldValue(ElementNumber(1, text)), QStringLiteral("parcel one"));
    EXPECT_EQ(w().fieldValue(ElementNumber(2, text)), QString());
    EXPECT_EQ(w().document().grid(ElementNumber(1, table))->cell(1, 1), QStringLiteral("X1"));

    // Showing an instance changes nothing; the first one comes back as it was left.
    DocumentModified = false;
    clickTab(kParcels, 1);
    EXPECT_FALSE(DocumentModified);
    EXPECT_EQ(FieldControlText(w().Элемент(ElementNumber(1, text), 0).control), QStringLiteral("parcel one"));
    auto* shownGrid = qobject_cast<GridControl*>(w().Элемент(ElementNumber(1, table), 0).control);
    EXPECT_EQ(shownGrid->textMatrix(1, 1), QStringLiteral("X1"));

    // What the program writes into the document, the instance on show shows.
    w().document().setCell(ElementNumber(1, table), 3, 1, QStringLiteral("Z"));
    EXPECT_EQ(shownGrid->rows(), 4);
    EXPECT_EQ(shownGrid->textMatrix(3, 1), QStringLiteral("Z"));
    EXPECT_EQ(shownGrid->textMatrix(3, 0), QStringLiteral("3"));
    w().setFieldValue(ElementNumber(1, text), QStringLiteral("from the program"));
    EXPECT_EQ(FieldControlText(w().Элемент(ElementNumber(1, text), 0).control), QStringLiteral("from the program"));
}

TEST_F(ModelWindow, PrintMarksBelongToTheDocument)
{
    ScriptedAsker asker;
    const QString path = JoinPath(JoinPath(ProgramFolder(), DocumentsFolderName), QStringLiteral("Печать.grt"));
    ASSERT_TRUE(WriteAnsiFileAtomically(path, QStringLiteral("\"Раздел\",\"Участки\",\"2\",\"1\",\"1\",\"0\",\"1\"\r\n"
                                                             "\"Титульный\",\"1\",\"МПВерсияXML\",\"Версия 05\"\r\n")));
    ASSERT_TRUE(w().services().openDocument(path));
    const int parcels = def.НомерРаздела(kParcels);
    QList<std::pair<int, int>> printed;
    const SectionPrinter printer = [&](PrintTool, int section, int instance) { printed.append({section, instance}); };

    // The file's marks print; printing them changes nothing.
    PrintSectionsOf(w(), PrintTool::Word, true, printer);
    EXPECT_EQ(printed, (QList<std::pair<int, int>>{{parcels, 2}}));
    EXPECT_FALSE(DocumentModified);

    // The choice made in the dialog changes the document and is saved with it.
    OnNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<frmUrDial*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->Отметить_Click(1);
        dialog->OKButton_Click();
    });
    PrintSectionsOf(w(), PrintTool::Word, false, printer);
    EXPECT_TRUE(DocumentModified);
    EXPECT_TRUE(w().windowTitle().startsWith(QStringLiteral("Печать*"))) << w().windowTitle().toStdString();
    w().Toolbar1_ButtonClick(QStringLiteral("Save"));
    EXPECT_FALSE(DocumentModified);
    EXPECT_TRUE(ReadAnsiFile(path)->contains(QStringLiteral("\"Раздел\",\"Участки\",\"2\",\"1\",\"1\",\"1\",\"1\"")));

    // A new document has no marks of the one before.
    w().Toolbar1_ButtonClick(QStringLiteral("New"));
    printed.clear();
    PrintSectionsOf(w(), PrintTool::Word, true, printer);
    EXPECT_TRUE(printed.isEmpty());
}

// A version-02 document: the first column of "ТЛИзмененияТ" ("! Вид
// изменения") edits with its column's combo box, which every new or opened
// document replaces.
TEST_F(ModelWindow, NewOrOpenWhileACellComboIsOpen)
{
    ScriptedAsker asker;
    SaveAppSetting(DocTexts::kSettingsSection, DocTexts::kVersionKey, QStringLiteral("02"));
    w().Toolbar1_ButtonClick(QStringLiteral("New"));
    ASSERT_EQ(def.SchemaVersionCode, 2);
    const int changes = row(QStringLiteral("ТЛИзмененияТ"));
    ASSERT_GE(changes, 0);
    const int columnRow = def.Fields[size_t(changes)].TableFirstColumn;
    ASSERT_EQ(def.Columns[size_t(columnRow)].Caption, QStringLiteral("! Вид изменения"));
    w().TextFile->setText(QStringLiteral("Версия 2"));
    w().Toolbar1_ButtonClick(QStringLiteral("Save"));
    const QString saved = JoinPath(JoinPath(ProgramFolder(), DocumentsFolderName), QStringLiteral("Версия 2.grt"));

    const std::vector<std::function<void()>> resets{
        [&] { w().Toolbar1_ButtonClick(QStringLiteral("New")); },
        [&] { ASSERT_TRUE(w().services().openDocument(saved)); },
    };
    for (const auto& reset : resets) {
        w().SelectTab(w().lastTabOfKey(QStringLiteral("Титульный")), true);
        enterCell(changes, 1, 1);
        ASSERT_NE(w().CmT(columnRow), nullptr);
        ASSERT_TRUE(w().CmT(columnRow)->isVisible());
        DocumentModified = false;  // nothing to save first
        reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every command that puts the cell editors away or works on the grid.
        w().TS1->setCurrentIndex(1);
        w().TS1->setCurrentIndex(0);
        w().services().copySelection();
        w().services().paste(true);
        w().services().insertRow();
        w().services().deleteRow(false);
        // The new document's combo edits the cell.
        enterCell(changes, 1, 1);
        ASSERT_NE(w().CmT(columnRow), nullptr);
        EXPECT_TRUE(w().CmT(columnRow)->isVisible());
        w().services().hideCellEditors();
        EXPECT_FALSE(w().CmT(columnRow)->isVisible());
    }
}
