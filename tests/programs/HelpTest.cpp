// Every program of the build, and the scripts test.sh and install-deps.sh, answers --help with its usage on stdout and code 0,
// and an unknown option with the usage on stderr and code 2; neither writes a file, so no
// option is ever taken for a file name.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TProgram {
    const char* Name;
    const char* Path;
};

const TProgram Programs[] = {
#include "Programs.inc"
    {"test.sh", WY_SOURCE_DIR "/test.sh"},
    {"install-deps.sh", WY_SOURCE_DIR "/tools/install-deps.sh"},
};

struct TArgsCase {
    const char* Name;
    std::vector<std::string> Args;
    int Code;
};

// Said to every program.
const TArgsCase Common[] = {
    {"Help", {"--help"}, 0},
    {"H", {"-h"}, 0},
    {"HelpAfterAnOperand", {"out.png", "--help"}, 0},
    {"UnknownOption", {"--frobnicate"}, 2},
    {"UnknownOptionAfterAnOperand", {"out.png", "--frobnicate"}, 2},
};

struct THelpCase {
    std::string Program;
    std::string Path;
    TArgsCase Args;
};

void PrintTo(const THelpCase& c, std::ostream* os)
{
    *os << c.Program;
    for (const std::string& a : c.Args.Args)
        *os << " " << a;
}

std::vector<THelpCase> Cases()
{
    std::vector<THelpCase> cases;
    for (const TProgram& p : Programs)
        for (const TArgsCase& a : Common)
            cases.push_back({p.Name, p.Path, a});
    // The commands of faceview and wyform read options of their own; a file option must not
    // take an option for its file.
    for (const TProgram& p : Programs) {
        const std::string name = p.Name;
        if (name == "faceview") {
            cases.push_back({p.Name, p.Path, {"FaceHelp", {"face", "--help"}, 0}});
            cases.push_back({p.Name, p.Path, {"FaceUnknownOption", {"face", "--frobnicate"}, 2}});
            cases.push_back({p.Name, p.Path, {"FaceOutputIsAnOption", {"face", "-o", "--frobnicate"}, 2}});
            cases.push_back({p.Name, p.Path, {"GalleryOutputIsAnOption", {"gallery", "-o", "--frobnicate"}, 2}});
        } else if (name == "wyform") {
            cases.push_back({p.Name, p.Path, {"SnapHelp", {"snap", "--help"}, 0}});
            cases.push_back({p.Name, p.Path, {"CheckUnknownOption", {"check", "--frobnicate"}, 2}});
            cases.push_back({p.Name, p.Path, {"SnapOutputIsAnOption", {"snap", WY_SOURCE_DIR "/demo/Sample.dfm", "-o", "--frobnicate"}, 2}});
        }
    }
    return cases;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

class Options : public ::testing::TestWithParam<THelpCase> {};

}

TEST_P(Options, UsageOnTheRightStreamNoFileWritten)
{
    const THelpCase& c = GetParam();
    std::vector<std::string> argv{c.Path};
    argv.insert(argv.end(), c.Args.Args.begin(), c.Args.Args.end());
    // Without a display, a program that ignored its arguments would end at once with code 1
    // instead of showing a window.
    TProgramRun run = RunProgram(argv, {{"WY_BACKEND", std::nullopt}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    ASSERT_TRUE(run.Code) << "still running after 30 s";
    EXPECT_EQ(*run.Code, c.Args.Code) << "stdout: " << run.Out << "\nstderr: " << run.Err;
    const std::string& usageStream = c.Args.Code == 0 ? run.Out : run.Err;
    const std::string& quietStream = c.Args.Code == 0 ? run.Err : run.Out;
    EXPECT_NE(Lower(usageStream).find("usage: "), std::string::npos) << usageStream;
    EXPECT_EQ(quietStream, "");
    if (c.Args.Code != 0) {
        bool named = std::any_of(c.Args.Args.begin(), c.Args.Args.end(), [&](const std::string& a) { return run.Err.find("'" + a + "'") != std::string::npos; });
        EXPECT_TRUE(named) << "names what it refuses: " << run.Err;
    }
    EXPECT_EQ(run.Left, std::vector<std::string>{}) << "files written";
}

INSTANTIATE_TEST_SUITE_P(Programs, Options, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<THelpCase>& info) {
    std::string name = info.param.Program + "_" + info.param.Args.Name;
    std::replace_if(name.begin(), name.end(), [](unsigned char ch) { return !std::isalnum(ch); }, '_');
    return name;
});
