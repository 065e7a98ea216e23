// Text in the code page in a real window: Cyrillic and Chinese typed (xdotool types them by
// remapping a key to each character) and pasted from another X client into an edit box of a
// program run with WY_CODEPAGE=65001 and 1251; what the program holds is read back by copying
// it out (xclip) and from what it writes as it ends. Alt with a Cyrillic letter clicks the
// button whose accelerator it is.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

class CodePageInputTest : public DesktopTest {
protected:
    std::vector<std::pair<std::string, std::string>> MoreTools() const override { return {{"xclip", "xclip"}}; }

    // The X clipboard once it holds `expected`, or what it held last after `timeout`.
    std::string ClipboardBecomes(const std::string& expected, std::chrono::milliseconds timeout = 5s)
    {
        std::string text;
        for (auto end = std::chrono::steady_clock::now() + timeout; text != expected && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms))
            text = Tool("xclip", {"-o", "-selection", "clipboard"});
        return text;
    }
    // Another X client owns the clipboard with `utf8` (xclip serves it until the selection is
    // taken over).
    void OfferClipboard(const std::string& utf8)
    {
        const std::string file = std::string(WY_TEST_OUTPUT_DIR) + "/codepage-paste.txt";
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(utf8.data(), 1, utf8.size(), f);
        std::fclose(f);
        // No pipe to it: the copy that stays to serve the selection must not hold one open.
        TProcess xclip({FTools.at("xclip"), "-selection", "clipboard", "-i", file}, {{"DISPLAY", Server->Display()}});
        ASSERT_EQ(xclip.Wait(10s), std::optional<int>(0)) << "xclip did not start";
        ASSERT_EQ(ClipboardBecomes(utf8), utf8) << "xclip did not take the clipboard";
    }
};

}

TEST_F(CodePageInputTest, TypedAndPastedTextIsHeldWholeInTheCodePage)
{
    struct TCase {
        const char* CodePage;
        const char* Typed;  // UTF-8, typed by xdotool
        const char* Held;   // what the edit then holds, in UTF-8
        const char* Pasted; // UTF-8, pasted from another client after the typed text
    };
    const TCase cases[] = {
        {"65001", "\xD0\x96\xD1\x83\xD0\xBA \xE4\xB8\xAD\xE6\x96\x87", "\xD0\x96\xD1\x83\xD0\xBA \xE4\xB8\xAD\xE6\x96\x87",
            "\xCE\xA9\xE2\x86\x92\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {"1251", "\xD0\x96\xD1\x83\xD0\xBA\xE4\xB8\xAD", "\xD0\x96\xD1\x83\xD0\xBA", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("WY_CODEPAGE=") + c.CodePage + ": " + c.Typed);
        auto program = std::make_unique<TProcess>(std::vector<std::string>{TEXT_ENTRY_PATH},
            std::map<std::string, std::string>{{"DISPLAY", Server->Display()}, {"WY_BACKEND", "sdl2"}, {"WY_CODEPAGE", c.CodePage},
                {"ASAN_OPTIONS", "detect_leaks=0"}},
            true);
        auto g = WaitForWindow("Text entry");
        ASSERT_TRUE(g) << "the program did not open";
        ASSERT_TRUE(WaitForPaint(*g)) << "the window was not painted";
        Xdotool({"mousemove", std::to_string(g->X + 100), std::to_string(g->Y + 20), "click", "1"});
        Xdotool({"type", "--delay", "60", c.Typed});
        Xdotool({"key", "ctrl+a", "key", "ctrl+c"});
        EXPECT_EQ(ClipboardBecomes(c.Held), c.Held) << "typed";

        // Pasted over the selection; "!" typed after it shows the clipboard's text is the program's.
        OfferClipboard(c.Pasted);
        Xdotool({"key", "ctrl+a", "key", "ctrl+v", "type", "!"});
        Xdotool({"key", "ctrl+a", "key", "ctrl+c"});
        const std::string pasted = std::string(c.Pasted) + "!";
        EXPECT_EQ(ClipboardBecomes(pasted), pasted) << "pasted";

        // Alt with zhe clicks the button "&Жми", which adds "+"; the text is copied out until it
        // shows, so Escape comes only once the click has been taken.
        Xdotool({"key", "End", "key", "alt+Cyrillic_zhe"});
        const std::string clicked = pasted + "+";
        std::string copied;
        for (auto end = std::chrono::steady_clock::now() + 10s; copied != clicked && std::chrono::steady_clock::now() < end;) {
            Xdotool({"key", "ctrl+a", "key", "ctrl+c"});
            copied = ClipboardBecomes(clicked, 1s);
        }
        EXPECT_EQ(copied, clicked) << "Alt+zhe";
        Xdotool({"key", "Escape"});
        ASSERT_EQ(program->Wait(10s), std::optional<int>(0)) << "the program did not end on Escape";
        EXPECT_EQ(program->ReadAll(), clicked + "\n") << "what the program held at its end";
    }
}
