// The button in form descriptions: the published order decides what loading does (Down before
// GroupIndex, Alignment before Style, NumGlyphs as stored), and a preset survives only in the
// properties it wrote.
#include "SpeedButtonFixture.h"

#include "pack/WyRegistration.h"
#include "platform/core/TypInfo.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <array>
#include <string_view>

namespace {

// The button's interface in the order a form description stores it (Hint comes with the
// properties every control stores first).
constexpr std::array<std::string_view, 27> PublishedProperties = {"Align", "Alignment", "AllowAllUp", "Caption", "Color",
    "ColorWhenDown", "ColorStyle", "Down", "Enabled", "Flat", "Font", "Glyph", "GroupIndex", "HotTrackColor", "Hint", "Layout",
    "LightColor", "NumGlyphs", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShadowColor", "ShowHint", "Style",
    "Transparent", "Visible"};
// These are checked after the properties with the same running index, so each event has to be
// registered behind Visible as well as behind the event before it.
constexpr std::array<std::string_view, 7> PublishedEvents = {
    "OnClick", "OnDblClick", "OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp"};

class SpeedButtonStreamingTest : public SpeedButtonTest {
protected:
    void SetUp() override
    {
        // Registration comes before the window is set up and before a test body runs, because
        // FindClass and ReadComponent look classes up by name. SetUp runs for each test, so both
        // calls are repeated within one process.
        RegisterPlatformClasses();
        RegisterPackClasses();
        SpeedButtonTest::SetUp();
    }
    // The cast gives null for a component of another class, so callers assert the result before
    // they use it.
    TWySpeedButton* Button(const char* name) { return dynamic_cast<TWySpeedButton*>(Window->FindComponent(name)); }
};

// The registered order is the one listed above.
TEST_F(SpeedButtonStreamingTest, RegisteredInThePublishedOrder)
{
    const TClassInfo* cls = FindClass("TWySpeedButton");
    ASSERT_NE(nullptr, cls);
    // Starting at -1 lets the first property sit at index 0. The check asks for rising indexes,
    // not adjacent ones, so other properties may stand in between.
    int last = -1;
    for (std::string_view name : PublishedProperties) {
        SCOPED_TRACE(std::string(name));
        int index = cls->IndexOfProperty(name);
        ASSERT_GE(index, 0);
        // Hint must be registered but has no place in the order. Skipping it leaves `last` at
        // HotTrackColor, which Layout is then compared with.
        if (name == "Hint")
            continue;
        EXPECT_GT(index, last);
        last = index;
    }
    for (std::string_view name : PublishedEvents) {
        SCOPED_TRACE(std::string(name));
        int index = cls->IndexOfProperty(name);
        EXPECT_GT(index, last);
        last = index;
    }
}

TEST_F(SpeedButtonStreamingTest, LoadingGivesEachButtonItsStoredState)
{
    // In both buttons Down is read before GroupIndex, so each is already down when it joins group
    // 1 and neither releases the other. First stores Alignment ahead of Style, so bsModern has the
    // last word: taRightJustify goes in and taCenter comes out.
    ReadComponent(Window,
        "object Window: TWinControl\n"
        "  Left = 100\n"
        "  Top = 50\n"
        "  Width = 400\n"
        "  Height = 300\n"
        "  object First: TWySpeedButton\n"
        "    Left = 10\n"
        "    Top = 10\n"
        "    Width = 100\n"
        "    Height = 23\n"
        "    Alignment = taRightJustify\n"
        "    Caption = 'First'\n"
        "    Down = True\n"
        "    GroupIndex = 1\n"
        "    Style = bsModern\n"
        "  end\n"
        "  object Second: TWySpeedButton\n"
        "    Left = 10\n"
        "    Top = 40\n"
        "    Width = 100\n"
        "    Height = 23\n"
        "    Down = True\n"
        "    GroupIndex = 1\n"
        "    Style = bsEncarta\n"
        "  end\n"
        "end\n");
    TWySpeedButton* first = Button("First");
    TWySpeedButton* second = Button("Second");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Down());
    EXPECT_TRUE(second->Down());
    EXPECT_EQ(taCenter, first->Alignment());
    EXPECT_EQ(TWySpeedButtonStyle::bsModern, first->Style());
    EXPECT_EQ(TWySpeedButtonStyle::bsEncarta, second->Style());
    EXPECT_EQ("First", first->Caption());
}

TEST_F(SpeedButtonStreamingTest, RoundTripKeepsWhatAPresetWroteAndTheStoredGlyphCount)
{
    // The plain class replaces the fixture's default TProbeButton because the written text names
    // the class, and loading has to find that name registered.
    auto* b = AddButton<TWySpeedButton>("Saved", 10, 10);
    b->SetCaption("&Save");
    b->SetLayout(TWySpeedButtonLayout::blGlyphTop);
    b->SetColorStyle(wcsUltraFlat1);
    b->SetGlyph(SolidStrip(16, 16, {clRed, clGreen, clBlue}).get());
    // The strip is 48 by 16, three square cells, yet the count is set to 1. The loaded button must
    // also say 1, not a number worked out from the picture's shape.
    b->SetNumGlyphs(1);
    const std::string text = WriteComponent(Window);
    EXPECT_EQ(std::string::npos, text.find("ColorStyle"));
    // The name "Saved" has to be free before the text is read back; otherwise Button("Saved")
    // could find the old button instead of the loaded one.
    delete b;

    ReadComponent(Window, text);
    TWySpeedButton* loaded = Button("Saved");
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ("&Save", loaded->Caption());
    EXPECT_EQ(TWySpeedButtonLayout::blGlyphTop, loaded->Layout());
    EXPECT_EQ(clBtnFace, loaded->Color());
    EXPECT_EQ(TColor(0x00B59284), loaded->LightColor());
    EXPECT_EQ(TColor(0x00B59284), loaded->ShadowColor());
    EXPECT_EQ(TColor(0x00B59284), loaded->ColorWhenDown());
    EXPECT_EQ(TColor(0x00DED3D6), loaded->HotTrackColor());
    EXPECT_TRUE(loaded->Flat());
    EXPECT_EQ(48, loaded->Glyph()->Width());
    EXPECT_EQ(1, loaded->NumGlyphs());
    // Writing the loaded window again must give the same text, which also catches changes in
    // properties not compared one by one above.
    EXPECT_EQ(text, WriteComponent(Window));
}

}
