// The demonstration as a screen reader sees it: a client of the accessibility bus
// (programs/screen_reader.py, through pyatspi) in a session bus of its own lists the tree,
// clicks a navigation entry by its action, follows the focus through Tab and sees the window
// deactivated and activated; and without a bus the demonstration runs silently.
#include "DesktopFixture.h"

#include <algorithm>

namespace {

using namespace desktop;

const std::string BusLauncher = "/usr/libexec/at-spi-bus-launcher";
const std::string Python = "/usr/bin/python3";
const std::string Script = std::string(WY_SOURCE_DIR) + "/tests/desktop/programs/screen_reader.py";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string l; std::getline(s, l);)
        out.push_back(l);
    return out;
}

// The lines between `begin` and `end`.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& begin, const std::string& end)
{
    auto from = std::find(lines.begin(), lines.end(), begin);
    if (from == lines.end())
        return {};
    auto to = std::find(from, lines.end(), end);
    return {from + 1, to};
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int CountStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

// "extents NAME x y w h" as numbers.
std::vector<int> Extents(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& l : lines)
        if (l.rfind("extents " + name + " ", 0) == 0) {
            std::stringstream s(l.substr(9 + name.size()));
            std::vector<int> v(4);
            s >> v[0] >> v[1] >> v[2] >> v[3];
            return v;
        }
    return {};
}

class ScreenReaderTest : public DesktopTest {
protected:
    std::string ScreenSize() const override { return "1600x1200"; }
    std::vector<std::pair<std::string, std::string>> MoreTools() const override { return {{"dbus-run-session", "dbus-daemon"}, {"xmessage", "x11-utils"}}; }

    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!WY_HAVE_ATK)
            GTEST_SKIP() << "built without the accessibility bridge (libatk1.0-dev, libatk-bridge2.0-dev)";
        if (std::string(DEMO_PATH).empty())
            GTEST_SKIP() << "built without the demonstration";
        if (access(BusLauncher.c_str(), X_OK) != 0)
            GTEST_SKIP() << "needs " << BusLauncher << " (package at-spi2-core)";
        if (access(Python.c_str(), X_OK) != 0 || access("/usr/lib/python3/dist-packages/pyatspi", F_OK) != 0)
            GTEST_SKIP() << "needs pyatspi for " << Python << " (package python3-pyatspi)";
    }

    // The script's output; it bounds its own run, the wait here is the last resort.
    std::string RunScript(std::map<std::string, std::string> env, std::vector<std::string> more = {})
    {
        env["DISPLAY"] = Server->Display();
        env["WY_BACKEND"] = "sdl2";
        env["ASAN_OPTIONS"] = "detect_leaks=0";
        std::vector<std::string> argv = {FTools.at("dbus-run-session"), "--", Python, Script, DEMO_PATH, FTools.at("xdotool"), BusLauncher};
        argv.insert(argv.end(), more.begin(), more.end());
        TProcess p(argv, env, true, false, true);
        auto code = p.Wait(120s);
        std::string out = p.ReadAll();
        EXPECT_EQ(code, std::optional<int>(0)) << out << p.ReadErrors();
        return out;
    }
};

TEST_F(ScreenReaderTest, ListsClicksAndFollowsTheFocusAndTheWindow)
{
    std::string out = RunScript({});
    std::vector<std::string> lines = Lines(out);
    ASSERT_TRUE(Has(lines, "done")) << out;

    // The first page: the window, the navigation entries with the first checked, the title.
    std::vector<std::string> tree = Section(lines, "tree", "end tree");
    const char* expected[] = {
        "application \"wydemo\" []",
        "  dialog \"Form2\" [enabled sensitive visible showing active]",
        "      toggle button \"Why I made it\" [enabled sensitive visible showing checkable checked]",
        "      toggle button \"Standard features\" [enabled sensitive visible showing checkable]",
        "      toggle button \"Color games...\" [enabled sensitive visible showing checkable]",
        "      toggle button \"Introduction\" [enabled sensitive visible showing checkable]",
        "      push button \"WyButton\" [enabled sensitive visible showing]",
        "      panel \"WySpeedButton - Why I made it\" [enabled sensitive visible showing]",
        "        page tab \"Whymade\" [enabled sensitive visible showing selectable selected]",
        "            text \"\" [enabled sensitive focusable focused visible showing read-only multi-line]",
    };
    for (const char* l : expected)
        EXPECT_TRUE(Has(tree, l)) << l << "\n" << out;
    // Hidden pages are not showing, so the listing leaves them out.
    EXPECT_EQ(CountStarting(tree, "        page tab "), 1) << out;

    // "click" on "Standard features": the entries' checked states and the title's new name.
    EXPECT_TRUE(Has(lines, "actions click")) << out;
    EXPECT_TRUE(Has(lines, "click True")) << out;
    std::vector<std::string> events = Section(lines, "events of the page switch", "end events");
    const char* told[] = {
        "object:state-changed:checked toggle button \"Why I made it\" [enabled sensitive visible showing checkable] 0",
        "object:state-changed:checked toggle button \"Standard features\" [enabled sensitive visible showing checkable checked] 1",
        "object:property-change:accessible-name panel \"WySpeedButton - Standard features\" [enabled sensitive visible showing] 0",
        "object:state-changed:showing page tab \"Whymade\" [enabled sensitive selectable] 0",
        "object:state-changed:showing page tab \"Stanfeat\" [enabled sensitive visible showing selectable selected] 1",
    };
    for (const char* e : told)
        EXPECT_TRUE(Has(events, e)) << e << "\n" << out;
    EXPECT_TRUE(Has(lines, "after title panel \"WySpeedButton - Standard features\" [enabled sensitive visible showing]")) << out;
    EXPECT_TRUE(Has(lines, "after entry toggle button \"Standard features\" [enabled sensitive visible showing checkable checked]")) << out;
    EXPECT_TRUE(Has(lines, "after old toggle button \"Why I made it\" [enabled sensitive visible showing checkable]")) << out;

    // Tab on "Introduction": one focus event a press, on the golden button, then the memo.
    EXPECT_EQ(CountStarting(lines, "tab 1 focus: "), 1) << out;
    EXPECT_EQ(CountStarting(lines, "tab 2 focus: "), 1) << out;
    EXPECT_EQ(CountStarting(lines, "tab 1 focus: push button \"...or a golden one?\" [enabled sensitive focusable focused"), 1) << out;
    EXPECT_EQ(CountStarting(lines, "tab 2 focus: text \"\" [enabled sensitive focusable focused"), 1) << out;
    EXPECT_EQ(CountStarting(lines, "tab 2 object:state-changed:focused push button \"...or a golden one?\""), 1) << out;

    // Another window takes the focus and gives it back.
    std::vector<std::string> windows;
    for (const std::string& l : lines)
        if (l.rfind("focus elsewhere ", 0) == 0)
            windows.push_back(l.substr(16));
    EXPECT_EQ(windows, (std::vector<std::string>{"window:deactivate dialog \"Form2\" [enabled sensitive visible showing] 0",
                           "window:activate dialog \"Form2\" [enabled sensitive visible showing active] 0"}))
        << out;
}

// The places a magnifier goes by, at the window's scale: the form's where the X server has its
// window, an entry's inside it, twice as large at scale 2.
TEST_F(ScreenReaderTest, PlacesAreInDesktopPixelsAtTheWindowScale)
{
    std::vector<int> single = Extents(Lines(RunScript({{"WY_SCALE", "1"}}, {"extents"})), "entry");
    std::vector<std::string> lines = Lines(RunScript({{"WY_SCALE", "2"}}, {"extents"}));
    std::vector<int> form = Extents(lines, "form");
    std::vector<int> entry = Extents(lines, "entry");
    std::vector<int> window = Extents(lines, "window");
    ASSERT_EQ(single.size(), 4u);
    ASSERT_EQ(form.size(), 4u);
    ASSERT_EQ(entry.size(), 4u);
    ASSERT_EQ(window.size(), 4u);
    EXPECT_EQ(std::vector<int>(form.begin(), form.begin() + 2), std::vector<int>(window.begin(), window.begin() + 2));
    EXPECT_EQ(form[2], 2 * 632) << "the form's width at scale 2";
    EXPECT_EQ(entry[2], 2 * single[2]);
    EXPECT_EQ(entry[3], 2 * single[3]);
    EXPECT_GE(entry[0], form[0]);
    EXPECT_GE(entry[1], form[1]);
    EXPECT_LE(entry[0] + entry[2], form[0] + form[2]);
    EXPECT_LE(entry[1] + entry[3], form[1] + form[3]);
    EXPECT_GT(single[2], 0);
}

// With no session bus there is nobody to tell: the demonstration runs as ever, without a word.
TEST_F(ScreenReaderTest, WithoutABusTheDemonstrationSaysNothing)
{
    auto demo = Start(DEMO_PATH, {{"DBUS_SESSION_BUS_ADDRESS", ""}, {"AT_SPI_BUS_ADDRESS", ""}}, {}, true);
    auto g = WaitForWindow("Form2");
    ASSERT_TRUE(g) << "the demonstration did not open";
    // Painted (the title panel's colour in the top right) means the back-end, and with it the
    // bridge's start, is behind it.
    ASSERT_TRUE(WaitForColour(g->X + g->Width - 10, g->Y + 10, RGB(0xD6, 0xD3, 0xDE))) << "the demonstration was not painted";
    demo->Terminate();
    EXPECT_EQ(demo->ReadErrors(), "");
}

} // namespace
