/*
 * Checks the static command tables of the main window and its dialog. For a key with a modifier
 * mask, the tables give the command, and whether the key is consumed at once or only when the
 * command succeeds. They also list the toolbar buttons with their hidden and pressed flags, the
 * drop-down items of each button, and the command each button or menu item maps to. ExpectKey
 * compares any table result that has command, consume and consumeOnSuccess fields with any case
 * that has command, consume and onSuccess, so one helper serves both key tables.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "editor/windows/command_tables.h"

using namespace KeyCodes;

namespace {
// inGrid is whether the focus is in a grid. Delete and Insert give row commands only there;
// elsewhere they give no command and are not consumed.
struct KeyCase { int key; int shift; bool inGrid; Command command; bool consume; bool onSuccess; };
// Modifiers must match exactly. Ctrl+Shift+S, Alt+F9 and F12 without Shift give no command and
// pass on, while plain F5 is consumed with no command.
const KeyCase kKeyCases[] = {
    {F9, 0, false, Command::Calculate, true, false},
    {F1, 0, false, Command::UserManual, true, false},
    {F5, 0, false, Command::None, true, false},                 // swallowed
    {Delete, 0, false, Command::None, false, false},            // passes to a text field
    {Delete, 0, true, Command::DeleteRow, false, true},          // consumed only when rows changed
    {Insert, 0, false, Command::None, false, false},
    {Insert, 0, true, Command::InsertRow, true, false},
    {Insert, kCtrlMask, false, Command::CopySelection, true, false},
    {C, kCtrlMask, false, Command::CopySelection, true, false},
    {V, kCtrlMask, false, Command::PasteReplace, true, false},
    {Insert, kShiftMask, false, Command::PasteInto, true, false},
    {P, kCtrlMask, false, Command::PrintSection, true, false},
    {N, kCtrlMask, false, Command::NewDocument, true, false},
    {O, kCtrlMask, false, Command::OpenDocument, true, false},
    {S, kCtrlMask, false, Command::SaveDocument, true, false},
    {F12, kShiftMask, false, Command::SaveDocument, true, false},
    {S, kCtrlMask | kShiftMask, false, Command::None, false, false},
    {F9, kAltMask, false, Command::None, false, false},
    {F12, 0, false, Command::None, false, false},
};
// One key's expected outcome against what a key table gave.
template <typename Action, typename Case>
void ExpectKey(const Action& a, const Case& c)
{
    // The key and mask are streamed with each failure because the three checks share one case.
    EXPECT_EQ(a.command, c.command) << c.key << "/" << c.shift;
    EXPECT_EQ(a.consume, c.consume) << c.key << "/" << c.shift;
    EXPECT_EQ(a.consumeOnSuccess, c.onSuccess) << c.key << "/" << c.shift;
}
}  // namespace

TEST(CommandTables, ShortcutKeys)
{
    for (const auto& c : kKeyCases)
        ExpectKey(ShortcutFor(c.key, c.shift, c.inGrid), c);
}

TEST(CommandTables, ButtonsAndMenus)
{
    const auto& buttons = ToolbarButtons();
    // The checks below index the button list by position, so the count is asserted first to keep
    // buttons[32] in range.
    ASSERT_EQ(buttons.size(), 34u);
    EXPECT_STREQ(buttons[4].key, "keyChange");
    EXPECT_TRUE(buttons[4].hidden);
    EXPECT_STREQ(buttons[32].key, "keyPod");
    EXPECT_TRUE(buttons[32].pressed);
    EXPECT_EQ(ToolbarMenuItems(QStringLiteral("Open")).size(), 14u);
    EXPECT_EQ(ToolbarMenuItems(QStringLiteral("Print")).size(), 12u);
    // keyView and keyRed have no command of their own, while "Paste" gives the same command as
    // Shift+Insert.
    EXPECT_EQ(ButtonCommand(QStringLiteral("keyView")), Command::None);
    EXPECT_EQ(ButtonCommand(QStringLiteral("keyRed")), Command::None);
    EXPECT_EQ(ButtonCommand(QStringLiteral("Paste")), Command::PasteInto);
    EXPECT_EQ(MenuItemCommand(QStringLiteral("ImpPom")), Command::None);
    EXPECT_EQ(MenuItemCommand(QStringLiteral("keyEDSF")), Command::SignKind0);
}

TEST(CommandTables, DialogKeys)
{
    using D = DialogCommand;
    // settings is passed for the settings form of the dialog. It decides whether F9 calculates or
    // passes on, and Escape and Ctrl+S are checked with it set.
    struct Case { int key; int shift; bool inGrid; bool settings; D command; bool consume; bool onSuccess; };
    // Unlike the main window, the dialog does not consume keys it does not map, F5 and Ctrl+N
    // included.
    const Case cases[] = {
        {kKeyEscape, 0, false, true, D::Close, true, false},
        {F9, 0, false, false, D::Calculate, true, false},
        {F9, 0, false, true, D::None, false, false},                // settings: the key goes on
        {F1, 0, false, true, D::UserManual, true, false},
        {Delete, 0, false, false, D::None, false, false},
        {Delete, 0, true, false, D::DeleteRows, false, true},
        {Insert, 0, true, false, D::InsertRows, true, false},
        {Insert, 0, false, false, D::None, false, false},
        {C, kCtrlMask, false, false, D::Copy, true, false},
        {Insert, kCtrlMask, false, false, D::Copy, true, false},
        {V, kCtrlMask, false, false, D::PasteReplace, true, false},
        {S, kCtrlMask, false, true, D::Save, true, false},
        {Insert, kShiftMask, false, false, D::PasteInto, true, false},
        {F12, kShiftMask, false, false, D::Save, true, false},
        {N, kCtrlMask, false, false, D::None, false, false},         // the main window's keys are not the dialog's
        {P, kCtrlMask, false, false, D::None, false, false},
        {F5, 0, false, false, D::None, false, false},
    };
    for (const auto& c : cases)
        ExpectKey(DialogShortcutFor(c.key, c.shift, c.inGrid, c.settings), c);
}

TEST(CommandTables, DialogButtonsAndMenus)
{
    const auto& buttons = DialogToolbarButtons();
    ASSERT_EQ(buttons.size(), 27u);
    QStringList keys;
    for (const auto& b : buttons)
        keys << QString::fromUtf8(b.key);
    // keySepDecl sits at position 9 and keyPod is last. The three hidden buttons are looked up by
    // key rather than by fixed position.
    EXPECT_EQ(keys.indexOf("keySepDecl"), 9);
    EXPECT_EQ(keys.last(), "keyPod");
    for (const char* hidden : {"keySepDecl", "keyDeclarant", "keyRed"})
        EXPECT_TRUE(buttons[size_t(keys.indexOf(hidden))].hidden) << hidden;
    EXPECT_EQ(DialogToolbarMenuItems("Clear").size(), 3u);
    EXPECT_EQ(DialogMenuItemCommand("keyClearPrint"), DialogCommand::ClearPrint);
    for (const char* none : {"keyV", "keyZip", "Print", "keyView", "keyCopyFrom", "Open", "keyParameters"})
        EXPECT_EQ(DialogButtonCommand(none), DialogCommand::None) << none;
    // No item of the Save menu maps to a dialog command, while the Clear menu's keyClearPrint
    // does.
    for (const auto& item : DialogToolbarMenuItems("Save"))
        EXPECT_EQ(DialogMenuItemCommand(item.key), DialogCommand::None) << item.key;
    EXPECT_EQ(DialogButtonCommand("Paste"), DialogCommand::PasteInto);
    EXPECT_EQ(DialogButtonCommand("SaveClose"), DialogCommand::SaveAndClose);
}
