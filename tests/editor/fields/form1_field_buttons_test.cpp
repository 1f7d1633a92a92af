/*
 * Presses field buttons and runs the edit command in a shown Form1 whose field editing is
 * connected through ConnectFieldEditing. The address editor, file, colour and font dialogs and the
 * settings opener are replaced by hooks or answered while modal. Each test checks what reaches the
 * dialog and what comes back into the fields, DocumentModified and the status bar. The fixture
 * resets the shared state in SetUp because Form1 and the editing code read and write it.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "definition/document_definition.h"
#include "dialogs/picker_dialogs.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/edit_command.h"
#include "editor/fields/form1_field_editing.h"
#include "editor/fields/texts.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"

namespace {

// The main window with its field editing and the address editor answered
// from a script.
struct ButtonWindow : ::testing::Test {
    void SetUp() override
    {
        // The shared state would otherwise carry sections, the modified flag and edit elements
        // over from an earlier test.
        SectionInstances.clear();
        DocumentModified = false;
        EditSourceElement = EditTargetElement = -1;
        // Records every request. The answer is whatever the test last put in addressAnswer, so
        // every press sees the current value.
        AddressEditorDialog() = [this](const AddressDialogRequest& r) {
            requests.push_back(r);
            return addressAnswer;
        };
    }
    void load()
    {
        // Field editing must be connected before Form_Load, and the window must be shown before
        // sections are added, so that the controls exist and can take focus.
        window = std::make_unique<Form1>(def, services);
        editing = ConnectFieldEditing(*window);
        window->resize(1200, 900);
        window->Form_Load();
        window->show();
        // The optional sections whose fields the tests press.
        window->ДобавитьРаздел("Юрлицо", true);
        window->ДобавитьРаздел("ОрганВласти", true);
        QApplication::processEvents();
    }
    int row(const QString& key) { return def.НомерЗакладки(key); }
    QString text(const QString& key) { return editing->fieldText(row(key)); }
    void setText(const QString& key, const QString& value)
    {
        // Column 0 holds the field's input control; fields whose control is not a line edit are
        // skipped.
        if (auto* e = qobject_cast<QLineEdit*>(window->Элемент(row(key), 0).control))
            e->setText(value);
    }
    // Shows the field's tab and clicks its button; `answer` runs once the
    // dialog the button opens is up.
    void press(const QString& key, const std::function<void()>& answer = {})
    {
        // A button on a hidden tab cannot be clicked, so the tab holding the field's section is
        // selected first.
        window->SelectTab(window->lastTabOfKey(def.Fields[size_t(row(key))].SectionKey), true);
        QApplication::processEvents();
        // Column 3 holds the field's button.
        auto* button = qobject_cast<QPushButton*>(window->Элемент(row(key), 3).control);
        ASSERT_NE(button, nullptr) << key.toStdString();
        ASSERT_TRUE(button->isEnabled()) << key.toStdString();
        // The click may start a modal dialog that blocks. A zero-delay timer runs `answer` from
        // inside that dialog's event loop.
        if (answer)
            QTimer::singleShot(0, answer);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    DocumentDefinition def;
    Form1Services services;
    std::unique_ptr<Form1> window;
    Form1FieldEditing* editing = nullptr;
    AddressDialogOutcome addressAnswer;  // cancelled unless a test says otherwise
    std::vector<AddressDialogRequest> requests;
};

}  // namespace

TEST_F(ButtonWindow, AddressButtonWritesTheValueAndTheReadableAddress)
{
    load();
    setText("ПутьККладр", "/data/kladr.sqlite");
    setText("ЮЛАдресЮЛXML", "<Location>old</Location>");
    setText("ЮЛАдресЮЛ", "старый");
    DocumentModified = false;

    // addressAnswer is still default, so the dialog is cancelled and nothing may change.
    press("ЮЛАдресЮЛXML");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].input, "<Location>old</Location>");
    // Mode 1 comes from the field's tAddressInpFull dictionary, and the KLADR path is read from
    // the ПутьККладр field.
    EXPECT_EQ(requests[0].mode, 1) << "tAddressInpFull";
    EXPECT_EQ(requests[0].kladrPathSetting, "/data/kladr.sqlite");
    EXPECT_EQ(requests[0].parent, window.get());
    EXPECT_EQ(text("ЮЛАдресЮЛ"), "старый");
    EXPECT_FALSE(DocumentModified);
    // The button sets the edit elements only for the duration of the edit and restores them to -1
    // afterwards.
    EXPECT_EQ(EditSourceElement, -1);
    EXPECT_EQ(EditTargetElement, -1);

    addressAnswer = {true, "<Location>new</Location>", "  г. Москва, ул. Тверская, д. 1, ", ""};
    press("ЮЛАдресЮЛXML");
    EXPECT_EQ(text("ЮЛАдресЮЛXML"), "<Location>new</Location>");
    // The readable text loses its surrounding spaces and the trailing comma before it is written
    // to the display field.
    EXPECT_EQ(text("ЮЛАдресЮЛ"), "г. Москва, ул. Тверская, д. 1");
    EXPECT_TRUE(DocumentModified);
    EXPECT_EQ(EditSourceElement, -1);

    addressAnswer = {true, "<Location/>", "", ""};
    press("ЮЛАдресЮЛXML");
    EXPECT_EQ(text("ЮЛАдресЮЛ"), "") << "an empty address empties the display field";
}

TEST_F(ButtonWindow, EditCommandModeAndRefusal)
{
    load();
    const int zone = row("ЮЛАдресЮЛXML");
    // LocationZon selects mode 2. The change is made in def after load, and the edit command reads
    // it from there.
    def.Fields[size_t(zone)].Dictionary = "LocationZon";
    ScriptedAsker asker;
    struct Case {
        int source, target;
        bool opens;
        int mode;
    };
    // The dialog opens only with both elements set and an Исправить source; any other case shows
    // the NotEditable warning instead.
    const Case cases[] = {
        {zone, zone + 1, true, 2},
        {zone, -1, false, 0},
        {-1, zone + 1, false, 0},
        {row("ЮЛАдресЮЛ"), zone + 1, false, 0},  // not an Исправить field
    };
    for (const Case& c : cases) {
        requests.clear();
        asker.texts.clear();
        EditSourceElement = c.source;
        EditTargetElement = c.target;
        // The mode chosen for the dialog is also left in DialogValue.
        editing->Редактирование(false, false);
        EXPECT_EQ(requests.size(), c.opens ? 1u : 0u) << c.source << "," << c.target;
        if (c.opens) {
            EXPECT_EQ(requests[0].mode, c.mode);
            EXPECT_EQ(DialogValue, c.mode);
            EXPECT_TRUE(asker.texts.isEmpty());
        } else {
            EXPECT_EQ(asker.texts, QStringList{FieldButtonTexts::NotEditable});
            EXPECT_EQ(asker.styles.value(0), Msg::Exclamation);
        }
    }

    // A copy edits the copy-list record the user picked, not the field.
    CopyList.assign(2, CopyListRecord{});
    CopyList[1].XmlText = "<Location>copied</Location>";
    DialogValue = 1;
    requests.clear();
    EditSourceElement = zone;
    EditTargetElement = zone + 1;
    // DialogValue 1 and a copy-mode call take the input from CopyList[1] instead of from the
    // field.
    editing->Редактирование(true, false);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].input, "<Location>copied</Location>");
    CopyList.clear();
}

TEST_F(ButtonWindow, ParametersCommandGoesThroughTheEditCommand)
{
    int opened = 0;
    // The settings opener is a service hook, so each toolbar click is counted without opening a
    // dialog.
    services.openSettings = [&opened] { ++opened; };
    load();
    window->Toolbar1_ButtonClick("keyParameters");
    window->Toolbar1_ButtonClick("keyParameters");
    EXPECT_EQ(opened, 2) << "a new settings dialog every time";
}

TEST_F(ButtonWindow, TemplateButtonStoresAFileOfTheTemplatesFolderByName)
{
    const QString templates = JoinPath(ProgramFolder(), TemplatesFolderName);
    QDir().mkpath(templates);
    OpenFileDialogRunner() = [&templates](const OpenFileRequest&) -> std::optional<QString> {
        return templates + "/Юрлицо.ott";
    };
    load();
    DocumentModified = false;
    press("ШБЮрлицо");
    // The chosen file lies in the program's templates folder, so only its name is stored.
    EXPECT_EQ(text("ШБЮрлицо"), "Юрлицо.ott");
    EXPECT_EQ(window->statusText(), FieldButtonTexts::TemplateChosen + "Юрлицо.ott");
    EXPECT_TRUE(DocumentModified);
}

TEST_F(ButtonWindow, ColourAndFontButtons)
{
    load();
    // The program's tables have no colour or font field: two template fields
    // (text box and button alike) stand in for them.
    def.Fields[size_t(row("ШБЮрлицо"))].Kind = "Цвет";
    def.Fields[size_t(row("ШБОрганВласти"))].Kind = "Шрифт";
    std::optional<QColor> colour = QColor(255, 0, 0);
    ColourDialogRunner() = [&colour] { return colour; };

    press("ШБЮрлицо");
    // Red (255, 0, 0) is stored as 255, because red is the low byte.
    EXPECT_EQ(text("ШБЮрлицо"), "255");
    // A cancelled colour dialog leaves the field unchanged and reports ColourNotChosen.
    colour = std::nullopt;
    press("ШБЮрлицо");
    EXPECT_EQ(text("ШБЮрлицо"), "255");
    EXPECT_EQ(window->statusText(), FieldButtonTexts::ColourNotChosen);

    setText("ШБОрганВласти", "Courier");
    // The font dialog is modal, so it is found as the active modal widget and closed from the
    // queued answer.
    press("ШБОрганВласти", [] {
        auto* dialog = dynamic_cast<frmFont*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->CancelButton_Click();
    });
    EXPECT_EQ(text("ШБОрганВласти"), "Courier");

    QString picked;
    // The last font in the list is picked, and its text must become the field's value.
    press("ШБОрганВласти", [&picked] {
        auto* dialog = dynamic_cast<frmFont*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_GT(dialog->List1->count(), 0);
        dialog->List1->setCurrentRow(dialog->List1->count() - 1);
        picked = dialog->List1->currentItem()->text();
        dialog->OKButton_Click();
    });
    EXPECT_FALSE(picked.isEmpty());
    EXPECT_EQ(text("ШБОрганВласти"), picked);
}

TEST_F(ButtonWindow, BrowseButtonsGoToTheirChoosers)
{
    load();
    int folderElement = -2;
    // The folder hook receives the field's current text and its element, which here is the field's
    // row.
    editing->chooseFolder = [&folderElement](const QString& current, int element) {
        folderElement = element;
        return current + "/chosen";
    };
    editing->chooseImageFile = [](const QString&) { return QStringLiteral("/scans/page.pdf"); };
    setText("МППутьФайлМП", "/docs");
    press("МППутьФайлМП");
    EXPECT_EQ(text("МППутьФайлМП"), "/docs/chosen");
    EXPECT_EQ(folderElement, row("МППутьФайлМП"));

    press("ДокументИзоТ");
    EXPECT_EQ(text("ДокументИзоТ"), "/scans/page.pdf");

    const QString xml = JoinPath(ProgramFolder(), "out.xml");
    // The XML file is created on disk before the dialog hook returns its path.
    QFile(xml).open(QIODevice::WriteOnly);
    OpenFileDialogRunner() = [&xml](const OpenFileRequest&) -> std::optional<QString> { return xml; };
    press("XMLПутьКФайлу");
    EXPECT_EQ(text("XMLПутьКФайлу"), xml);
}

TEST_F(ButtonWindow, OlderDocumentsEditThePlainAddressOfAFixedPair)
{
    // Changing the version reloads the definition and creates a bare document through this hook.
    // Returning true reports that it worked.
    services.openVersionTemplate = [this](int version) {
        def.SchemaVersionCode = short(version);
        window->ИзменитьВерсиюXML();
        window->CreateBareDocument();
        return true;
    };
    load();
    {
        // The asker answers Yes and then Cancel to the version change's questions, and goes out of
        // scope before the fields are edited.
        ScriptedAsker asker({Msg::Yes, Msg::Cancel});
        window->ChangeXmlVersion(2);
    }
    ASSERT_EQ(def.SchemaVersionCode, 2);
    // In version 2 the value is a plain text of 16 parts joined by apostrophes, not XML.
    const QString plain = "1'2'3'4'5'6'7'8'9'10'11'12'13'14'15'16";
    setText("ЗУАдресНовоеXML", plain);
    addressAnswer = {true, "a'b'c'd'e'f'g'h'i'j'k'l'm'n'o'p", "обл. Тверская, г. Тверь, ", ""};
    press("ЗУАдресНовоеXML");
    ASSERT_EQ(requests.size(), 1u);
    // The fixed pair route opens the dialog in mode 0 and writes the trimmed readable address into
    // ЗУАдресНовое.
    EXPECT_EQ(requests[0].mode, 0);
    EXPECT_EQ(requests[0].input, plain);
    EXPECT_EQ(text("ЗУАдресНовоеXML"), "a'b'c'd'e'f'g'h'i'j'k'l'm'n'o'p");
    EXPECT_EQ(text("ЗУАдресНовое"), "обл. Тверская, г. Тверь");
}
