// The application's code page: its names, the choice and its errors, text between it and UTF-8,
// stepping over whole characters (one to four bytes in UTF-8, a broken byte on its own), and text
// drawn and measured by characters, from a fallback face where the chosen one lacks them.
#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CodePage, NamesAndNumbersChooseOneOrNone)
{
    struct TCase {
        const char* Name;
        std::optional<int> CodePage;
    };
    const TCase cases[] = {
        {"1252", 1252}, {"1250", 1250}, {"1258", 1258}, {"874", 874}, {"65001", cpUtf8}, {"UTF-8", cpUtf8},
        {"utf8", cpUtf8}, {"cp1251", 1251}, {"Windows-1253", 1253}, {"1249", std::nullopt}, {"1259", std::nullopt},
        {"437", std::nullopt}, {"", std::nullopt}, {" 1252", std::nullopt}, {"12520", std::nullopt},
        {"utf-16", std::nullopt}, {"-1252", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CodePageNamed(c.Name), c.CodePage) << "'" << c.Name << "'";
}

TEST(CodePage, IsWindows1252UnlessChosenAndAScopePutsTheOneBeforeBack)
{
    EXPECT_EQ(CodePage(), cpDefault);
    {
        TScopedCodePage utf8(cpUtf8);
        EXPECT_EQ(CodePage(), cpUtf8);
        {
            TScopedCodePage cyrillic(1251);
            EXPECT_EQ(CodePage(), 1251);
        }
        EXPECT_EQ(CodePage(), cpUtf8);
    }
    EXPECT_EQ(CodePage(), cpDefault);
    try {
        SetCodePage(1249);
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "SetCodePage: 1249 is no code page; use 1250 to 1258, 874 or 65001 (UTF-8)");
    }
    EXPECT_EQ(CodePage(), cpDefault);
}

// The same text in UTF-8 and in a code page, both ways; text the code page lacks becomes the
// `missing` mark or nothing.
TEST(CodePage, TextBetweenTheCodePageAndUtf8)
{
    struct TCase {
        int CodePage;
        const char* Utf8;
        const char* Text;
    };
    const TCase cases[] = {
        {1252, "Schlie\u00DFen \u20AC", "Schlie\xDF" "en \x80"},
        {1251, "\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"},
        {1250, "\u0141\u00F3d\u017A \u017C\u00F3\u0142w", "\xA3\xF3" "d\x9F \xBF\xF3\xB3w"},
        {1253, "\u03A9\u03BC\u03AD\u03B3\u03B1", "\xD9\xEC\xDD\xE3\xE1"},
        {874, "\u0E44\u0E17\u0E22", "\xE4\xB7\xC2"},
        {cpUtf8, "a\u03C0\u4E2D\U0001F600", "a\u03C0\u4E2D\U0001F600"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.CodePage);
        TScopedCodePage scope(c.CodePage);
        EXPECT_EQ(Utf8ToCodePage(c.Utf8), c.Text);
        EXPECT_EQ(CodePageToUtf8(c.Text), c.Utf8);
    }
    struct TMissing {
        int CodePage;
        const char* Utf8;
        const char* Dropped;
        const char* Marked;
    };
    const TMissing missing[] = {
        {1252, "\u03A9\u2192\u4E2D\U0001F600", "", "????"},
        {1251, "\u044F\u00DF\u4E2D", "\xFF", "\xFF??"},
        {1252, "a\xC3(b\xE4\xB8", "a(b", "a?(b??"}, // each byte of a broken sequence on its own
        {cpUtf8, "a\xC3(b\xE4\xB8", "a(b", "a?(b??"},
    };
    for (const TMissing& c : missing) {
        SCOPED_TRACE(c.CodePage);
        TScopedCodePage scope(c.CodePage);
        EXPECT_EQ(Utf8ToCodePage(c.Utf8), c.Dropped);
        EXPECT_EQ(Utf8ToCodePage(c.Utf8, '?'), c.Marked);
    }
    // Every byte of every single-byte code page goes to UTF-8 and back unchanged.
    for (int cp : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        TScopedCodePage scope(cp);
        std::string all;
        for (int b = 1; b < 256; ++b)
            all += char(b);
        EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(all)), all) << cp;
    }
}

// Where each character starts and ends, forwards and backwards: the boundaries a caret may
// stand at, which are the same both ways.
TEST(CodePage, StepsOverWholeCharacters)
{
    struct TCase {
        int CodePage;
        std::string Text;
        std::vector<std::size_t> Stops;
        std::vector<char32_t> Codes;
    };
    const TCase cases[] = {
        {1252, "a\xE9\x80", {0, 1, 2, 3}, {'a', 0xE9, 0x20AC}},
        {1251, "\xC0\xFF", {0, 1, 2}, {0x410, 0x44F}},
        {cpUtf8, "a\xCF\x80\xE4\xB8\xAD\xF0\x9F\x98\x80", {0, 1, 3, 6, 10}, {'a', 0x3C0, 0x4E2D, 0x1F600}},
        // A stray continuation byte, a lead without its continuation, an overlong form: one byte each.
        {cpUtf8, "\x80" "a\xE4\xB8" "b\xC0\xAF", {0, 1, 2, 3, 4, 5, 6, 7}, {0xFFFD, 'a', 0xFFFD, 0xFFFD, 'b', 0xFFFD, 0xFFFD}},
        {cpUtf8, "", {0}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.CodePage);
        TScopedCodePage scope(c.CodePage);
        std::vector<std::size_t> forward{0}, backward{c.Text.size()};
        std::vector<char32_t> codes;
        for (std::size_t i = 0; i < c.Text.size();) {
            std::size_t j = i;
            codes.push_back(DecodeChar(c.Text, j));
            i = NextCharIndex(c.Text, i);
            EXPECT_EQ(i, j);
            forward.push_back(i);
        }
        for (std::size_t i = c.Text.size(); i > 0;)
            backward.insert(backward.begin(), i = PrevCharIndex(c.Text, i));
        EXPECT_EQ(forward, c.Stops);
        EXPECT_EQ(backward, c.Stops);
        EXPECT_EQ(codes, c.Codes);
        EXPECT_EQ(NextCharIndex(c.Text, c.Text.size()), c.Text.size());
        EXPECT_EQ(PrevCharIndex(c.Text, 0), 0u);
    }
}

TEST(CodePage, CharactersAreEncodedOrRefused)
{
    TScopedCodePage cyrillic(1251);
    EXPECT_EQ(EncodeChar(0x416), std::string("\xC6"));
    EXPECT_EQ(EncodeChar(0xE9), std::nullopt);
    TScopedCodePage utf8(cpUtf8);
    EXPECT_EQ(EncodeChar(0x4E2D), std::string("\xE4\xB8\xAD"));
    EXPECT_EQ(EncodeChar(0xD800), std::nullopt);
    EXPECT_EQ(EncodeChar(0x110000), std::nullopt);
}

TEST(CodePage, LowerCaseOfLatinGreekAndCyrillicLetters)
{
    const std::pair<char32_t, char32_t> cases[] = {
        {'A', 'a'}, {'a', 'a'}, {0xC9, 0xE9}, {0xD7, 0xD7}, {0x141, 0x142}, {0x142, 0x142}, {0x104, 0x105},
        {0x17B, 0x17C}, {0x178, 0xFF}, {0x3A9, 0x3C9}, {0x386, 0x3AC}, {0x38F, 0x3CE}, {0x410, 0x430},
        {0x42F, 0x44F}, {0x401, 0x451}, {0x4E2D, 0x4E2D}, {'1', '1'},
    };
    for (auto [upper, lower] : cases)
        EXPECT_EQ(LowerCodePoint(upper), lower) << std::hex << unsigned(upper);
}

// Windows-1252 keeps the case of every byte it always had: the ASCII letters, the accented
// letters 0xC0-0xDE and 0xE0-0xFE but the two signs, and the four pairs of the 0x80 row; the
// sharp s, the micro sign and the rest have no partner in the code page.
TEST(CaseMap, Windows1252KeepsTheCaseOfEveryByte)
{
    TScopedCodePage scope(1252);
    int lower[256], upper[256];
    for (int b = 0; b < 256; ++b)
        lower[b] = upper[b] = b;
    auto pair = [&](int capital, int small) {
        lower[capital] = small;
        upper[small] = capital;
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            pair(c, c + 0x20);
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, char(b));
        EXPECT_EQ((unsigned char)LowerCaseText(byte)[0], lower[b]) << std::hex << b;
        EXPECT_EQ((unsigned char)UpperCaseText(byte)[0], upper[b]) << std::hex << b;
    }
}

TEST(CaseMap, TextChangesCaseInEveryCodePage)
{
    struct TCase {
        int CodePage;
        const char* Text, * Upper, * Lower; // UTF-8
    };
    const TCase cases[] = {
        {1252, "Stra\xC3\x9F" "e \xC2\xB5 \xC3\xBF \xC5\x92", "STRA\xC3\x9F" "E \xC2\xB5 \xC5\xB8 \xC5\x92", "stra\xC3\x9F" "e \xC2\xB5 \xC3\xBF \xC5\x93"},
        {1251, "\xD0\x96\xD1\x91\xD0\xBB\xD1\x82\xD1\x8B\xD0\xB9 \xD0\x82", "\xD0\x96\xD0\x81\xD0\x9B\xD0\xA2\xD0\xAB\xD0\x99 \xD0\x82",
            "\xD0\xB6\xD1\x91\xD0\xBB\xD1\x82\xD1\x8B\xD0\xB9 \xD1\x92"},
        {1253, "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", "\xCE\xA9\xCE\x9C\xCE\x88\xCE\x93\xCE\x91", "\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"},
        {1250, "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\x93" "D\xC5\xB9", "\xC5\x82\xC3\xB3" "d\xC5\xBA"},
        {cpUtf8, "\xD0\x96\xD1\x91\xD0\xBB \xCE\xA9\xCE\xBC\xCE\xAD \xC5\x81\xC3\xB3" "d\xC5\xBA \xE4\xB8\xAD Stra\xC3\x9F" "e",
            "\xD0\x96\xD0\x81\xD0\x9B \xCE\xA9\xCE\x9C\xCE\x88 \xC5\x81\xC3\x93" "D\xC5\xB9 \xE4\xB8\xAD STRA\xC3\x9F" "E",
            "\xD0\xB6\xD1\x91\xD0\xBB \xCF\x89\xCE\xBC\xCE\xAD \xC5\x82\xC3\xB3" "d\xC5\xBA \xE4\xB8\xAD stra\xC3\x9F" "e"},
        {cpUtf8, "\xC2\xB5", "\xCE\x9C", "\xC2\xB5"}, // the micro sign's capital is the Greek one
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage) + ": " + c.Text);
        TScopedCodePage scope(c.CodePage);
        const std::string text = Utf8ToCodePage(c.Text);
        EXPECT_EQ(CodePageToUtf8(UpperCaseText(text)), c.Upper);
        EXPECT_EQ(CodePageToUtf8(LowerCaseText(text)), c.Lower);
    }
    TScopedCodePage scope(cpUtf8);
    EXPECT_EQ(UpperCaseText("a\xFF\xD0" "b"), "A\xFF\xD0" "B") << "broken UTF-8 stays as it is";
}

TEST(CaseMap, TextsOrderAndStartCaseBlindInEveryCodePage)
{
    struct TCase {
        int CodePage;
        const char* A, * B; // UTF-8
        int Order;          // sign of CompareTextNoCase(A, B)
        bool AStartsB;
    };
    const TCase cases[] = {
        {1252, "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", 0, true},
        {1252, "\xC5\xA0", "\xC3\xA9", -1, false}, // by the bytes, as always: 0x9A before 0xE9
        {1252, "ab", "ABC", -1, true},
        {1251, "\xD0\xB6\xD1\x83\xD0\xBA", "\xD0\x96\xD0\xA3\xD0\x9A", 0, true},
        {1251, "\xD0\xAF", "\xD0\xB0", 1, false},
        {1251, "\xD0\x96", "\xD0\xB6\xD1\x83\xD0\xBA", -1, true},
        {cpUtf8, "\xD0\x96\xD1\x83\xD0\xBA", "\xD0\xB6\xD1\x83\xD0\xBA", 0, true},
        {cpUtf8, "\xD1\x91", "\xD0\x81\xD0\xB6", -1, true},
        {cpUtf8, "\xD0\x96", "\xD0\x97", -1, false}, // the same first byte
        {cpUtf8, "\xCE\xA9", "\xCF\x89\xCE\xB1", -1, true},
        {cpUtf8, "z", "\xC3\xA9", -1, false},
        {cpUtf8, "\xE4\xB8\xAD", "\xE4\xB8\xAD\xE6\x96\x87", -1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage) + ": " + c.A + " / " + c.B);
        TScopedCodePage scope(c.CodePage);
        const std::string a = Utf8ToCodePage(c.A), b = Utf8ToCodePage(c.B);
        const int order = CompareTextNoCase(a, b);
        EXPECT_EQ((order > 0) - (order < 0), c.Order);
        const int back = CompareTextNoCase(b, a);
        EXPECT_EQ((back > 0) - (back < 0), -c.Order);
        EXPECT_EQ(StartsTextNoCase(a, b), c.AStartsB);
    }
}

namespace {

TFont Dialog()
{
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetHeight(-11);
    return f;
}

}

// The same characters measure and lay out the same whatever code page holds them; the accelerator
// underline spans its whole character, a line wraps between words and never inside a character.
TEST(CodePageText, DrawsAndMeasuresCharactersNotBytes)
{
    struct TCase {
        int CodePage;
        const char* Word;   // "Привет" or "Grüße"
        const char* First;  // its first character
        const char* Second; // "мир" or "Welt"
    };
    const TCase cases[] = {
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "\xCF", "\xEC\xE8\xF0"},
        {cpUtf8, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\x9F", "\xD0\xBC\xD0\xB8\xD1\x80"},
        {1252, "Gr\xFC\xDF" "e", "G", "Welt"},
        {cpUtf8, "Gr\xC3\xBC\xC3\x9F" "e", "G", "Welt"},
    };
    const TFont font = Dialog();
    std::vector<int> widths;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(CodePageTitle(c.CodePage)) + " " + c.Word);
        TScopedCodePage scope(c.CodePage);
        const std::string word = c.Word, second = c.Second;
        const int wordWidth = FontEngine::TextWidth(font, word);
        widths.push_back(wordWidth);
        int sum = 0;
        for (std::size_t i = 0; i < word.size(); i = NextCharIndex(word, i))
            sum += FontEngine::TextWidth(font, word.substr(i, NextCharIndex(word, i) - i));
        EXPECT_EQ(sum, wordWidth);

        const TFormattedText accel = LayoutText(font, "&" + word, Bounds(0, 0, 200, 20), DT_SINGLELINE);
        ASSERT_EQ(accel.Lines.size(), 1u);
        EXPECT_EQ(accel.Lines[0].Runs[0].Text, word);
        EXPECT_EQ(accel.Lines[0].Underline.Width(), FontEngine::TextWidth(font, c.First) - 1);

        const TFormattedText wrapped = LayoutText(font, word + " " + second, Bounds(0, 0, wordWidth + 2, 100), DT_WORDBREAK);
        ASSERT_EQ(wrapped.Lines.size(), 2u);
        EXPECT_EQ(wrapped.Lines[0].Runs[0].Text, word);
        EXPECT_EQ(wrapped.Lines[1].Runs[0].Text, second);

        const TFormattedText tabbed = LayoutText(font, word + "\t" + second, Bounds(0, 0, 400, 20), DT_EXPANDTABS | DT_SINGLELINE);
        ASSERT_EQ(tabbed.Lines[0].Runs.size(), 2u);
        const int stop = tabbed.Lines[0].Runs[1].Pos.X;
        EXPECT_GT(stop, wordWidth);
        EXPECT_EQ(tabbed.Lines[0].Box.Width(), stop + FontEngine::TextWidth(font, second));
    }
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(widths[2], widths[3]);
}

// A character the face lacks is drawn from a face that has it (the test machines' package list
// holds one with Chinese and Japanese), not as the face's missing-glyph box.
TEST(CodePageText, ACharacterTheFaceLacksComesFromAFaceThatHasIt)
{
    TScopedCodePage utf8(cpUtf8);
    const TFont font = Dialog();
    TBitmap missing(40, 20), chinese(40, 20), japanese(40, 20);
    for (TBitmap* b : {&missing, &chinese, &japanese}) {
        b->Canvas()->Brush()->SetColor(clWhite);
        b->Canvas()->FillRect(Rect(0, 0, 40, 20));
        b->Canvas()->Font()->Assign(&font);
    }
    missing.Canvas()->TextOut(2, 2, "\xF4\x8F\xBF\xBD"); // U+10FFFD, a private character no face has
    chinese.Canvas()->TextOut(2, 2, "\xE4\xB8\xAD");      // U+4E2D
    japanese.Canvas()->TextOut(2, 2, "\xE3\x81\x82");     // U+3042 hiragana a
    auto inked = [](const TBitmap& b) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += PixelToColor(b.Surface().At(x, y)) != clWhite;
        return n;
    };
    EXPECT_GT(inked(chinese), 0);
    EXPECT_GT(inked(japanese), 0);
    EXPECT_FALSE(chinese.Surface() == missing.Surface());
    EXPECT_FALSE(japanese.Surface() == missing.Surface());
    EXPECT_FALSE(chinese.Surface() == japanese.Surface());
    EXPECT_GE(FontEngine::TextWidth(font, "\xE4\xB8\xAD"), 9) << "a full-width character";
}
