// The layer's menus (platform/src/Menu.cpp): states, bitmaps and commands.
#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two steps run in the probe window's message loop: the first walks the menu bar by command and by
// position, changes item states and tries to choose items; the second chooses the quit item, and
// its exit code 3 ends the run. Accepted choices leave "menu" entries in the shared events list,
// so the final comparison also shows that refused choices sent no command.
TEST(Menus, StatesBitmapsAndCommands)
{
    int exitCode = RunProbe({[] {
                                 HMENU menu = GetMenu(probeWindow);
                                 ASSERT_NE(menu, nullptr);
                                 EXPECT_EQ(GetMenuItemCount(menu), 2);
                                 EXPECT_EQ(GetMenuState(menu, IDM_PROBE_GRAYED, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
                                 EXPECT_FALSE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_GRAYED));
                                 // EnableMenuItem returns the state the item had before the call,
                                 // so each expected value is the opposite of the flag passed. This
                                 // swap must follow the refused choice above, and the last two
                                 // choices of this step depend on it.
                                 EXPECT_EQ(EnableMenuItem(menu, IDM_PROBE_GRAYED, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
                                 EXPECT_EQ(EnableMenuItem(menu, IDM_PROBE_OPEN, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
                                 // No item has the command 9999, and -1 sets that apart from any
                                 // previous state.
                                 EXPECT_EQ(EnableMenuItem(menu, 9999, MF_BYCOMMAND | MF_GRAYED), -1);
                                 EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION | MF_SEPARATOR) == static_cast<UINT>(-1), false);
                                 HBITMAP bitmap = LoadBitmapW(GetModuleHandleA(nullptr), MAKEINTRESOURCEW(IDB_PROBE));
                                 ASSERT_NE(bitmap, nullptr);
                                 EXPECT_TRUE(SetMenuItemBitmaps(menu, IDM_PROBE_OPEN, MF_BYCOMMAND, bitmap, bitmap));
                                 // The bitmap was set through the bar by command and is read from
                                 // the first popup by position, so the lookup by command has to
                                 // descend into submenus.
                                 EXPECT_EQ(platform::GetMenuItemBitmap(GetSubMenu(menu, 0), 2), bitmap);
                                 const unsigned char* bytes;
                                 std::size_t size;
                                 ASSERT_TRUE(platform::GetImageBytes(bitmap, bytes, size));
                                 // 'B' is the first byte of a BMP file's signature, so the bytes
                                 // start at the file header.
                                 EXPECT_EQ(bytes[0], 'B');
                                 char text[32];
                                 GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
                                 EXPECT_EQ(headless::FromProgram(text), U8(u8"&Пробный"));
                                 EXPECT_TRUE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_GRAYED));
                                 EXPECT_FALSE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_OPEN));
                             },
                             [] { EXPECT_TRUE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_QUIT)); }});
    EXPECT_EQ(exitCode, 3);
    // Other kinds of events are dropped, leaving the two accepted choices in order.
    std::erase_if(events, [](const std::string& e) { return e.rfind("menu", 0) != 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"menu 301", "menu 303"}));
}

}
