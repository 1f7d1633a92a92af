/*
 * Tests the rules behind a field's button, using the program's own definition tables where the
 * rules depend on them. MainFieldButtonAction chooses an action from the field's kind, mode and
 * key and from the schema version. DisplayFieldRow and PlanAddressButton decide where an address
 * edit writes its value and its readable text. ColourFieldText and TemplateFilterLine turn choices
 * into stored field text. The TemplateChooser fixture replaces the open-file dialog with a
 * scripted answer, so that ChooseTemplateFile can be followed through the stored settings, the
 * remembered folder and the status messages.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include <QDir>

#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "definition/definition_types.h"
#include "definition/document_definition.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/field_buttons.h"
#include "editor/fields/texts.h"
#include "platform/app_settings.h"

namespace {

// Builds a bare definition row; fields that are not given stay empty, so the builder's defaults
// decide every case where they are absent.
FieldDefinition Field(const QString& key, const QString& kind, const QString& mode = {},
                      const QString& dictionary = {})
{
    FieldDefinition f;
    f.FieldKey = key;
    f.Kind = kind;
    f.Mode = mode;
    f.Dictionary = dictionary;
    return f;
}

using A = FieldButtonAction;

}  // namespace

TEST(FieldButtons, ActionByKindModeAndVersion)
{
    struct Case {
        const char* key;
        const char* kind;
        const char* mode;
        int version;
        A action;
    };
    // For Обзор the mode picks the chooser: "111" gives the image chooser from version 3 on, "12"
    // gives a file chooser that the key decides, and "5" gives a folder. Any other mode, including
    // an empty or non-numeric one, falls back to Template.
    const Case cases[] = {
        {"ДокументИзоТ", "Обзор", "111", 5, A::ImageFile},
        {"ДокументИзоТ", "Обзор", "111", 3, A::ImageFile},
        {"ДокументИзоТ", "Обзор", "111", 2, A::Template},  // no image chooser before version 3
        {"ПутьККладр", "Обзор", "12", 5, A::KladrFile},
        {"XMLПутьКФайлу", "Обзор", "12", 5, A::XmlFile},
        {"МППутьПлана", "Обзор", "5", 2, A::Folder},
        {"ШБТитульный", "Обзор", "", 5, A::Template},
        {"ШБТитульный", "Обзор", "", 2, A::Template},
        {"Странный", "Обзор", "abc", 5, A::Template},
        {"ЮЛАдресЮЛXML", "Исправить", "", 2, A::EditValue},
        {"Шрифт1", "Шрифт", "", 5, A::Font},
        {"Цвет1", "Цвет", "", 5, A::Colour},
        {"ОКАТО", "ИсправитьОКАТО", "", 5, A::None},
        {"Выбор1", "Выбор", "", 5, A::None},
        {"Текст1", "Текст", "5", 5, A::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainFieldButtonAction(Field(c.key, c.kind, c.mode), c.version), c.action) << c.key << " " << c.mode;
}

TEST(FieldButtons, DisplayFieldFollowsTheEditField)
{
    // The display row is the first later Текст row with mode "1" whose dictionary names the edit
    // field's key. A matching row before the edit field does not count.
    const std::vector<FieldDefinition> fields = {
        Field("АдресПередXML", "Текст", "", "АдресXML"),  // before the edit field: not its display
        Field("АдресXML", "Исправить", "", "tAddressInpFull"),
        Field("Другое", "Текст"),
        Field("Адрес", "Текст", "1", "АдресXML"),
        Field("АдресЕще", "Текст", "1", "АдресXML"),
        Field("ОдинокийXML", "Исправить", "", "Location"),
    };
    // Row 1 is matched by rows 3 and 4; the first one after it wins. Row 5 has nothing after it,
    // and rows 6 and -1 lie outside the table.
    EXPECT_EQ(DisplayFieldRow(fields, 1), 3);
    EXPECT_EQ(DisplayFieldRow(fields, 5), -1);
    EXPECT_EQ(DisplayFieldRow(fields, 6), -1);
    EXPECT_EQ(DisplayFieldRow(fields, -1), -1);

    // The program's own tables: from version 3 on each address field is
    // followed by its display field; in version 2 the fixed pairs serve.
    DocumentDefinition def;
    // The schema version only takes effect through ApplySchemaVersion, so each change of
    // SchemaVersionCode is followed by that call.
    def.BuildDocumentDefinition();
    def.SchemaVersionCode = 5;
    def.ApplySchemaVersion();
    const auto rowOf = [&def](const QString& key) { return def.НомерЗакладки(key); };
    const int xml = rowOf("ЮЛАдресЮЛXML");
    ASSERT_GE(xml, 0);
    EXPECT_EQ(DisplayFieldRow(def.Fields, xml), rowOf("ЮЛАдресЮЛ"));
    def.SchemaVersionCode = 2;
    def.ApplySchemaVersion();
    // In version 2 the pair table is used even though the program's table has a display row for
    // this field.
    const AddressButtonPlan plan = PlanAddressButton(def.Fields, rowOf("ЗУАдресНовоеXML"), 1, 2, rowOf);
    EXPECT_EQ(plan.route, AddressButtonPlan::Route::PairedFields);
    EXPECT_EQ(plan.textElement, rowOf("ЗУАдресНовое"));
    EXPECT_GE(plan.textElement, 0);
}

TEST(FieldButtons, AddressButtonRoutes)
{
    const std::vector<FieldDefinition> fields = {
        Field("ЗУАдресНовоеXML", "Исправить", "", "tAddressInpFull"),
        Field("ЗУАдресНовое", "Текст", "1", "ЗУАдресНовоеXML"),
        Field("ЗУАдресСтароеXML", "Исправить"),  // no display row: the pair table
        Field("ЗУАдресСтарое", "Текст"),
        Field("БезПарыXML", "Исправить"),
        Field("НАдресНовоеXML", "Исправить"),  // its text field is not in this table
    };
    // Gives -1 for a key that is not in the table, which is how PlanAddressButton learns that a
    // paired text field is missing.
    const auto rowOf = [&fields](const QString& key) {
        for (size_t r = 0; r < fields.size(); ++r)
            if (fields[r].FieldKey == key)
                return int(r);
        return -1;
    };
    using R = AddressButtonPlan::Route;
    struct Case {
        int element, instance, version;
        R route;
        int value, text;
    };
    // Element numbers carry the instance: element = (instance − 1) × 1000 + row. So 1000 with
    // instance 2 is row 0, and its text goes to 1001. Likewise 2002 with instance 3 is row 2,
    // which has no display row, so the pair table sends its text to row 3 as 2003.
    const Case cases[] = {
        {0, 1, 5, R::EditCommand, 0, 1},
        {1000, 2, 5, R::EditCommand, 1000, 1001},
        {0, 0, 3, R::EditCommand, 0, 1},  // instance 0 counts as 1
        {0, 1, 2, R::PairedFields, 0, 1},
        {2002, 3, 5, R::PairedFields, 2002, 2003},
        {4, 1, 5, R::Nothing, -1, -1},
        {5, 1, 2, R::Nothing, -1, -1},
        {7, 1, 5, R::Nothing, -1, -1},  // beyond the table
    };
    for (const Case& c : cases) {
        const AddressButtonPlan plan = PlanAddressButton(fields, c.element, c.instance, c.version, rowOf);
        EXPECT_EQ(plan.route, c.route) << c.element << " v" << c.version;
        EXPECT_EQ(plan.valueElement, c.value) << c.element;
        EXPECT_EQ(plan.textElement, c.text) << c.element;
    }
    // An XML key with a pair entry yields its text key; a key with no entry yields nullopt.
    EXPECT_EQ(AddressPairTextKey("ИДАдресФЛДовXML"), QString("ИДАдресФЛДов"));
    EXPECT_EQ(AddressPairTextKey("ИДАдресФЛ"), std::nullopt);
}

TEST(FieldButtons, ColourValueHasRedInTheLowByte)
{
    // The value is r + g × 256 + b × 65536; for example, pure green (0, 255, 0) gives 255 × 256 =
    // 65280.
    EXPECT_EQ(ColourFieldText(255, 0, 0), "255");
    EXPECT_EQ(ColourFieldText(0, 255, 0), "65280");
    EXPECT_EQ(ColourFieldText(0, 0, 255), "16711680");
    EXPECT_EQ(ColourFieldText(255, 255, 255), "16777215");
}

TEST(FieldButtons, TemplateFilterLine)
{
    struct Case {
        const char* text;
        const char* stored;
        int line;
    };
    const Case cases[] = {
        {"отчет.xlt", "3", 2}, {"C:\\Шаблоны\\А.DOT", "4", 1}, {"а.Ott", "", 3},
        {"", "3", 3},          {"", "7", 1},                   {"", "", 0},
        {"а.doc", "4", 4},     {"без расширения", "2", 2},     {"", "x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemplateFilterLine(c.text, c.stored), c.line) << c.text << " " << c.stored;
}

namespace {

// The template chooser with its open-file dialog answered.
struct TemplateChooser : ::testing::Test {
    void SetUp() override
    {
        // With no remembered template folder, the dialog must open in the program's templates
        // folder, which the first test checks.
        sTmpPath.clear();
        templates = JoinPath(ProgramFolder(), TemplatesFolderName);
        QDir().mkpath(templates);
        QDir().mkpath(JoinPath(ProgramFolder(), "elsewhere"));
        // Records each request and reports closingLine as the filter line the dialog closed on,
        // but only when the request asks for it.
        OpenFileDialogRunner() = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            if (r.closingFilterIndex)
                *r.closingFilterIndex = closingLine;
            return answer;
        };
    }
    std::optional<QString> choose(const QString& text)
    {
        // The statuses are cleared, so statuses.last() always shows the message from this call.
        statuses.clear();
        return ChooseTemplateFile(text, [this](const QString& s) { statuses << s; });
    }

    QString templates;
    std::optional<QString> answer;
    int closingLine = 0;
    std::vector<OpenFileRequest> asked;
    QStringList statuses;
};

}  // namespace

TEST_F(TemplateChooser, AFileInTheProgramTemplatesFolderIsStoredByName)
{
    // The stored line is one-based and the dialog's filterIndex is zero-based: the stored "3"
    // opens the dialog on index 2.
    SaveAppSetting(SettingsSection::User, SettingsKey::TmpExt, "3");
    answer = templates + "/Бланк.dot";
    closingLine = 0;
    EXPECT_EQ(choose(""), QString("Бланк.dot"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].filterIndex, 2) << "the stored line";
    EXPECT_EQ(asked[0].folder, templates) << "no remembered folder: the program's templates";
    EXPECT_EQ(asked[0].filters.size(), 4);
    // The dialog closed on index 0, so "1" is stored. A file inside the templates folder is
    // returned by its name alone, and its folder becomes sTmpPath.
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::TmpExt), "1") << "the line the dialog closed on";
    EXPECT_EQ(statuses.last(), FieldButtonTexts::TemplateChosen + "Бланк.dot");
    EXPECT_EQ(sTmpPath, templates);

    // The same name chosen elsewhere keeps its path; the chooser opens where
    // the last template was taken from, on the line of the field's extension.
    const QString other = JoinPath(ProgramFolder(), "elsewhere/Бланк.xlt");
    answer = other;
    closingLine = 1;
    EXPECT_EQ(choose("Бланк.xlt"), other);
    EXPECT_EQ(asked[1].filterIndex, 1);
    EXPECT_EQ(asked[1].folder, templates);
    EXPECT_EQ(sTmpPath, JoinPath(ProgramFolder(), "elsewhere"));
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::TmpExt), "2");
}

TEST_F(TemplateChooser, CancelAndOtherExtensionsLeaveTheField)
{
    SaveAppSetting(SettingsSection::User, SettingsKey::TmpExt, "2");
    answer = std::nullopt;
    EXPECT_EQ(choose("а.ott"), std::nullopt);
    EXPECT_EQ(statuses.last(), FieldButtonTexts::TemplateNotChosen);

    // The asker answers in order: No to the first extension question and Yes to the second.
    ScriptedAsker asker({Msg::No, Msg::Yes});
    answer = templates + "/Письмо.doc";
    closingLine = 3;
    EXPECT_EQ(choose(""), std::nullopt);
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts[0], FieldButtonTexts::TemplateExtensionQuestion);
    EXPECT_EQ(asker.styles[0], Msg::YesNo | Msg::Exclamation | Msg::DefaultButton2);
    EXPECT_EQ(statuses.last(), FieldButtonTexts::TemplateNotChosen);
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::TmpExt), "2") << "nothing stored when declined";

    EXPECT_EQ(choose(""), QString("Письмо.doc")) << "taken after Yes";
    // Closing on index 3 stores "4" only once the other extension is accepted.
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::TmpExt), "4");
}
