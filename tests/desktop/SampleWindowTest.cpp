// sample_window in a real window: under a virtual X display, the desktop back-end opens the
// dialog centred, paints it, and a click on Close (or Enter) ends the program with code 0.
//
// The picture is taken with `xwd -root` and read here rather than dumped by the program:
// what the X server shows is what the back-end really presented (conversion into the window
// surface, partial updates), while the program's own frame is what the headless tests read
// already.
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::optional<std::string> FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

// A child process; `output` (if asked for) collects its standard output.
class TProcess {
public:
    TProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, bool captureOutput = false, bool quiet = false)
    {
        int out[2] = {-1, -1};
        if (captureOutput && pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        FPid = fork();
        if (FPid == 0) {
            for (auto& [k, v] : env)
                setenv(k.c_str(), v.c_str(), 1);
            if (captureOutput) {
                dup2(out[1], 1);
                close(out[0]);
                close(out[1]);
            }
            // The X server's chatter about display numbers it skips is of no interest.
            if (quiet) {
                int null = open("/dev/null", O_WRONLY);
                dup2(null, 2);
                close(null);
            }
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        if (captureOutput) {
            close(out[1]);
            FOut = out[0];
        }
    }
    ~TProcess()
    {
        if (FPid > 0 && !FExited) {
            kill(FPid, SIGKILL);
            waitpid(FPid, nullptr, 0);
        }
        if (FOut >= 0)
            close(FOut);
    }
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    // The exit code, or nothing when it is still running after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout)
    {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (true) {
            int status = 0;
            if (waitpid(FPid, &status, WNOHANG) == FPid) {
                FExited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > end)
                return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
    }
    std::string ReadAll()
    {
        std::string s;
        char buf[4096];
        ssize_t n;
        while ((n = read(FOut, buf, sizeof buf)) > 0)
            s.append(buf, std::size_t(n));
        return s;
    }
    void Terminate()
    {
        if (FPid > 0 && !FExited) {
            kill(FPid, SIGTERM);
            Wait(5s);
        }
    }

private:
    pid_t FPid = -1;
    int FOut = -1;
    bool FExited = false;
};

// Runs a tool to its end and returns its output; empty when it failed.
std::string RunTool(const std::vector<std::string>& argv, const std::string& display)
{
    TProcess p(argv, {{"DISPLAY", display}}, true);
    std::string out = p.ReadAll();
    auto code = p.Wait(10s);
    return code == 0 ? out : std::string();
}

// A virtual X display of 800 x 600 at 24 bits; it tells its number through a pipe.
class TXvfb {
public:
    explicit TXvfb(const std::string& xvfb)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe failed");
        FServer = std::make_unique<TProcess>(std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"},
            std::map<std::string, std::string>{}, false, true);
        close(fds[1]);
        pollfd pfd{fds[0], POLLIN, 0};
        std::string number;
        while (poll(&pfd, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty())
            FDisplay = ":" + number;
    }
    const std::string& Display() const { return FDisplay; }

private:
    std::unique_ptr<TProcess> FServer;
    std::string FDisplay;
};

// The screen as `xwd -root` writes it: a header of 25 big-endian words, the window name,
// the colour table, then the pixels in Z format at 24 or 32 bits.
struct TScreenshot {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Rgb; // 0x00RRGGBB

    TColor At(int x, int y) const
    {
        std::uint32_t p = Rgb[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

std::optional<TScreenshot> ReadXwd(const std::string& bytes)
{
    auto word = [&](std::size_t i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + i * 4;
        return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
    };
    if (bytes.size() < 100)
        return std::nullopt;
    std::uint32_t headerSize = word(0), format = word(2), width = word(4), height = word(5), byteOrder = word(7);
    std::uint32_t bitsPerPixel = word(11), bytesPerLine = word(12), redMask = word(14), greenMask = word(15), blueMask = word(16);
    std::uint32_t colours = word(19);
    if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32) || redMask != 0xFF0000 || greenMask != 0xFF00 || blueMask != 0xFF)
        return std::nullopt;
    std::size_t offset = headerSize + std::size_t(colours) * 12;
    if (bytes.size() < offset + std::size_t(bytesPerLine) * height)
        return std::nullopt;
    TScreenshot shot{int(width), int(height), {}};
    shot.Rgb.resize(std::size_t(width) * height);
    std::size_t step = bitsPerPixel / 8;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset + y * bytesPerLine + x * step;
            std::uint32_t v = 0;
            for (std::size_t k = 0; k < step; ++k)
                v |= std::uint32_t(p[k]) << (byteOrder == 0 ? 8 * k : 8 * (step - 1 - k));
            shot.Rgb[std::size_t(y) * width + x] = v & 0xFFFFFF;
        }
    return shot;
}

struct TGeometry {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class SampleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WY_HAVE_SDL2)
            GTEST_SKIP() << "built without SDL2";
        FXvfb = FindProgram("Xvfb");
        FXdotool = FindProgram("xdotool");
        FXwd = FindProgram("xwd");
        if (!FXvfb || !FXdotool || !FXwd)
            GTEST_SKIP() << "needs Xvfb, xdotool and xwd (packages xvfb, xdotool, x11-apps)";
        Server = std::make_unique<TXvfb>(*FXvfb);
        ASSERT_FALSE(Server->Display().empty()) << "Xvfb did not start";
        // In a sanitizer build the libraries SDL loads at run time (D-Bus for the input
        // method, X extensions it unloads again) keep a few allocations past exit, which the
        // leak check would count against the program: it is left to the headless tests.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string asanOptions = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        Sample = std::make_unique<TProcess>(std::vector<std::string>{SAMPLE_WINDOW_PATH},
            std::map<std::string, std::string>{{"DISPLAY", Server->Display()}, {"WY_BACKEND", "sdl2"}, {"ASAN_OPTIONS", asanOptions}});
    }

    // The sample's window once it is mapped, as the X server places it.
    std::optional<TGeometry> WaitForWindow()
    {
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
            std::string ids = Tool({*FXdotool, "search", "--onlyvisible", "--name", "^Sample window$"});
            if (ids.empty())
                continue;
            std::string id = ids.substr(0, ids.find('\n'));
            std::map<std::string, int> values;
            std::stringstream shell(Tool({*FXdotool, "getwindowgeometry", "--shell", id}));
            for (std::string line; std::getline(shell, line);)
                if (auto eq = line.find('='); eq != std::string::npos)
                    values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
            if (values.count("WIDTH"))
                return TGeometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
        }
        return std::nullopt;
    }
    // A screenshot once the window's middle shows the face colour (it has been painted).
    std::optional<TScreenshot> WaitForPaint(const TGeometry& g)
    {
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
            auto shot = ReadXwd(Tool({*FXwd, "-root", "-silent"}));
            if (shot && shot->At(g.X + 5, g.Y + 5) == ColorToRGB(clBtnFace))
                return shot;
        }
        return std::nullopt;
    }
    std::string Tool(const std::vector<std::string>& argv) { return RunTool(argv, Server->Display()); }
    void SaveWindow(const TScreenshot& shot, const TGeometry& g)
    {
        TBitmap b(g.Width, g.Height);
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x)
                b.Surface().At(x, y) = ColorToPixel(shot.At(g.X + x, g.Y + y));
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        b.SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/sample-window.png");
    }

    std::optional<std::string> FXvfb, FXdotool, FXwd;
    std::unique_ptr<TXvfb> Server;
    std::unique_ptr<TProcess> Sample;
};

// Where tools/sample_window.cpp places its Close and About buttons (client coordinates).
constexpr int CloseLeft = 273, AboutLeft = 192, ButtonTop = 143;

}

TEST_F(SampleWindowTest, OpensCentredPaintsAndEndsWithCode0WhenCloseIsClicked)
{
    auto g = WaitForWindow();
    ASSERT_TRUE(g) << "no window named 'Sample window' appeared";
    EXPECT_EQ(g->Width, 360);
    EXPECT_EQ(g->Height, 180);
    EXPECT_EQ(g->X, (800 - 360) / 2) << "poScreenCenter";
    EXPECT_EQ(g->Y, (600 - 180) / 2);
    auto shot = WaitForPaint(*g);
    ASSERT_TRUE(shot) << "the window was not painted";
    SaveWindow(*shot, *g);
    // The Default button wears a black frame, the other one a white top-left edge; the label's
    // text is dark on the face.
    EXPECT_EQ(shot->At(g->X + CloseLeft, g->Y + ButtonTop), clBlack);
    EXPECT_EQ(shot->At(g->X + AboutLeft, g->Y + ButtonTop), clWhite);
    int dark = 0;
    for (int x = 12; x < 200; ++x)
        for (int y = 12; y < 25; ++y)
            dark += GetRValue(shot->At(g->X + x, g->Y + y)) < 100;
    EXPECT_GT(dark, 50) << "the label's text";

    std::string x = std::to_string(g->X + CloseLeft + 37), y = std::to_string(g->Y + ButtonTop + 12);
    Tool({*FXdotool, "mousemove", x, y, "click", "1"});
    EXPECT_EQ(Sample->Wait(10s), std::optional<int>(0));
}

TEST_F(SampleWindowTest, EnterOnTheFocusedCloseButtonEndsItToo)
{
    auto g = WaitForWindow();
    ASSERT_TRUE(g);
    ASSERT_TRUE(WaitForPaint(*g));
    Tool({*FXdotool, "key", "Return"});
    EXPECT_EQ(Sample->Wait(10s), std::optional<int>(0));
}

namespace {

// The demonstration's form with hints on its second and third navigation entries.
class HintDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WY_HAVE_SDL2)
            GTEST_SKIP() << "built without SDL2";
        FXvfb = FindProgram("Xvfb");
        FXdotool = FindProgram("xdotool");
        FXwd = FindProgram("xwd");
        if (!FXvfb || !FXdotool || !FXwd)
            GTEST_SKIP() << "needs Xvfb, xdotool and xwd (packages xvfb, xdotool, x11-apps)";
        Server = std::make_unique<TXvfb>(*FXvfb);
        ASSERT_FALSE(Server->Display().empty()) << "Xvfb did not start";
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string asanOptions = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        Demo = std::make_unique<TProcess>(std::vector<std::string>{HINT_DEMO_PATH},
            std::map<std::string, std::string>{{"DISPLAY", Server->Display()}, {"WY_BACKEND", "sdl2"}, {"ASAN_OPTIONS", asanOptions}});
    }
    std::string Tool(const std::vector<std::string>& argv) { return RunTool(argv, Server->Display()); }
    std::optional<TGeometry> WaitForWindow()
    {
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
            std::string ids = Tool({*FXdotool, "search", "--onlyvisible", "--name", "^Form2$"});
            if (ids.empty())
                continue;
            std::map<std::string, int> values;
            std::stringstream shell(Tool({*FXdotool, "getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}));
            for (std::string line; std::getline(shell, line);)
                if (auto eq = line.find('='); eq != std::string::npos)
                    values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
            if (values.count("WIDTH"))
                return TGeometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
        }
        return std::nullopt;
    }
    std::optional<TScreenshot> Shot() { return ReadXwd(Tool({*FXwd, "-root", "-silent"})); }
    // The info-background area below a screen point, once it shows (within `timeout`).
    std::optional<TGeometry> WaitForHint(int x, int y, std::chrono::milliseconds timeout, std::optional<TScreenshot>* shot = nullptr)
    {
        for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            auto s = Shot();
            if (!s)
                continue;
            int left = s->Width, top = s->Height, right = -1, bottom = -1;
            for (int py = y; py < std::min(s->Height, y + 60); ++py)
                for (int px = std::max(0, x - 10); px < std::min(s->Width, x + 300); ++px)
                    if (s->At(px, py) == ColorToRGB(clInfoBk)) {
                        left = std::min(left, px);
                        top = std::min(top, py);
                        right = std::max(right, px);
                        bottom = std::max(bottom, py);
                    }
            if (right < 0)
                continue;
            if (shot)
                *shot = s;
            return TGeometry{left, top, right - left + 1, bottom - top + 1};
        }
        return std::nullopt;
    }

    std::optional<std::string> FXvfb, FXdotool, FXwd;
    std::unique_ptr<TXvfb> Server;
    std::unique_ptr<TProcess> Demo;
};

// The navigation column's entries are 23 pixels high from the top of its panel, inside a
// two-pixel edge: the second is at 25..48 in the window, the third at 48..71.
constexpr int EntryX = 60, SecondEntryY = 36, ThirdEntryY = 59;

}

TEST_F(HintDemoTest, AHintShowsBelowThePointerRestingOnANavigationEntry)
{
    auto g = WaitForWindow();
    ASSERT_TRUE(g) << "no window named 'Form2' appeared";
    int x = g->X + EntryX, y = g->Y + SecondEntryY;
    Tool({*FXdotool, "mousemove", std::to_string(x), std::to_string(y)});
    std::optional<TScreenshot> shot;
    auto hint = WaitForHint(x, y, 5s, &shot);
    ASSERT_TRUE(hint) << "no hint appeared below the pointer";
    // Just below the pointer, in a black frame, with dark text on the pale yellow.
    EXPECT_GE(hint->Y, y + 15);
    EXPECT_LE(hint->Y, y + 25);
    EXPECT_EQ(shot->At(hint->X - 1, hint->Y - 1), clBlack);
    EXPECT_EQ(shot->At(hint->X + hint->Width, hint->Y + hint->Height), clBlack);
    int dark = 0;
    for (int py = hint->Y; py < hint->Y + hint->Height; ++py)
        for (int px = hint->X; px < hint->X + hint->Width; ++px)
            dark += GetRValue(shot->At(px, py)) < 100;
    EXPECT_GT(dark, 20) << "the text";
    // The window and the hint, to look at.
    int w = std::min(shot->Width - g->X, g->Width), h = std::min(shot->Height - g->Y, g->Height);
    TBitmap b(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            b.Surface().At(px, py) = ColorToPixel(shot->At(g->X + px, g->Y + py));
    std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
    b.SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/hint-window.png");

    // On to the next entry, which has a hint too: it shows there, without a pause.
    int y3 = g->Y + ThirdEntryY;
    Tool({*FXdotool, "mousemove", std::to_string(x), std::to_string(y3)});
    std::optional<TScreenshot> nextShot;
    auto next = WaitForHint(x, y3 + 10, 2s, &nextShot);
    ASSERT_TRUE(next) << "the next entry's hint";
    EXPECT_GE(next->Y, y3 + 15);
    // The entry under the pointer stays hot (its hot-track colour) while its hint shows.
    EXPECT_EQ(nextShot->At(g->X + EntryX + 40, g->Y + ThirdEntryY - 6), RGB(0xAD, 0xB2, 0xC9));
    // A press hides it.
    Tool({*FXdotool, "mousedown", "1"});
    Tool({*FXdotool, "mouseup", "1"});
    std::this_thread::sleep_for(300ms);
    auto after = Shot();
    ASSERT_TRUE(after);
    EXPECT_NE(after->At(next->X + 2, next->Y + 2), ColorToRGB(clInfoBk)) << "still showing after a click";
    Demo->Terminate();
}
