#include <gtest/gtest.h>

#include "editor/windows/command_tables.h"

using namespace KeyCodes;

namespace {
struct KeyCase { int key; int shift; bool inGrid; Command command; bool consume; bool onSuccess; };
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
}  // namespace

TEST(CommandTables, ShortcutKeys)
{
    for (const auto& c : kKeyCases) {
        const auto a = ShortcutFor(c.key, c.shift, c.inGrid);
        EXPECT_EQ(a.command, c.command) << c.key << "/" << c.shift;
        EXPECT_EQ(a.consume, c.consume) << c.key << "/" << c.shift;
        EXPECT_EQ(a.consumeOnSuccess, c.onSuccess) << c.key << "/" << c.shift;
    }
}

TEST(CommandTables, ButtonsAndMenus)
{
    const auto& buttons = ToolbarButtons();
    ASSERT_EQ(buttons.size(), 34u);
    EXPECT_STREQ(buttons[4].key, "keyChange");
    EXPECT_TRUE(buttons[4].hidden);
    EXPECT_STREQ(buttons[32].key, "keyPod");
    EXPECT_TRUE(buttons[32].pressed);
    EXPECT_EQ(ToolbarMenuItems(QStringLiteral("Open")).size(), 14u);
    EXPECT_EQ(ToolbarMenuItems(QStringLiteral("Print")).size(), 12u);
    EXPECT_EQ(ButtonCommand(QStringLiteral("keyView")), Command::None);
    EXPECT_EQ(ButtonCommand(QStringLiteral("keyRed")), Command::None);
    EXPECT_EQ(ButtonCommand(QStringLiteral("Paste")), Command::PasteInto);
    EXPECT_EQ(MenuItemCommand(QStringLiteral("ImpPom")), Command::None);
    EXPECT_EQ(MenuItemCommand(QStringLiteral("keyEDSF")), Command::SignKind0);
}
