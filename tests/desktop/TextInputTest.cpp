// What the desktop back-end makes of key codes: SDL key codes to virtual keys.
#include <gtest/gtest.h>

#if WY_HAVE_SDL2
#include "platform/backends/sdl2/Sdl2Backend.h"
#include "platform/controls/Messages.h"

// SDL's key codes of printable keys are their characters; the others are tested end to end
// through the real window.
TEST(TextInput, VirtualKeysOfCharacterKeys)
{
    const std::pair<int, int> cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'0', '0'}, {'9', '9'}, {' ', VK_SPACE}, {'\r', VK_RETURN},
        {'\x1B', VK_ESCAPE}, {'\t', VK_TAB}, {'\b', VK_BACK}, {',', 0xBC}, {'~', 0},
    };
    for (auto [sdl, vk] : cases)
        EXPECT_EQ(TSdl2Backend::VirtualKey(sdl), vk) << "key code " << sdl;
}
#else
TEST(TextInput, NeedsSdl2)
{
    GTEST_SKIP() << "built without SDL2";
}
#endif
