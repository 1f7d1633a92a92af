#pragma once
#include <QString>

#include <vector>

// The main window's toolbar buttons, their drop-down items and the shortcut
// keys, as tables. Pure: Form1 builds its toolbar from them and dispatches
// clicks and keys through them.

struct ToolbarButtonDef {
    enum class Style { Button, DropDown, Separator, Check };
    const char* key;  // empty for a separator
    Style style;
    const char* tooltip;
    bool hidden;
    bool pressed;
};
const std::vector<ToolbarButtonDef>& ToolbarButtons();

struct MenuItemDef {
    const char* key;  // may be empty (a separator without key)
    const char* caption;
    bool hidden;
};
// The drop-down items of a button ("Open", "Save", "keyEDS1", "Print"), in order.
const std::vector<MenuItemDef>& ToolbarMenuItems(const QString& buttonKey);

// Commands that buttons, items and keys run.
enum class Command {
    None,
    NewDocument, OpenDocument, SaveDocument, ShowVersionMenu, ExportXml, SignFiles, ZipArchive,
    PrintSection, CopySelection, PasteInto, PasteReplace, Undo, AddSection, DeleteSection,
    InsertRow, DeleteRow, Calculate, CopyFromInstance, CopyFromDocument, InsertSymbol, Settings,
    SupportLetter, UserManual, Relayout,
    // drop-down items
    OpenXmlEditor, OpenSchema, ImportCadastralXml, SaveAs, ExportAllXml, SignKind0, SignKind1, SignKind3,
    SignKind4, CheckSignature, PrintAllWord, JoinWord, PrintSectionWriter, PrintAllWriter, JoinWriter,
    OpenPrintTemplate, ConvertPdf,
};
Command ButtonCommand(const QString& key);
Command MenuItemCommand(const QString& key);

// Shift states as the key handler receives them.
inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;
// Key codes of the keys the handler knows.
namespace KeyCodes {
inline constexpr int Insert = 45, Delete = 46, C = 67, N = 78, O = 79, P = 80, S = 83, V = 86;
inline constexpr int F1 = 112, F5 = 116, F9 = 120, F12 = 123;
}  // namespace KeyCodes

struct ShortcutAction {
    Command command = Command::None;
    bool consume = false;            // the key is consumed before the command runs
    bool consumeOnSuccess = false;   // consumed after the command, only when it changed something
};
// `inGrid`: the active control is a grid or one of its floating cell editors.
ShortcutAction ShortcutFor(int keyCode, int shift, bool inGrid);

// --- the settings and sub-record dialog (frmMDMulti)

const std::vector<ToolbarButtonDef>& DialogToolbarButtons();
// Drop-down items of the dialog's buttons ("Open", "Clear", "Save", "Print").
const std::vector<MenuItemDef>& DialogToolbarMenuItems(const QString& buttonKey);

enum class DialogCommand {
    None,
    Close, NewSubRecord, ClearAll, ClearPrint, ClearXml, Save, SaveAndClose, DeclarantMenu, Copy, PasteInto,
    PasteReplace, Undo, AddSection, DeleteSection, InsertRows, DeleteRows, Calculate, CopyFromDocument,
    InsertSymbol, Edit, UserManual, Relayout,
};
DialogCommand DialogButtonCommand(const QString& key);
DialogCommand DialogMenuItemCommand(const QString& key);

inline constexpr int kKeyEscape = 27;
struct DialogShortcut {
    DialogCommand command = DialogCommand::None;
    bool consume = false;
    bool consumeOnSuccess = false;
};
// The dialog's keys; F9 computes only in sub-record mode.
DialogShortcut DialogShortcutFor(int keyCode, int shift, bool inGrid, bool settingsMode);
