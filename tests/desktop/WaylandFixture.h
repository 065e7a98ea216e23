// Programs in a real Wayland window: a headless sway of their own (it refuses to run as root,
// so as root the compositor and the program run as an unprivileged user made for the tests),
// swaymsg to find windows and move the seat's cursor, grim for screenshots, and a virtual
// pointer of ours so that the seat has a pointer to click with.
#pragma once

#include "DesktopFixture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

namespace desktop {

// The output's size in layout pixels.
constexpr int LayoutWidth = 1024, LayoutHeight = 768;
// Where the pointer rests, away from every window.
constexpr int RestX = 2, RestY = 2;

// The user the compositor and programs run as when the tests run as root.
constexpr const char* WaylandTestUser = "wy-wayland-test";

// A child process run as another user (uid and gid), or as this one when `uid` is -1, with
// only the environment given (and PATH).
class TUserProcess {
public:
    TUserProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, int uid, int gid, bool captureOutput = false,
        const std::string& errorFile = "", bool pipeInput = false)
    {
        int out[2] = {-1, -1};
        int in[2] = {-1, -1};
        if ((captureOutput && pipe(out) != 0) || (pipeInput && pipe(in) != 0))
            throw std::runtime_error("pipe failed");
        FPid = fork();
        if (FPid == 0) {
            if (uid >= 0 && (setgroups(0, nullptr) != 0 || setgid(gid_t(gid)) != 0 || setuid(uid_t(uid)) != 0))
                _exit(126);
            clearenv();
            setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
            for (auto& [k, v] : env)
                setenv(k.c_str(), v.c_str(), 1);
            if (captureOutput) {
                dup2(out[1], 1);
                close(out[0]);
                close(out[1]);
            }
            if (pipeInput) {
                dup2(in[0], 0);
                close(in[0]);
                close(in[1]);
            }
            int err = open(errorFile.empty() ? "/dev/null" : errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) {
                dup2(err, 2);
                close(err);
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
        if (pipeInput) {
            close(in[0]);
            FIn = in[1];
        }
    }
    ~TUserProcess()
    {
        if (FIn >= 0)
            close(FIn);
        if (FPid > 0 && !FExited) {
            kill(FPid, SIGKILL);
            waitpid(FPid, nullptr, 0);
        }
        if (FOut >= 0)
            close(FOut);
    }
    TUserProcess(const TUserProcess&) = delete;
    TUserProcess& operator=(const TUserProcess&) = delete;

    pid_t Pid() const { return FPid; }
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
            std::this_thread::sleep_for(10ms);
        }
    }
    std::string ReadAll()
    {
        std::string s;
        char buf[4096];
        ssize_t n;
        while (FOut >= 0 && (n = read(FOut, buf, sizeof buf)) > 0)
            s.append(buf, std::size_t(n));
        return s;
    }
    // One line to its input, and the next line of its output (within 10 s).
    std::string Ask(const std::string& line)
    {
        std::string request = line + "\n";
        if (FIn < 0 || write(FIn, request.data(), request.size()) != ssize_t(request.size()))
            return {};
        return ReadLine();
    }
    std::string ReadLine()
    {
        std::string answer;
        pollfd pfd{FOut, POLLIN, 0};
        char c = 0;
        while (FOut >= 0 && poll(&pfd, 1, 10000) > 0 && read(FOut, &c, 1) == 1 && c != '\n')
            answer += c;
        return answer;
    }
    void Terminate()
    {
        if (FPid > 0 && !FExited) {
            kill(FPid, SIGTERM);
            if (!Wait(1s))
                kill(FPid, SIGKILL);
            Wait(5s);
        }
    }

private:
    pid_t FPid = -1;
    int FOut = -1;
    int FIn = -1;
    bool FExited = false;
};

// A window as sway's tree places it, in layout pixels.
struct TWaylandWindow {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Floating = false;
};

// The rectangle `"rect": {...}` of the node named `name` in swaymsg's tree: the node's own
// rectangle comes before its name, its children's after.
inline std::optional<TWaylandWindow> FindInTree(const std::string& tree, const std::string& name)
{
    auto at = tree.find("\"name\": \"" + name + "\"");
    if (at == std::string::npos)
        return std::nullopt;
    auto rect = tree.rfind("\"rect\": {", at);
    if (rect == std::string::npos)
        return std::nullopt;
    auto number = [&](const char* key) {
        auto k = tree.find(std::string("\"") + key + "\": ", rect);
        return k == std::string::npos ? 0 : std::atoi(tree.c_str() + k + std::strlen(key) + 4);
    };
    auto type = tree.rfind("\"type\": \"", rect);
    TWaylandWindow w{number("x"), number("y"), number("width"), number("height"), false};
    w.Floating = type != std::string::npos && tree.compare(type + 9, 13, "floating_con\"") == 0;
    return w;
}

// A headless sway with one output of 1024 x 768 layout pixels at the scale given.
class WaylandTest : public ::testing::Test {
protected:
    virtual int OutputScale() const { return 1; }

    void SetUp() override
    {
        if (!WY_HAVE_SDL2)
            GTEST_SKIP() << "built without SDL2";
        for (auto [name, package] : std::vector<std::pair<std::string, std::string>>{{"sway", "sway"}, {"swaymsg", "sway"}, {"grim", "grim"}}) {
            auto path = FindProgram(name);
            if (!path) {
                GTEST_SKIP() << "needs " << name << " (package " << package << ")";
            }
            FTools[name] = *path;
        }
        ASSERT_TRUE(User()) << "no user to run the compositor as";
        char dir[] = "/tmp/wy-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        FRuntime = dir;
        if (FUid >= 0) {
            ASSERT_EQ(chown(dir, uid_t(FUid), gid_t(FGid)), 0) << std::strerror(errno);
        }
        chmod(dir, 0700);
        {
            std::ofstream config(FRuntime + "/config");
            config << "xwayland disable\n"
                   << "output HEADLESS-1 mode " << LayoutWidth * OutputScale() << "x" << LayoutHeight * OutputScale() << " position 0 0 scale "
                   << OutputScale() << "\n"
                   << "default_border none\ndefault_floating_border none\n";
        }
        FSway = std::make_unique<TUserProcess>(std::vector<std::string>{FTools["sway"], "-c", FRuntime + "/config"},
            std::map<std::string, std::string>{{"HOME", FRuntime}, {"XDG_RUNTIME_DIR", FRuntime}, {"WLR_BACKENDS", "headless"}, {"WLR_RENDERER", "pixman"},
                {"WLR_LIBINPUT_NO_DEVICES", "1"}},
            FUid, FGid, false, FRuntime + "/sway.log");
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end && (FDisplay.empty() || FSocket.empty());
             std::this_thread::sleep_for(50ms)) {
            for (const auto& entry : std::filesystem::directory_iterator(FRuntime)) {
                std::string name = entry.path().filename();
                if (name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos)
                    FDisplay = name;
                if (name.rfind("sway-ipc.", 0) == 0)
                    FSocket = entry.path();
            }
        }
        ASSERT_FALSE(FDisplay.empty() || FSocket.empty()) << "sway did not start: " << Log("sway.log");
        ASSERT_TRUE(WaitFor([&] { return !Swaymsg({"-t", "get_outputs"}).empty(); })) << "sway does not answer";
        // The seat offers a pointer only once it has a pointer device.
        if (!std::string(VIRTUAL_POINTER_PATH).empty()) {
            FPointer = std::make_unique<TUserProcess>(std::vector<std::string>{VIRTUAL_POINTER_PATH}, Environment(), FUid, FGid, true, FRuntime + "/pointer.log", true);
            ASSERT_EQ(FPointer->ReadLine(), "ready") << "no virtual pointer: " << Log("pointer.log");
            // The compositor draws the cursor into its screenshots: it rests in a corner.
            MoveTo(RestX, RestY);
        }
    }
    bool HasPointer() const { return FPointer != nullptr; }

    void TearDown() override
    {
        FPrograms.clear();
        FPointer.reset();
        if (FSway)
            FSway->Terminate();
        if (!FRuntime.empty())
            std::filesystem::remove_all(FRuntime);
    }

    // As root, the test user, made once for all runs; otherwise this user.
    bool User()
    {
        if (geteuid() != 0)
            return true;
        passwd* p = getpwnam(WaylandTestUser);
        if (!p) {
            TProcess add({"/usr/sbin/useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", WaylandTestUser}, {});
            add.Wait(30s);
            p = getpwnam(WaylandTestUser);
        }
        if (!p)
            return false;
        FUid = int(p->pw_uid);
        FGid = int(p->pw_gid);
        return true;
    }

    std::map<std::string, std::string> Environment() const
    {
        return {{"HOME", FRuntime}, {"XDG_RUNTIME_DIR", FRuntime}, {"WAYLAND_DISPLAY", FDisplay}, {"SWAYSOCK", FSocket}};
    }

    std::string Log(const std::string& name) const
    {
        std::ifstream in(FRuntime + "/" + name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string Tool(const std::string& name, std::vector<std::string> args)
    {
        args.insert(args.begin(), FTools.at(name));
        TUserProcess p(args, Environment(), FUid, FGid, true);
        std::string out = p.ReadAll();
        return p.Wait(10s) == 0 ? out : std::string();
    }
    std::string Swaymsg(std::vector<std::string> args) { return Tool("swaymsg", std::move(args)); }
    // The pointer to a point of the layout: a move of the pointer device, which the compositor
    // passes on to the window under it (sway's "seat cursor set" moves its cursor without
    // telling the client).
    void MoveTo(int x, int y)
    {
        EXPECT_EQ(FPointer->Ask("move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(LayoutWidth) + " " + std::to_string(LayoutHeight)), "ok");
    }
    // A click there, the button pressed and released through the seat's cursor.
    void Click(int x, int y, const std::string& button = "button1")
    {
        MoveTo(x, y);
        Swaymsg({"seat seat0 cursor press " + button});
        Swaymsg({"seat seat0 cursor release " + button});
    }

    // Starts one of the project's programs on the compositor with SDL's Wayland driver.
    TUserProcess* Start(const std::string& path, std::map<std::string, std::string> extra = {}, std::vector<std::string> args = {})
    {
        auto env = Environment();
        env["SDL_VIDEODRIVER"] = "wayland";
        env["WY_BACKEND"] = "sdl2";
        const char* asan = std::getenv("ASAN_OPTIONS");
        env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        for (auto& [k, v] : extra)
            env[k] = v;
        args.insert(args.begin(), path);
        FPrograms.push_back(std::make_unique<TUserProcess>(args, env, FUid, FGid, false, FRuntime + "/programs.log"));
        return FPrograms.back().get();
    }

    // The window of that title once sway shows it.
    std::optional<TWaylandWindow> WaitForWindow(const std::string& name)
    {
        std::optional<TWaylandWindow> w;
        WaitFor([&] { return (w = FindInTree(Swaymsg({"-t", "get_tree"}), name)).has_value() && w->Width > 0; });
        return w;
    }

    // The output as grim takes it, in its own pixels (the layout's times the scale).
    std::optional<TBitmap> Screenshot()
    {
        std::string file = FRuntime + "/shot.png";
        std::filesystem::remove(file);
        if (Tool("grim", {file}).empty() && !std::filesystem::exists(file))
            return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        if (bytes.empty())
            return std::nullopt;
        TBitmap b;
        b.LoadFromPngBytes(bytes);
        return b;
    }

    template <class F>
    static bool WaitFor(F ready, std::chrono::milliseconds timeout = 10s)
    {
        for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
            if (ready())
                return true;
        return false;
    }

    std::map<std::string, std::string> FTools;
    std::unique_ptr<TUserProcess> FSway;
    std::unique_ptr<TUserProcess> FPointer;
    std::vector<std::unique_ptr<TUserProcess>> FPrograms;
    std::string FRuntime, FDisplay, FSocket;
    int FUid = -1, FGid = -1;
};

}
