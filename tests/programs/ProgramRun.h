// Runs a program of the build to its end in a scratch working folder of its own, with changes
// to the environment, and keeps its exit code, both output streams and what it left behind.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

struct TProgramRun {
    std::optional<int> Code; // nothing when it was still running at the time limit
    std::string Out;
    std::string Err;
    std::vector<std::string> Left; // what the working folder holds afterwards
};

// A variable mapped to nothing is removed from the program's environment.
using TEnvChanges = std::map<std::string, std::optional<std::string>>;

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline TProgramRun RunProgram(const std::vector<std::string>& argv, const TEnvChanges& changes = {},
    std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "wy-program-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    const fs::path root = pattern, cwd = root / "cwd", out = root / "stdout", err = root / "stderr";
    fs::create_directory(cwd);

    // Everything the child needs is made before fork.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            env[name] = *value;
        else
            env.erase(name);
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : env)
        envStrings.push_back(name + "=" + value);
    std::vector<char*> envp, args;
    for (std::string& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = argv;
    for (std::string& s : argStrings)
        args.push_back(s.data());
    args.push_back(nullptr);
    const std::string cwdPath = cwd.string(), outPath = out.string(), errPath = err.string();

    pid_t pid = fork();
    if (pid == 0) {
        int o = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int null = open("/dev/null", O_RDONLY);
        if (o < 0 || e < 0 || null < 0 || chdir(cwdPath.c_str()) != 0)
            _exit(126);
        dup2(null, 0);
        dup2(o, 1);
        dup2(e, 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    TProgramRun run;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.Out = ReadWholeFile(out);
    run.Err = ReadWholeFile(err);
    for (const auto& entry : fs::directory_iterator(cwd))
        run.Left.push_back(entry.path().filename().string());
    fs::remove_all(root);
    return run;
}
