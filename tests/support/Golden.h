// Golden-image checks: a drawn bitmap is compared with tests/golden/<name>.png, exactly.
//
// A table of {name, width, height, draw} entries runs through one parameterised test:
//     const TGoldenCase Cases[] = {{"normal_idle", 75, 25, [](TBitmap& b) { ... }}, ...};
//     WY_GOLDEN_TESTS(FaceGolden, Cases)
// On a mismatch the test fails naming <name>.actual.png, <name>.expected.png and <name>.diff.png
// in WY_TEST_OUTPUT_DIR. With WY_UPDATE_GOLDENS=1 the golden is (re)written instead.
#pragma once

#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

struct TGoldenCase {
    std::string Name;
    int Width;
    int Height;
    // Draws onto a bitmap of Width x Height whose pixels start white.
    std::function<void(TBitmap&)> Draw;
};

// Test names already carry the case name; print only that for the parameter.
inline void PrintTo(const TGoldenCase& c, std::ostream* os) { *os << c.Name; }

namespace Golden {

inline std::filesystem::path GoldenDir() { return std::filesystem::path(WY_SOURCE_DIR) / "tests" / "golden"; }
inline std::filesystem::path OutputDir() { return std::filesystem::path(WY_TEST_OUTPUT_DIR); }

inline bool UpdateRequested()
{
    const char* v = std::getenv("WY_UPDATE_GOLDENS");
    return v && std::string(v) == "1";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Differing pixels in red over a faded copy of the expected picture; where the sizes differ the
// area outside either picture counts as differing.
inline TBitmap DiffImage(const TSurface& actual, const TSurface& expected, int& differing)
{
    const int w = std::max(actual.Width(), expected.Width());
    const int h = std::max(actual.Height(), expected.Height());
    TBitmap diff(w, h);
    differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inA = x < actual.Width() && y < actual.Height();
            const bool inE = x < expected.Width() && y < expected.Height();
            std::uint32_t out;
            if (inA && inE && actual.At(x, y) == expected.At(x, y)) {
                const std::uint32_t p = expected.At(x, y);
                const auto fade = [](std::uint32_t c) { return 192 + (c & 0xFF) / 4; };
                out = 0xFF000000u | (fade(p >> 16) << 16) | (fade(p >> 8) << 8) | fade(p);
            } else {
                out = 0xFFFF0000u;
                ++differing;
            }
            diff.Surface().At(x, y) = out;
        }
    }
    return diff;
}

inline ::testing::AssertionResult MatchesGolden(const std::string& name, const TBitmap& actual, const std::filesystem::path& outputDir = OutputDir())
{
    const std::filesystem::path goldenPath = GoldenDir() / (name + ".png");
    if (UpdateRequested()) {
        WriteBytes(goldenPath, actual.SaveToPngBytes());
        return ::testing::AssertionSuccess() << "rewrote " << goldenPath.string();
    }

    const std::filesystem::path actualPath = outputDir / (name + ".actual.png");
    if (!std::filesystem::exists(goldenPath)) {
        WriteBytes(actualPath, actual.SaveToPngBytes());
        return ::testing::AssertionFailure() << "no golden " << goldenPath.string() << "; drawn picture in " << actualPath.string()
                                             << "; run with WY_UPDATE_GOLDENS=1 to accept it";
    }

    TBitmap expected;
    expected.LoadFromPngBytes(ReadBytes(goldenPath));
    int differing = 0;
    TBitmap diff = DiffImage(actual.Surface(), expected.Surface(), differing);
    if (differing == 0)
        return ::testing::AssertionSuccess();

    const std::filesystem::path expectedPath = outputDir / (name + ".expected.png");
    const std::filesystem::path diffPath = outputDir / (name + ".diff.png");
    WriteBytes(actualPath, actual.SaveToPngBytes());
    WriteBytes(expectedPath, expected.SaveToPngBytes());
    WriteBytes(diffPath, diff.SaveToPngBytes());
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ (actual " << actual.Width() << "x"
                                         << actual.Height() << ", expected " << expected.Width() << "x" << expected.Height()
                                         << ")\n  actual:   " << actualPath.string() << "\n  expected: " << expectedPath.string()
                                         << "\n  diff:     " << diffPath.string();
}

inline void Run(const TGoldenCase& c)
{
    TBitmap bitmap(c.Width, c.Height);
    c.Draw(bitmap);
    EXPECT_TRUE(MatchesGolden(c.Name, bitmap));
}

inline std::string CaseName(const ::testing::TestParamInfo<TGoldenCase>& info) { return info.param.Name; }

}

// One test per table entry, named after it: Suite/Matches/<name>.
#define WY_GOLDEN_TESTS(Suite, Cases)                                                   \
    class Suite : public ::testing::TestWithParam<TGoldenCase> { };                     \
    TEST_P(Suite, Matches) { Golden::Run(GetParam()); }                                 \
    INSTANTIATE_TEST_SUITE_P(Golden, Suite, ::testing::ValuesIn(Cases), Golden::CaseName)
