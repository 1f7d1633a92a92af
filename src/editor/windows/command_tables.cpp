/*
 * Holds the toolbar layouts, drop-down lists, click commands and shortcut keys of the main window
 * and of the settings and sub-record dialog as constant tables. Each table is a function-local
 * static built on first use and returned by reference, so the reference stays valid for the rest
 * of the program. A caller builds its toolbar from a button list and each button's item list, then
 * turns a clicked key into a command through the button or item map, and a key press through a
 * shortcut function with its shift state. Buttons and items use separate maps, so one key may run
 * different commands in each.
 */
#include "editor/windows/command_tables.h"

#include <QHash>

using Style = ToolbarButtonDef::Style;

// Listed in toolbar order as key, style, tooltip, hidden flag and pressed flag. Every separator
// here has an empty key, so keys are unique only among the other buttons. Seven buttons start
// hidden, and "keyPod" is the only one that starts pressed.
const std::vector<ToolbarButtonDef>& ToolbarButtons()
{
    // Built once, on the first call; later calls return the same vector.
    static const std::vector<ToolbarButtonDef> kButtons = {
        {"New", Style::Button, "Создать (Ctrl+N)", false, false},
        {"Open", Style::DropDown, "Открыть... (Ctrl+O)", false, false},
        {"Save", Style::DropDown, "Сохранить (Ctrl+S)", false, false},
        {"", Style::Separator, "", false, false},
        {"keyChange", Style::Button, "Изменить версию XML-схемы", true, false},
        {"keyV", Style::Button, "Выгрузить в XML...", false, false},
        {"keyEDS1", Style::DropDown, "Подписать все", true, false},
        {"keyZip", Style::Button, "Создать ZIP-архив...", false, false},
        {"keyMail", Style::Button, "Открыть окно обмена информацией с Росреестром", true, false},
        {"", Style::Separator, "", false, false},
        {"Print", Style::DropDown, "Печать текущего раздела (Ctrl+P)", false, false},
        {"keyView", Style::Button, "Просмотр графики (F5)", false, false},
        {"", Style::Separator, "", false, false},
        {"Copy", Style::Button, "Копировать (Ctrl+C)", false, false},
        {"Paste", Style::Button, "Вставить (Ctrl+V)", false, false},
        {"Undo", Style::Button, "Отменить (Ctrl+Z)", false, false},
        {"", Style::Separator, "", false, false},
        {"RAdd", Style::Button, "Добавить раздел", false, false},
        {"RDel", Style::Button, "Удалить раздел", false, false},
        {"", Style::Separator, "", false, false},
        {"RowAdd", Style::Button, "Вставить строку", false, false},
        {"RowDel", Style::Button, "Удалить строку", false, false},
        {"", Style::Separator, "", false, false},
        {"Calculate", Style::Button, "Рассчитать / заполнить (F9)", false, false},
        {"keyCopyFrom", Style::Button, "Копировать из другой вкладки...", true, false},
        {"keyCopyXML", Style::Button, "Копировать из...", true, false},
        {"keySim", Style::Button, "Вставить символ", false, false},
        {"keyRed", Style::Button, "Редактировать", true, false},
        {"", Style::Separator, "", false, false},
        {"keyParameters", Style::Button, "Настройки", false, false},
        {"keySendMail", Style::Button, "Письмо в техническую поддержку", false, false},
        {"Help", Style::Button, "Руководство пользователя (F1)", false, false},
        {"keyPod", Style::Check, "Вкл/выкл. панель информации", false, true},
        {"keyPortal", Style::Check, "Вкл/выкл. панель обмена информацией с Росреестром", true, false},
    };
    return kButtons;
}

// Captions of "-" are separators; their keys are empty or named, such as "sepImp" or "keyRWWW".
// Some item keys are also button keys: "Print" as a button runs PrintSection, but as an item
// MenuItemCommand maps it to PrintAllWord.
const std::vector<MenuItemDef>& ToolbarMenuItems(const QString& buttonKey)
{
    static const std::vector<MenuItemDef> kOpen = {
        {"Open", "Открыть...", false},
        {"OpenEdit", "Открыть редактор XML...", false},
        {"keyXCD", "Открыть XSD-схему", false},
        {"sepImp", "-", false},
        {"ImpToch", "Импорт координат...", false},
        {"ImpXML", "Импорт сведений из XML-файла...", false},
        {"ImpPom", "Импорт помещений...", true},
        {"ImpPic", "Вставить растр...", true},
        {"ImpMI", "Импорт координат из MapInfo", false},
        {"ImpPicMI", "Импорт изображения из MapInfo", false},
        {"SepMI", "-", false},
        {"InsPic", "Вставить растр из файла...", false},
        {"VstPic", "Вставить растр из раздела...", false},
        {"VstMP", "Вставить растр из плана (проекта, карты)... ", false},
    };
    static const std::vector<MenuItemDef> kSave = {
        {"Save", "Сохранить", false},
        {"SaveAs", "Сохранить как...", false},
        {"", "-", false},
        {"keyExp", "Экспортировать...", false},
        {"all_InXML", "Выгрузить в XML...", true},
        {"zav_InXML", "Выгрузить заявление в XML...", true},
        {"", "-", false},
        {"keyEDS", "Подписать файл...", false},
        {"keyREDS", "Проверить ЭЦП...", false},
        {"keyZip", "Создать ZIP-архив...", false},
    };
    static const std::vector<MenuItemDef> kSign = {
        {"keyEDSMP", "Подписать межевой план (XML)", false},
        {"keyEDSReq", "Подписать заявление (XML)", true},
        {"keyEDSApp", "Подписать приложенные файлы", false},
        {"keyRWWW", "-", false},
        {"keyEDSAct", "Подписать акт обследования (XML)...", true},
        {"keyEDSZipAct", "Подписать приложенные файлы акта обследования...", true},
        {"keyPGGG", "-", true},
        {"keyEDSAll", "Подписать все", false},
        {"keyQEQ", "-", false},
        {"keyEDSF", "Подписать файл...", false},
    };
    static const std::vector<MenuItemDef> kPrint = {
        {"PrintOne", "Печать текущего раздела в Word", false},
        {"Print", "Печать в Word...", false},
        {"wStick", "Соединить документы Word", false},
        {"", "-", false},
        {"PrintOneEx", "Печать текущего раздела в Excel", false},
        {"sepExc", "-", false},
        {"PrintOneOO", "Печать текущего раздела в Writer", false},
        {"PrintOO", "Печать в Writer...", false},
        {"wStickOO", "Соединить документы Writer", false},
        {"", "-", false},
        {"keyOpenTmp", "Открыть шаблон", false},
        {"keyPDF", "Преобразовать в формат pdf...", false},
    };
    // Static as well, so the empty list returned for any other button key also outlives the call.
    static const std::vector<MenuItemDef> kNone;
    // Keys compare exactly, case included; e.g. "open" gets the empty list.
    if (buttonKey == QLatin1String("Open")) return kOpen;
    if (buttonKey == QLatin1String("Save")) return kSave;
    if (buttonKey == QLatin1String("keyEDS1")) return kSign;
    if (buttonKey == QLatin1String("Print")) return kPrint;
    return kNone;
}

// Unknown keys, separators and buttons absent from the map, such as "keyView", "keyMail", "keyRed"
// and "keyPortal", give Command::None. A drop-down button's own click runs its main command; e.g.
// "keyEDS1" gives SignFiles.
Command ButtonCommand(const QString& key)
{
    static const QHash<QString, Command> kMap = {
        {QStringLiteral("New"), Command::NewDocument},
        {QStringLiteral("Open"), Command::OpenDocument},
        {QStringLiteral("Save"), Command::SaveDocument},
        {QStringLiteral("keyChange"), Command::ShowVersionMenu},
        {QStringLiteral("keyV"), Command::ExportXml},
        {QStringLiteral("keyEDS1"), Command::SignFiles},
        {QStringLiteral("keyZip"), Command::ZipArchive},
        {QStringLiteral("Print"), Command::PrintSection},
        {QStringLiteral("Copy"), Command::CopySelection},
        {QStringLiteral("Paste"), Command::PasteInto},
        {QStringLiteral("Undo"), Command::Undo},
        {QStringLiteral("RAdd"), Command::AddSection},
        {QStringLiteral("RDel"), Command::DeleteSection},
        {QStringLiteral("RowAdd"), Command::InsertRow},
        {QStringLiteral("RowDel"), Command::DeleteRow},
        {QStringLiteral("Calculate"), Command::Calculate},
        {QStringLiteral("keyCopyFrom"), Command::CopyFromInstance},
        {QStringLiteral("keyCopyXML"), Command::CopyFromDocument},
        {QStringLiteral("keySim"), Command::InsertSymbol},
        {QStringLiteral("keyParameters"), Command::Settings},
        {QStringLiteral("keySendMail"), Command::SupportLetter},
        {QStringLiteral("Help"), Command::UserManual},
        {QStringLiteral("keyPod"), Command::Relayout},
    };
    return kMap.value(key, Command::None);
}

// Both "keyEDS" and "keyEDSF" give SignKind0. Items not in the map, such as "ImpToch", "ImpPom",
// "PrintOneEx" and every separator key, give Command::None.
Command MenuItemCommand(const QString& key)
{
    static const QHash<QString, Command> kMap = {
        {QStringLiteral("Open"), Command::OpenDocument},
        {QStringLiteral("OpenEdit"), Command::OpenXmlEditor},
        {QStringLiteral("keyXCD"), Command::OpenSchema},
        {QStringLiteral("ImpXML"), Command::ImportCadastralXml},
        {QStringLiteral("Save"), Command::SaveDocument},
        {QStringLiteral("SaveAs"), Command::SaveAs},
        {QStringLiteral("all_InXML"), Command::ExportAllXml},
        {QStringLiteral("keyEDS"), Command::SignKind0},
        {QStringLiteral("keyREDS"), Command::CheckSignature},
        {QStringLiteral("keyZip"), Command::ZipArchive},
        {QStringLiteral("keyEDSMP"), Command::SignKind1},
        {QStringLiteral("keyEDSApp"), Command::SignKind3},
        {QStringLiteral("keyEDSAll"), Command::SignKind4},
        {QStringLiteral("keyEDSF"), Command::SignKind0},
        {QStringLiteral("PrintOne"), Command::PrintSection},
        {QStringLiteral("Print"), Command::PrintAllWord},
        {QStringLiteral("wStick"), Command::JoinWord},
        {QStringLiteral("PrintOneOO"), Command::PrintSectionWriter},
        {QStringLiteral("PrintOO"), Command::PrintAllWriter},
        {QStringLiteral("wStickOO"), Command::JoinWriter},
        {QStringLiteral("keyOpenTmp"), Command::OpenPrintTemplate},
        {QStringLiteral("keyPDF"), Command::ConvertPdf},
    };
    return kMap.value(key, Command::None);
}

// The shift state must equal one mask exactly, so combined states such as Ctrl+Shift (3) or any
// state with Alt fall through to an empty action, which runs nothing and leaves the key
// unconsumed.
ShortcutAction ShortcutFor(int key, int shift, bool inGrid)
{
    using namespace KeyCodes;
    // Builds an action that swallows the key before its command runs.
    auto consumed = [](Command c) { return ShortcutAction{c, true, false}; };
    if (shift == 0) {
        switch (key) {
        case F9: return consumed(Command::Calculate);
        case F1: return consumed(Command::UserManual);
        // F5 is swallowed but runs nothing, as the "keyView" button maps to no command either.
        case F5: return consumed(Command::None);
        // Delete in a grid is swallowed only if the deletion changed something; outside a grid
        // both Delete and Insert are left to the focused control.
        case Delete: return inGrid ? ShortcutAction{Command::DeleteRow, false, true} : ShortcutAction{};
        case Insert: return inGrid ? consumed(Command::InsertRow) : ShortcutAction{};
        default: return {};
        }
    }
    if (shift == kCtrlMask) {
        switch (key) {
        // Ctrl+Insert falls through to Ctrl+C and copies.
        case Insert:
        case C: return consumed(Command::CopySelection);
        // Ctrl+V replaces, while Shift+Insert and the Paste button run PasteInto.
        case V: return consumed(Command::PasteReplace);
        case P: return consumed(Command::PrintSection);
        case N: return consumed(Command::NewDocument);
        case O: return consumed(Command::OpenDocument);
        case S: return consumed(Command::SaveDocument);
        default: return {};
        }
    }
    // With Shift alone only Insert and F12 are handled.
    if (shift == kShiftMask) {
        switch (key) {
        case Insert: return consumed(Command::PasteInto);
        // Shift+F12 saves, the same as Ctrl+S.
        case F12: return consumed(Command::SaveDocument);
        default: return {};
        }
    }
    return {};
}

// The dialog's toolbar in the same format. Unlike the main table its separators carry keys
// ("keySepDecl", "RSep", "Sep23"), "keyPod" starts unpressed, and only "keySepDecl",
// "keyDeclarant" and "keyRed" start hidden.
const std::vector<ToolbarButtonDef>& DialogToolbarButtons()
{
    static const std::vector<ToolbarButtonDef> kButtons = {
        {"New", Style::Button, "Создать (Ctrl+N)", false, false},
        {"Open", Style::DropDown, "Открыть... (Ctrl+O)", false, false},
        {"Clear", Style::DropDown, "Очистить все поля", false, false},
        {"Save", Style::DropDown, "Сохранить (Ctrl+S)", false, false},
        {"SaveClose", Style::Button, "Сохранить и закрыть", false, false},
        {"keyV", Style::Button, "Выгрузить в XML...", false, false},
        {"keyZip", Style::Button, "Создать ZIP-архив", false, false},
        {"Print", Style::DropDown, "Печать текущего раздела (Ctrl+P)", false, false},
        {"keyView", Style::Button, "Просмотр графики (F5)", false, false},
        {"keySepDecl", Style::Separator, "", true, false},
        {"keyDeclarant", Style::Button, "Вид заявителя", true, false},
        {"Copy", Style::Button, "Копировать (Ctrl+C)", false, false},
        {"Paste", Style::Button, "Вставить (Ctrl+V)", false, false},
        {"Undo", Style::Button, "Отменить (Ctrl+Z)", false, false},
        {"RAdd", Style::Button, "Добавить раздел", false, false},
        {"RDel", Style::Button, "Удалить раздел", false, false},
        {"RSep", Style::Separator, "", false, false},
        {"RowAdd", Style::Button, "Вставить строку", false, false},
        {"RowDel", Style::Button, "Удалить строку", false, false},
        {"Sep23", Style::Separator, "", false, false},
        {"Calculate", Style::Button, "Рассчитать / заполнить (F9)", false, false},
        {"keyCopyFrom", Style::Button, "Копировать из другой вкладки", false, false},
        {"keyCopyXML", Style::Button, "Копировать из...", false, false},
        {"keySim", Style::Button, "Вставить символ", false, false},
        {"keyRed", Style::Button, "Редактировать", true, false},
        {"Help", Style::Button, "Руководство пользователя (F1)", false, false},
        {"keyPod", Style::Check, "Вкл/выкл. панель информации", false, false},
    };
    return kButtons;
}

const std::vector<MenuItemDef>& DialogToolbarMenuItems(const QString& buttonKey)
{
    // The Clear button's list; its keys exist only in the dialog tables.
    static const std::vector<MenuItemDef> kClear = {
        {"keyClear", "Очистить все поля", false},
        {"keyClearPrint", "Очистить поля для печатного документа", false},
        {"keyClearXML", "Очистить поля для XML-документа", false},
    };
    // The open, save and print items are those of the main window; none of
    // them has a command in the dialog.
    if (buttonKey == QLatin1String("Clear"))
        return kClear;
    // Every key other than "Clear", including "Open", "Save" and "Print", gets the main window's
    // list, and an unknown key its empty list.
    return ToolbarMenuItems(buttonKey);
}

// Here "New" means NewSubRecord, and "Clear" clicked as a button runs ClearAll. "Open", "Print",
// "keyV", "keyZip", "keyView", "keyCopyFrom" and the separators are absent and give
// DialogCommand::None.
DialogCommand DialogButtonCommand(const QString& key)
{
    static const QHash<QString, DialogCommand> kMap = {
        {QStringLiteral("keyDeclarant"), DialogCommand::DeclarantMenu},
        {QStringLiteral("keyCopyXML"), DialogCommand::CopyFromDocument},
        {QStringLiteral("Clear"), DialogCommand::ClearAll},
        {QStringLiteral("Undo"), DialogCommand::Undo},
        {QStringLiteral("Paste"), DialogCommand::PasteInto},
        {QStringLiteral("Copy"), DialogCommand::Copy},
        {QStringLiteral("keyPod"), DialogCommand::Relayout},
        {QStringLiteral("keyRed"), DialogCommand::Edit},
        {QStringLiteral("Help"), DialogCommand::UserManual},
        {QStringLiteral("RAdd"), DialogCommand::AddSection},
        {QStringLiteral("RDel"), DialogCommand::DeleteSection},
        {QStringLiteral("Calculate"), DialogCommand::Calculate},
        {QStringLiteral("RowDel"), DialogCommand::DeleteRows},
        {QStringLiteral("RowAdd"), DialogCommand::InsertRows},
        {QStringLiteral("New"), DialogCommand::NewSubRecord},
        {QStringLiteral("Save"), DialogCommand::Save},
        {QStringLiteral("SaveClose"), DialogCommand::SaveAndClose},
        {QStringLiteral("keySim"), DialogCommand::InsertSymbol},
    };
    return kMap.value(key, DialogCommand::None);
}

// Only the three Clear items are mapped; "keyClear" runs the same ClearAll as the button itself.
DialogCommand DialogMenuItemCommand(const QString& key)
{
    if (key == QLatin1String("keyClear"))
        return DialogCommand::ClearAll;
    if (key == QLatin1String("keyClearPrint"))
        return DialogCommand::ClearPrint;
    if (key == QLatin1String("keyClearXML"))
        return DialogCommand::ClearXml;
    return DialogCommand::None;
}

// Follows ShortcutFor with the dialog's commands: the exact shift state picks the case, Escape
// closes the dialog, and Ctrl+P, Ctrl+N, Ctrl+O and F5 are not handled, so those keys pass on
// unconsumed.
DialogShortcut DialogShortcutFor(int key, int shift, bool inGrid, bool settingsMode)
{
    using namespace KeyCodes;
    auto consumed = [](DialogCommand c) { return DialogShortcut{c, true, false}; };
    // Escape works only with no shift state set.
    if (shift == 0) {
        switch (key) {
        case kKeyEscape: return consumed(DialogCommand::Close);
        // In settings mode F9 returns an empty action: nothing runs and the key is not consumed.
        case F9: return settingsMode ? DialogShortcut{} : consumed(DialogCommand::Calculate);
        case F1: return consumed(DialogCommand::UserManual);
        // As in the main window, Delete in a grid is consumed only on success.
        case Delete: return inGrid ? DialogShortcut{DialogCommand::DeleteRows, false, true} : DialogShortcut{};
        case Insert: return inGrid ? consumed(DialogCommand::InsertRows) : DialogShortcut{};
        default: return {};
        }
    }
    if (shift == kCtrlMask) {
        switch (key) {
        case Insert:
        case C: return consumed(DialogCommand::Copy);
        case V: return consumed(DialogCommand::PasteReplace);
        // Ctrl+S and Shift+F12 both save.
        case S: return consumed(DialogCommand::Save);
        default: return {};
        }
    }
    if (shift == kShiftMask) {
        switch (key) {
        case Insert: return consumed(DialogCommand::PasteInto);
        case F12: return consumed(DialogCommand::Save);
        default: return {};
        }
    }
    return {};
}
