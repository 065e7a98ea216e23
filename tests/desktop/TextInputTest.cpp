// What the desktop back-end makes of typed text and key codes: UTF-8 to Windows-1252 with
// the unmappable and the malformed dropped, and SDL key codes to virtual keys.
#include <gtest/gtest.h>

#if WY_HAVE_SDL2
#include "platform/backends/sdl2/Sdl2Backend.h"
#include "platform/backends/sdl2/TextCodec.h"
#include "platform/controls/Messages.h"

TEST(TextInput, Utf8ToCp1252)
{
    struct TCase {
        const char* Name;
        std::string Utf8;
        std::string Cp1252;
    };
    const TCase cases[] = {
        {"ASCII", "Abc 1", "Abc 1"},
        {"Latin-1", "\xC3\xA9\xC3\xBF", "\xE9\xFF"},          // é ÿ
        {"the code page's own upper half", "\xE2\x82\xAC\xE2\x80\x9C", "\x80\x93"}, // € “
        {"not in the code page", "a\xE6\x97\xA5" "b\xF0\x9F\x98\x80", "ab"},     // 日, an emoji
        {"a C1 control the code page gives a sign", "\xC2\x80", ""},
        {"truncated sequence", "a\xC3", "a"},
        {"stray continuation byte", "\x80" "a", "a"},
        {"broken sequence keeps the next character", "\xE2\x82" "b", "b"},
        {"overlong form", "\xC0\xAF", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.Utf8), c.Cp1252) << c.Name;
}

TEST(TextInput, Cp1252ToUtf8RoundTrips)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            all += char(b);
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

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
