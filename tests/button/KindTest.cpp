// Kinds: caption, stock glyph and modal result in one step, what resets a kind, and the stock
// glyphs themselves as stored resources and as drawn on an enabled and a disabled face.
#include "ButtonFixture.h"

#include "platform/core/CodePage.h"
#include "platform/graphics/Resources.h"

#include <algorithm>

namespace {

struct TKindCase {
    TWyButtonKind Kind;
    const char* Resource;
    const char* Caption; // Windows-1252
    TModalResult ModalResult;
    int GlyphHeight;
};

const TKindCase KindCases[] = {
    {bkOK, "WYOK", "OK", mrOk, 18},
    {bkCancel, "WYCANCEL", "Abbrechen", mrCancel, 18},
    {bkHelp, "WYHELP", "Hilfe", mrNone, 18},
    {bkYes, "WYYES", "Ja", mrYes, 18},
    {bkNo, "WYNO", "Nein", mrNo, 18},
    {bkClose, "WYCLOSE", "\x53\x63\x68\x6C\x69\x65\xDF\x65\x6E", mrNone, 18},
    {bkAbort, "WYABORT", "Abbrechen", mrAbort, 18},
    {bkRetry, "WYRETRY", "Wiederholen", mrRetry, 18},
    {bkIgnore, "WYIGNORE", "Ignorieren", mrIgnore, 18},
    {bkAll, "WYALL", "Alle", mrAll, 19},
};

// Each kind replaces a caption and a modal result set by hand, and brings its own glyph with
// NumGlyphs 2, even the 36 by 19 strip of bkAll; one paint in all.
TEST_F(ButtonTest, KindSetsCaptionGlyphAndModalResult)
{
    TProbeButton* b = AddButton("b", 20, 20);
    ShowForm();
    for (const TKindCase& c : KindCases) {
        SCOPED_TRACE(c.Resource);
        b->SetCaption("Mine");
        b->SetModalResult(99);
        b->SetNumGlyphs(7);
        b->Paints = 0;
        b->SetKind(c.Kind);
        EXPECT_EQ(1, b->Paints);
        EXPECT_EQ(c.Kind, b->Kind());
        EXPECT_EQ(std::string(c.Caption), b->Caption());
        EXPECT_EQ(c.ModalResult, b->ModalResult());
        EXPECT_EQ(2, b->NumGlyphs());
        EXPECT_EQ(36, b->Glyph()->Width());
        EXPECT_EQ(c.GlyphHeight, b->Glyph()->Height());
        TBitmap stock;
        stock.LoadFromResourceName(HInstance, c.Resource);
        EXPECT_TRUE(stock.Surface() == b->Glyph()->Surface());
    }
}

// bkCustom, and a value past the enumeration (nothing read past the kind table), are no preset:
// a kind's look stays and the kind is stored; only a value past the enumeration sets NumGlyphs 2.
TEST_F(ButtonTest, KindCustomKeepsEverything)
{
    struct TCase {
        TWyButtonKind Kind;
        int NumGlyphs;
    };
    const TCase cases[] = {
        {bkCustom, 3},
        {TWyButtonKind(bkAll + 1), 2},
        {TWyButtonKind(255), 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        TProbeButton* b = AddButton("b", 20, 20);
        b->SetKind(bkOK);
        b->SetNumGlyphs(3);
        TSurface glyph = b->Glyph()->Surface();
        b->Paints = 0;
        b->SetKind(c.Kind);
        EXPECT_EQ(1, b->Paints);
        EXPECT_EQ(c.Kind, b->Kind());
        EXPECT_EQ("OK", b->Caption());
        EXPECT_EQ(mrOk, b->ModalResult());
        EXPECT_EQ(c.NumGlyphs, b->NumGlyphs());
        EXPECT_TRUE(glyph == b->Glyph()->Surface());
        delete b;
    }
}

// A kind is a one-step preset: Glyph and ModalResult set it back to bkCustom, Caption does not.
TEST_F(ButtonTest, GlyphAndModalResultResetTheKindCaptionDoesNot)
{
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetKind(bkYes);
    b->SetCaption("Sure");
    EXPECT_EQ(bkYes, b->Kind());

    b->SetModalResult(mrYes);
    EXPECT_EQ(bkCustom, b->Kind());
    EXPECT_EQ("Sure", b->Caption());
    EXPECT_EQ(36, b->Glyph()->Width());

    b->SetKind(bkNo);
    TBitmap strip(72, 18);
    b->SetGlyph(&strip);
    EXPECT_EQ(bkCustom, b->Kind());
    EXPECT_EQ(4, b->NumGlyphs());
    EXPECT_EQ(mrNo, b->ModalResult());
}

TEST_F(ButtonTest, GlyphDerivesNumGlyphsFromWidthAndHeight)
{
    struct TCase {
        int Width, Height, NumGlyphs;
    };
    TProbeButton* b = AddButton("b", 20, 20);
    for (TCase c : {TCase{72, 18, 4}, {36, 19, 1}, {36, 18, 2}, {10, 20, 0}, {16, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        TBitmap strip(c.Width, c.Height);
        b->SetGlyph(&strip);
        EXPECT_EQ(c.NumGlyphs, b->NumGlyphs());
        EXPECT_EQ(c.Height, b->Glyph()->Height());
    }
    b->SetKind(bkOK);
    TBitmap* own = b->Glyph();
    b->SetGlyph(nullptr);
    EXPECT_EQ(own, b->Glyph());
    EXPECT_TRUE(b->Glyph()->Empty());
    EXPECT_EQ(0, b->NumGlyphs());
    EXPECT_EQ(bkCustom, b->Kind());
}

// ---------------------------------------------------------------------------------------------
// The stock glyphs as stored

constexpr TColor Olive = 0x00008080;
constexpr TColor Gray = 0x00808080;
constexpr TColor White = 0x00FFFFFF;

TEST(StockGlyphs, AreTwoCellStripsInTheirOwnSixteenColourTable)
{
    const std::vector<TColor> table = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
        0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (const TKindCase& c : KindCases) {
        SCOPED_TRACE(c.Resource);
        std::span<const std::uint8_t> data = FindResourceData(HInstance, c.Resource, TResourceType::Bitmap);
        EXPECT_EQ(c.GlyphHeight == 19 ? 484u : 464u, data.size());
        TBitmap strip;
        strip.LoadFromResourceName(HInstance, c.Resource);
        ASSERT_EQ(36, strip.Width());
        ASSERT_EQ(c.GlyphHeight, strip.Height());
        EXPECT_EQ(pf4bit, strip.PixelFormat());
        EXPECT_TRUE(strip.Palette() == table);

        bool close = c.Kind == bkClose;
        int bottom = strip.Height() - 1;
        TCanvas* canvas = strip.Canvas();
        EXPECT_EQ(Olive, canvas->Pixels(0, bottom));
        EXPECT_EQ(close ? White : Olive, canvas->Pixels(18, bottom));
        // The normal picture has colours of its own; the disabled one is gray and white on olive.
        int pictureColours = 0, grays = 0;
        for (int y = 0; y < strip.Height(); ++y)
            for (int x = 0; x < 18; ++x) {
                TColor normal = canvas->Pixels(x, y), disabled = canvas->Pixels(18 + x, y);
                pictureColours += normal != Olive;
                grays += disabled == Gray;
                EXPECT_TRUE(disabled == Olive || disabled == Gray || disabled == White) << 18 + x << "," << y;
                if (close && x == 17) {
                    EXPECT_EQ(White, disabled) << y;
                }
            }
        EXPECT_GT(pictureColours, 20);
        EXPECT_GT(grays, 20);
    }
}

// Each disabled cell is the normal picture's figure as an unfilled embossed outline: gray only
// on the figure's outline (never inside it), no gap in the outline wider than a pixel, every
// gray pixel with a white one directly to its right or below, and white only beside gray.
// WYCLOSE's white right-most column and bottom-left pixel are its own.
TEST(StockGlyphs, DisabledCellIsAnEmbossedOutlineOfThePicture)
{
    for (const TKindCase& c : KindCases) {
        SCOPED_TRACE(c.Resource);
        TBitmap strip;
        strip.LoadFromResourceName(HInstance, c.Resource);
        TCanvas* canvas = strip.Canvas();
        const int height = strip.Height();
        bool close = c.Kind == bkClose;
        auto onCell = [&](int x, int y) { return x >= 0 && y >= 0 && x < 18 && y < height; };
        auto figure = [&](int x, int y) { return onCell(x, y) && canvas->Pixels(x, y) != Olive; };
        auto outline = [&](int x, int y) {
            return figure(x, y) && !(figure(x - 1, y) && figure(x + 1, y) && figure(x, y - 1) && figure(x, y + 1));
        };
        auto disabled = [&](int x, int y) { return onCell(x, y) ? canvas->Pixels(18 + x, y) : Olive; };
        auto ownWhite = [&](int x, int y) { return close && (x == 17 || (x == 0 && y == height - 1)); };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 18; ++x) {
                if (disabled(x, y) == Gray) {
                    EXPECT_TRUE(outline(x, y)) << "gray off the outline at " << x << "," << y;
                    EXPECT_TRUE(disabled(x + 1, y) == White || disabled(x, y + 1) == White) << "gray without white at " << x << "," << y;
                }
                if (disabled(x, y) == White && !ownWhite(x, y)) {
                    EXPECT_TRUE(disabled(x - 1, y) == Gray || disabled(x, y - 1) == Gray) << "white away from gray at " << x << "," << y;
                }
                if (outline(x, y)) {
                    bool near = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            near = near || disabled(x + dx, y + dy) == Gray;
                    EXPECT_TRUE(near) << "outline lost around " << x << "," << y;
                }
            }
    }
}

TEST(StockGlyphs, OkAndYesShareTheirPictureAsCancelAndAbortDo)
{
    auto bytes = [](const char* name) {
        std::span<const std::uint8_t> d = FindResourceData(HInstance, name, TResourceType::Bitmap);
        return std::vector<std::uint8_t>(d.begin(), d.end());
    };
    EXPECT_TRUE(bytes("WYOK") == bytes("WYYES"));
    EXPECT_TRUE(bytes("WYCANCEL") == bytes("WYABORT"));
    std::vector<std::vector<std::uint8_t>> distinct;
    for (const char* name : {"WYOK", "WYCANCEL", "WYHELP", "WYNO", "WYCLOSE", "WYRETRY", "WYIGNORE", "WYALL"}) {
        auto b = bytes(name);
        EXPECT_TRUE(std::find(distinct.begin(), distinct.end(), b) == distinct.end()) << name;
        distinct.push_back(b);
    }
}

TEST(StockGlyphs, PaletteIconIsA24By24SixteenColourBitmapOnSilver)
{
    std::span<const std::uint8_t> data = FindResourceData(HInstance, "TWYBUTTON", TResourceType::Bitmap);
    EXPECT_EQ(392u, data.size());
    TBitmap icon;
    icon.LoadFromResourceName(HInstance, "TWYBUTTON");
    EXPECT_EQ(24, icon.Width());
    EXPECT_EQ(24, icon.Height());
    EXPECT_EQ(pf4bit, icon.PixelFormat());
    for (auto [x, y] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
        EXPECT_EQ(clSilver, icon.Canvas()->Pixels(x, y)) << x << "," << y;
}

// ---------------------------------------------------------------------------------------------
// The stock glyphs on a face

// Counts the colours of the face inside its bevel.
std::vector<int> CountColours(const ButtonTest& t, const TControl* b, const std::vector<TColor>& colours)
{
    std::vector<int> counts(colours.size());
    for (int y = 1; y < b->Height() - 1; ++y)
        for (int x = 1; x < b->Width() - 1; ++x) {
            auto it = std::find(colours.begin(), colours.end(), t.ScreenColor(b, x, y));
            if (it != colours.end())
                ++counts[std::size_t(it - colours.begin())];
        }
    return counts;
}

// Enabled, the face shows the picture; disabled, the embossed outline, left out where it is
// olive. The disabled cell of WYCLOSE has a white bottom-left pixel, so there white is left
// out and its olive shows.
TEST_F(ButtonTest, StockGlyphShowsItsDisabledCellWhenDisabled)
{
    TKeyProbe* edit = AddKeyProbe("edit", 200, 10);
    TProbeButton* ok = AddButton("ok", 20, 20);
    TProbeButton* close = AddButton("close", 20, 60);
    for (TProbeButton* b : {ok, close}) {
        b->SetLightColor(clSilver);
        b->SetShadowColor(clSilver);
    }
    ok->SetKind(bkOK);
    close->SetKind(bkClose);
    ShowForm();
    ASSERT_TRUE(edit->Focused());
    const std::vector<TColor> colours = {clGreen, clLime, White, Olive, clFuchsia};

    std::vector<int> okEnabled = CountColours(*this, ok, colours);
    EXPECT_GT(okEnabled[0], 0);
    EXPECT_GT(okEnabled[1], 0);
    EXPECT_EQ(0, okEnabled[3]);
    EXPECT_GT(CountColours(*this, close, colours)[4], 0);

    ok->SetEnabled(false);
    close->SetEnabled(false);
    Backend->Idle();
    SaveScreen("stock-disabled");
    std::vector<int> okDisabled = CountColours(*this, ok, colours);
    EXPECT_EQ(0, okDisabled[0]);
    EXPECT_EQ(0, okDisabled[1]);
    EXPECT_GT(okDisabled[2], 0);
    EXPECT_EQ(0, okDisabled[3]);
    std::vector<int> closeDisabled = CountColours(*this, close, colours);
    EXPECT_EQ(0, closeDisabled[2]);
    EXPECT_GT(closeDisabled[3], 0);
}

}

namespace {

// The pack's German captions again when the test ends, whatever it set.
struct TKindCaptionsRestored {
    ~TKindCaptionsRestored() { SetKindCaptions(GermanKindCaptions); }
};

}

// A program's own captions: every kind written afterwards gives them; a button whose kind was
// set before keeps its caption; a wrong count or bkCustom raises and changes nothing.
TEST_F(ButtonTest, KindCaptionsAreTheProgramsForEveryKindWrittenAfter)
{
    TKindCaptionsRestored restored;
    TProbeButton* before = AddButton("before", 20, 20);
    before->SetKind(bkCancel);
    SetKindCaptions(EnglishKindCaptions);
    EXPECT_EQ("Abbrechen", before->Caption());

    TProbeButton* b = AddButton("b", 20, 60);
    const char* const english[] = {"OK", "Cancel", "Help", "Yes", "No", "Close", "Abort", "Retry", "Ignore", "All"};
    for (int i = 0; i < 10; ++i) {
        const auto kind = TWyButtonKind(bkOK + i);
        const TKindCase& c = KindCases[i];
        SCOPED_TRACE(c.Resource);
        b->SetKind(kind);
        EXPECT_EQ(english[i], b->Caption());
        EXPECT_EQ(english[i], KindCaption(kind));
        // Glyph and modal result stay the kind's own.
        EXPECT_EQ(c.ModalResult, b->ModalResult());
        TBitmap stock;
        stock.LoadFromResourceName(HInstance, c.Resource);
        EXPECT_TRUE(stock.Surface() == b->Glyph()->Surface());
    }

    SetKindCaption(bkCancel, "&Cancel");
    b->SetKind(bkCancel);
    EXPECT_EQ("&Cancel", b->Caption());
    EXPECT_EQ("Abort", KindCaption(bkAbort)) << "one kind's caption leaves the others";

    EXPECT_THROW(SetKindCaptions(std::vector<std::string>{"OK", "Cancel"}), EInvalidOperation);
    EXPECT_THROW(SetKindCaption(bkCustom, "Mine"), EInvalidOperation);
    EXPECT_EQ("&Cancel", KindCaption(bkCancel));
    EXPECT_EQ("", KindCaption(bkCustom));

    SetKindCaptions(std::vector<std::string>{"O", "C", "H", "Y", "N", "Cl", "Ab", "R", "I", "A"});
    b->SetKind(bkAll);
    EXPECT_EQ("A", b->Caption());
    SetKindCaptions(GermanKindCaptions);
    b->SetKind(bkClose);
    EXPECT_EQ("\x53\x63\x68\x6C\x69\x65\xDF\x65\x6E", b->Caption());
}

// The pack's captions are Windows-1252 text: in another code page a kind gives them converted
// (bkClose is 9 bytes in Windows-1252 and 10 in UTF-8; Windows-1251 has no sharp s), and back
// in Windows-1252 they are the bytes they were.
TEST_F(ButtonTest, KindCaptionsFollowTheCodePage)
{
    TKindCaptionsRestored restored;
    TProbeButton* b = AddButton("b", 20, 20);
    struct TCase {
        int CodePage;
        const char* Close;
    };
    const TCase cases[] = {{cpUtf8, "Schlie\xC3\x9F" "en"}, {1251, "Schlie?en"}, {1250, "Schlie\xDF" "en"}, {1252, "Schlie\xDF" "en"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.CodePage);
        TScopedCodePage scope(c.CodePage);
        b->SetKind(bkClose);
        EXPECT_EQ(c.Close, b->Caption());
        EXPECT_EQ(c.Close, KindCaption(bkClose));
        EXPECT_EQ("Abbrechen", KindCaption(bkCancel));
        b->SetKind(bkCustom);
    }
    // A caption the program gave stays as given in every code page.
    SetKindCaption(bkClose, "\xD0\x97\xD0\xB0\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C");
    TScopedCodePage utf8(cpUtf8);
    EXPECT_EQ("\xD0\x97\xD0\xB0\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C", KindCaption(bkClose));
    SetKindCaptions(GermanKindCaptions);
    EXPECT_EQ(10u, KindCaption(bkClose).size());
}
