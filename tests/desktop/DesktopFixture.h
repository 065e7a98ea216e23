// Programs in a real window: a virtual X display of their own, child processes, the X tools that
// drive and read it (xdotool, xwd, xprop), and the screen as xwd writes it.
#pragma once

#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace desktop {

using namespace std::chrono_literals;

inline std::optional<std::string> FindProgram(const std::string& name)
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

// A child process; its standard output (if asked for) and standard error (if asked for) are
// collected through pipes.
class TProcess {
public:
    TProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, bool captureOutput = false, bool quiet = false,
        bool captureErrors = false)
    {
        int out[2] = {-1, -1};
        int err[2] = {-1, -1};
        if ((captureOutput && pipe(out) != 0) || (captureErrors && pipe(err) != 0))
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
            if (captureErrors) {
                dup2(err[1], 2);
                close(err[0]);
                close(err[1]);
            } else if (quiet) {
                // The X server's chatter about display numbers it skips is of no interest.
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
        if (captureErrors) {
            close(err[1]);
            FErr = err[0];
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
        if (FErr >= 0)
            close(FErr);
    }
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    pid_t Pid() const { return FPid; }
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
    std::string ReadAll() { return Drain(FOut); }
    std::string ReadErrors() { return Drain(FErr); }
    void Terminate()
    {
        if (FPid > 0 && !FExited) {
            kill(FPid, SIGTERM);
            Wait(5s);
        }
    }

private:
    static std::string Drain(int fd)
    {
        std::string s;
        char buf[4096];
        ssize_t n;
        while (fd >= 0 && (n = read(fd, buf, sizeof buf)) > 0)
            s.append(buf, std::size_t(n));
        return s;
    }

    pid_t FPid = -1;
    int FOut = -1;
    int FErr = -1;
    bool FExited = false;
};

// Runs a tool to its end and returns its output; empty when it failed.
inline std::string RunTool(const std::vector<std::string>& argv, const std::string& display)
{
    TProcess p(argv, {{"DISPLAY", display}}, true);
    std::string out = p.ReadAll();
    auto code = p.Wait(10s);
    return code == 0 ? out : std::string();
}

// A virtual X display at 24 bits; it tells its number through a pipe.
class TXvfb {
public:
    TXvfb(const std::string& xvfb, const std::string& size)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe failed");
        FServer = std::make_unique<TProcess>(std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"},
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

inline std::optional<TScreenshot> ReadXwd(const std::string& bytes)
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
    std::string Id;
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The pixels of a screen area, row by row, for comparing two looks of one place.
inline std::vector<std::uint32_t> Area(const TScreenshot& shot, int left, int top, int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            pixels.push_back(shot.Rgb[std::size_t(y) * std::size_t(shot.Width) + std::size_t(x)]);
    return pixels;
}

// A virtual display for each test, with the tools at hand; programs started on it get the
// desktop back-end.
class DesktopTest : public ::testing::Test {
protected:
    // The tools a test needs beyond Xvfb, xdotool and xwd.
    virtual std::vector<std::pair<std::string, std::string>> MoreTools() const { return {}; }
    virtual std::string ScreenSize() const { return "800x600"; }

    void SetUp() override
    {
        if (!WY_HAVE_SDL2)
            GTEST_SKIP() << "built without SDL2";
        std::vector<std::pair<std::string, std::string>> tools = {{"Xvfb", "xvfb"}, {"xdotool", "xdotool"}, {"xwd", "x11-apps"}};
        for (auto& t : MoreTools())
            tools.push_back(t);
        for (auto& [name, package] : tools) {
            auto path = FindProgram(name);
            if (!path)
                GTEST_SKIP() << "needs " << name << " (package " << package << ")";
            FTools[name] = *path;
        }
        Server = std::make_unique<TXvfb>(FTools["Xvfb"], ScreenSize());
        ASSERT_FALSE(Server->Display().empty()) << "Xvfb did not start";
    }

    // Starts one of the project's programs in a window on the display.
    std::unique_ptr<TProcess> Start(const std::string& path, std::map<std::string, std::string> env = {}, std::vector<std::string> args = {},
        bool captureErrors = false)
    {
        env["DISPLAY"] = Server->Display();
        if (!env.count("WY_BACKEND"))
            env["WY_BACKEND"] = "sdl2";
        // In a sanitizer build the libraries SDL loads at run time (D-Bus for the input
        // method, X extensions it unloads again) keep a few allocations past exit, which the
        // leak check would count against the program: it is left to the headless tests.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        args.insert(args.begin(), path);
        return std::make_unique<TProcess>(args, env, false, false, captureErrors);
    }

    std::string Tool(const std::string& name, std::vector<std::string> args)
    {
        args.insert(args.begin(), FTools.at(name));
        return RunTool(args, Server->Display());
    }
    std::string Xdotool(std::vector<std::string> args) { return Tool("xdotool", std::move(args)); }

    // The first visible window of that name once it is mapped, as the X server places it.
    std::optional<TGeometry> WaitForWindow(const std::string& name)
    {
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
            std::string ids = Xdotool({"search", "--onlyvisible", "--name", "^" + name + "$"});
            if (ids.empty())
                continue;
            std::string id = ids.substr(0, ids.find('\n'));
            std::map<std::string, int> values;
            std::stringstream shell(Xdotool({"getwindowgeometry", "--shell", id}));
            for (std::string line; std::getline(shell, line);)
                if (auto eq = line.find('='); eq != std::string::npos)
                    values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
            if (values.count("WIDTH"))
                return TGeometry{id, values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
        }
        return std::nullopt;
    }

    std::optional<TScreenshot> Screenshot() { return ReadXwd(Tool("xwd", {"-root", "-silent"})); }

    // A screenshot once the point shows the colour (the window has been painted there).
    std::optional<TScreenshot> WaitForColour(int x, int y, TColor colour)
    {
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
            auto shot = Screenshot();
            if (shot && shot->At(x, y) == ColorToRGB(colour))
                return shot;
        }
        return std::nullopt;
    }
    std::optional<TScreenshot> WaitForPaint(const TGeometry& g) { return WaitForColour(g.X + 5, g.Y + 5, clBtnFace); }

    // A screenshot once the area looks different from `before` (the program has repainted).
    std::optional<TScreenshot> WaitForChange(const std::vector<std::uint32_t>& before, int left, int top, int width, int height)
    {
        for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            auto shot = Screenshot();
            if (shot && Area(*shot, left, top, width, height) != before)
                return shot;
        }
        return std::nullopt;
    }

    // A screenshot once the area looks different from `before` and then the same in three shots
    // in a row: the program has taken a burst of input (a press, a release, a move away) and
    // painted what follows it, not a step on the way.
    std::optional<TScreenshot> WaitForSettled(const std::vector<std::uint32_t>& before, int left, int top, int width, int height)
    {
        std::vector<std::uint32_t> last;
        int same = 0;
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            auto shot = Screenshot();
            if (!shot)
                continue;
            std::vector<std::uint32_t> now = Area(*shot, left, top, width, height);
            same = now != before && now == last ? same + 1 : 0;
            last = std::move(now);
            if (same == 2)
                return shot;
        }
        return std::nullopt;
    }

    // A screenshot once the screen (or the area, when given) has not changed for `quiet`: longer
    // than a caret's blink, so a window that still has the focus does not count as still.
    std::optional<TScreenshot> WaitForStill(std::chrono::milliseconds quiet = 700ms, int left = 0, int top = 0, int width = 0, int height = 0)
    {
        std::optional<TScreenshot> last;
        auto look = [&](const TScreenshot& shot) { return width > 0 ? Area(shot, left, top, width, height) : shot.Rgb; };
        auto since = std::chrono::steady_clock::now();
        for (auto end = since + 10s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            auto shot = Screenshot();
            if (!shot)
                continue;
            auto now = std::chrono::steady_clock::now();
            if (!last || look(*shot) != look(*last)) {
                last = std::move(shot);
                since = now;
            } else if (now - since >= quiet) {
                return last;
            }
        }
        return std::nullopt;
    }

    void SaveWindow(const TScreenshot& shot, const TGeometry& g, const std::string& name)
    {
        TBitmap b(g.Width, g.Height);
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x)
                b.Surface().At(x, y) = ColorToPixel(shot.At(g.X + x, g.Y + y));
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        b.SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/" + name + ".png");
    }

    std::map<std::string, std::string> FTools;
    std::unique_ptr<TXvfb> Server;
};

}
