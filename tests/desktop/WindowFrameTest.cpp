// What the window manager is told about each border style's frame, read back with xprop: a
// dialog is a dialog window with a close box only and a fixed size; a single frame is a normal
// window of fixed size with every box; a sizeable one can be resized.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

class WindowFrameTest : public DesktopTest {
protected:
    std::vector<std::pair<std::string, std::string>> MoreTools() const override { return {{"xprop", "x11-utils"}}; }
};

struct TFrameCase {
    std::string Style;
    std::string WindowType;
    // The Motif hints as xprop prints them; empty where none limit the functions.
    std::string MotifHints;
    bool FixedSize;
};

}

TEST_F(WindowFrameTest, EachBorderStyleTellsTheWindowManagerItsFrame)
{
    const TFrameCase cases[] = {
        {"bsDialog", "_NET_WM_WINDOW_TYPE_DIALOG", "0x3, 0x24, 0x1a, 0x0, 0x0", true},
        {"bsSingle", "_NET_WM_WINDOW_TYPE_NORMAL", "", true},
        {"bsSizeable", "_NET_WM_WINDOW_TYPE_NORMAL", "", false},
        // Border icons without minimise and maximise: moving, closing and resizing only.
        {"bsSizeable-close", "_NET_WM_WINDOW_TYPE_NORMAL", "0x3, 0x26, 0x1e, 0x0, 0x0", false},
    };
    std::vector<std::string> styles;
    for (const TFrameCase& c : cases)
        styles.push_back(c.Style);
    auto program = Start(FRAME_WINDOWS_PATH, {}, styles);
    for (const TFrameCase& c : cases) {
        SCOPED_TRACE(c.Style);
        auto g = WaitForWindow(c.Style);
        ASSERT_TRUE(g) << "no window named " << c.Style;
        std::string type = Tool("xprop", {"-id", g->Id, "_NET_WM_WINDOW_TYPE"});
        EXPECT_NE(type.find("= " + c.WindowType + "\n"), std::string::npos) << type;
        std::string motif = Tool("xprop", {"-id", g->Id, "_MOTIF_WM_HINTS"});
        if (c.MotifHints.empty()) {
            // SDL's own hints say whether there are decorations; the functions stay all allowed.
            auto eq = motif.find("= ");
            EXPECT_TRUE(eq == std::string::npos || (std::strtol(motif.c_str() + eq + 2, nullptr, 16) & 1) == 0) << motif;
        } else {
            EXPECT_NE(motif.find("= " + c.MotifHints + "\n"), std::string::npos) << motif;
        }
        std::string size = Tool("xprop", {"-id", g->Id, "WM_NORMAL_HINTS"});
        std::string fixed = std::to_string(g->Width) + " by " + std::to_string(g->Height);
        bool hasMin = size.find("minimum size: " + fixed) != std::string::npos;
        bool hasMax = size.find("maximum size: " + fixed) != std::string::npos;
        EXPECT_EQ(hasMin && hasMax, c.FixedSize) << size;
    }
}
