// The speed button in form descriptions: its published order makes a stored Down, a stored
// glyph and a stored bsModern load as they were written.
#include "StreamingFixture.h"

#include "pack/WySpeedButton.h"

namespace {

// Puts all digits on one line, unlike the writer's 32 bytes per line; the reader takes either
// layout.
std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    // The bytes are unsigned, so the shift and the mask both give 0 to 15 and stay within the
    // digits.
    for (std::uint8_t b : bytes)
        s += std::string{hex[b >> 4], hex[b & 15]};
    return s;
}

// A glyph strip of `width` x 16 pixels.
std::string GlyphData(int width)
{
    // The height is fixed at 16, so a width of 64 makes a strip of four square pictures.
    TBitmap b(width, 16);
    b.SetPixelFormat(pf24bit);
    // The line ends with its own break but has no indent; the caller puts the spaces in front.
    return "Glyph.Data = {" + Hex(b.SaveToBytes()) + "}\n";
}

// Neither the name nor the class is checked here. The description has to contain a TWySpeedButton
// of that name, since the callers use the result at once.
TWySpeedButton* Button(TComponent* form, const char* name)
{
    return static_cast<TWySpeedButton*>(form->FindComponent(name));
}

}

TEST_F(StreamingTest, AStoredDownNeverWalksTheGroupWhileLoading)
{
    // GroupIndex comes first in the text; applied in this order the second Down would release the first.
    auto form = Read("object F: TPlainForm\n"
                     "  object P: TFixturePanel\n"
                     "    object B1: TWySpeedButton\n"
                     "      GroupIndex = 1\n"
                     "      Down = True\n"
                     "    end\n"
                     "    object B2: TWySpeedButton\n"
                     "      GroupIndex = 1\n"
                     "    end\n"
                     "    object B3: TWySpeedButton\n"
                     "      GroupIndex = 1\n"
                     "      Down = True\n"
                     "    end\n"
                     "  end\n"
                     "end\n");
    // B1 and B3 are both down although they share group 1. A click could not bring this about, as
    // pressing one button releases the other, so it shows that Down was set before the group
    // existed.
    EXPECT_TRUE(Button(form.get(), "B1")->Down());
    // B2 has no stored Down and must stay up: loading its neighbours may not press it.
    EXPECT_FALSE(Button(form.get(), "B2")->Down());
    EXPECT_TRUE(Button(form.get(), "B3")->Down());
    // The group index still arrives, only later than Down.
    EXPECT_EQ(Button(form.get(), "B3")->GroupIndex(), 1);
}

TEST_F(StreamingTest, AStoredGlyphGoesIntoTheButtonsBitmapAndNumGlyphsIsNotDerived)
{
    // Two buttons get the same strip, one without and one with a stored NumGlyphs, to tell a
    // missing count from an explicit one.
    auto form = Read("object F: TPlainForm\n"
                     "  object Derived: TWySpeedButton\n"
                     "    " + GlyphData(64) +
                     "  end\n"
                     "  object Stored: TWySpeedButton\n"
                     "    NumGlyphs = 1\n"
                     "    " + GlyphData(64) +
                     "  end\n"
                     "end\n");
    TWySpeedButton* derived = Button(form.get(), "Derived");
    // The pixels are there, so the count of 0 checked below does not come from a glyph that failed
    // to load.
    EXPECT_EQ(derived->Glyph()->Width(), 64);
    EXPECT_EQ(derived->Glyph()->Height(), 16);
    EXPECT_EQ(derived->NumGlyphs(), 0) << "the Glyph setter (which derives 4) was not used";
    // The stored 1 survives as well. A count derived from the strip would be 64 / 16 = 4 and would
    // have replaced it.
    EXPECT_EQ(Button(form.get(), "Stored")->NumGlyphs(), 1);
}

TEST_F(StreamingTest, AlignmentIsRestoredBeforeStyle)
{
    // Style stands first in the text and Alignment second, the reverse of the order in which they
    // must be applied. If the reader followed the text, the stored taLeftJustify would come last
    // and win.
    const std::string text = "object F: TPlainForm\n"
                             "  object B: TWySpeedButton\n"
                             "    Style = bsModern\n"
                             "    Alignment = taLeftJustify\n"
                             "  end\n"
                             "end\n";
    auto form = Read(text);
    EXPECT_EQ(Button(form.get(), "B")->Style(), TWySpeedButtonStyle::bsModern);
    // The outcome is taCenter although the text says taLeftJustify: the alignment is set first,
    // and bsModern then centres the caption over it.
    EXPECT_EQ(Button(form.get(), "B")->Alignment(), taCenter);

    // On a display of 8 bits the style falls back to bsNormal and the caption stays put.
    Backend->SetScreenBitsPerPixel(8);
    // Same text, other display: the style is decided while reading, so a new form is needed to see
    // the effect. SetUp installs a new backend for each test, so the 8 bits do not reach the next
    // one.
    auto low = Read(text);
    EXPECT_EQ(Button(low.get(), "B")->Style(), TWySpeedButtonStyle::bsNormal);
    // With no modern style applied, nothing overrides the alignment, and the stored value shows.
    EXPECT_EQ(Button(low.get(), "B")->Alignment(), taLeftJustify);
}

TEST_F(StreamingTest, AColorStyleIsStoredThroughThePropertiesItWrote)
{
    // ColorStyle is a shorthand that sets several other properties. The one line given here comes
    // back as the six lines listed below.
    auto form = Read("object F: TPlainForm\n"
                     "  object B: TWySpeedButton\n"
                     "    ColorStyle = wcsGold\n"
                     "  end\n"
                     "end\n");
    std::string text = WriteComponent(form.get());
    // Were ColorStyle written next to the colours, reading it again could overwrite a colour
    // changed afterwards.
    EXPECT_EQ(text.find("ColorStyle"), std::string::npos) << text;
    // ParentColor belongs to the list because setting a colour of its own detaches the button from
    // its parent. Each line is searched with a break on both sides, so the whole line has to match
    // and not just its beginning.
    for (const char* line : {"Color = $0000C0C0", "HotTrackColor = $0000DFDF", "LightColor = clYellow", "ParentColor = False",
             "ShadowColor = clOlive", "Style = bsModern"})
        EXPECT_NE(text.find("\n    " + std::string(line) + "\n"), std::string::npos) << line << " missing in\n" << text;
}

// The navigation column of the demonstration, in the writer's form.
TEST_F(StreamingTest, ANavigationColumnRoundTrips)
{
    // The stored bounds must be those that alignment produces, or the rewritten text would differ:
    // three buttons of height 23, aligned to the top, stand at 0, 23 and 46, each as wide as the
    // panel's 120. Only the first has a colour of its own; the other two omit Color and
    // ParentColor, as they follow the panel.
    const std::string text = "object F: TPlainForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 632\n"
                             "  Height = 423\n"
                             "  object Panel1: TFixturePanel\n"
                             "    Left = 0\n"
                             "    Top = 0\n"
                             "    Width = 120\n"
                             "    Height = 423\n"
                             "    Align = alLeft\n"
                             "    Color = $00DED3D6\n"
                             "    ParentColor = False\n"
                             "    TabOrder = 0\n"
                             "    object WySpeedButton1: TWySpeedButton\n"
                             "      Left = 0\n"
                             "      Top = 0\n"
                             "      Width = 120\n"
                             "      Height = 23\n"
                             "      Align = alTop\n"
                             "      Caption = 'WySpeedButton'\n"
                             "      Color = $00E3E3E3\n"
                             "      ParentColor = False\n"
                             "    end\n"
                             "    object WySpeedButton2: TWySpeedButton\n"
                             "      Left = 0\n"
                             "      Top = 23\n"
                             "      Width = 120\n"
                             "      Height = 23\n"
                             "      Align = alTop\n"
                             "      Caption = 'Why I made it'\n"
                             "      ColorWhenDown = $00B59284\n"
                             "      Down = True\n"
                             "      Flat = True\n"
                             "      GroupIndex = 1\n"
                             "      HotTrackColor = $00C9B2AD\n"
                             "      LightColor = clBlack\n"
                             "      Style = bsEncarta\n"
                             "      OnClick = ShapeClick\n"
                             "    end\n"
                             "    object WySpeedButton3: TWySpeedButton\n"
                             "      Tag = 1\n"
                             "      Left = 0\n"
                             "      Top = 46\n"
                             "      Width = 120\n"
                             "      Height = 23\n"
                             "      Align = alTop\n"
                             "      Caption = 'Standard features'\n"
                             "      ColorWhenDown = $00B59284\n"
                             "      Flat = True\n"
                             "      GroupIndex = 1\n"
                             "      HotTrackColor = $00C9B2AD\n"
                             "      LightColor = clBlack\n"
                             "      Style = bsEncarta\n"
                             "      OnClick = ShapeClick\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    // ShapeClick in the text is resolved among the methods registered for TPlainForm, the default
    // class of Read.
    auto form = Read(text);
    EXPECT_EQ(WriteComponent(form.get()), text);
    TWySpeedButton* entry = Button(form.get(), "WySpeedButton3");
    // The text says nothing about this button's colour, so it must have taken the panel's
    // $00DED3D6 while loading without losing ParentColor.
    EXPECT_TRUE(entry->ParentColor());
    EXPECT_EQ(entry->Color(), TColor(0x00DED3D6));
    ASSERT_TRUE(entry->OnClick);
    entry->OnClick(entry);
    // The entry carries the sender's name, which tells this button from WySpeedButton2, bound to
    // the same method.
    EXPECT_EQ(form->Calls, std::vector<std::string>{"click:WySpeedButton3"});
}
