// The push button in form descriptions: registered in its interface's order, a stored kind
// replaces the caption and glyph stored before it, and ModalResult (always stored, after Kind)
// leaves a loaded button reporting bkCustom.
#include "StreamingFixture.h"

#include "pack/WyButton.h"

#include <array>
#include <string_view>

namespace {

// The button's interface in the order a form description stores it (after Name, Tag, Left, Top,
// Width, Height, Cursor, Hint and HelpContext).
constexpr std::array<std::string_view, 31> PublishedProperties = {"Align", "Alignment", "ShadowColor", "Cancel", "Caption",
    "Color", "ColorStyle", "ColorWhenDown", "Default", "DragCursor", "DragKind", "DragMode", "Enabled", "Flat", "Font", "Glyph",
    "HotTrackColor", "Kind", "Layout", "LightColor", "ModalResult", "NumGlyphs", "ParentColor", "ParentFont", "ParentShowHint",
    "PopupMenu", "ShowHint", "Style", "TabOrder", "TabStop", "Visible"};
constexpr std::array<std::string_view, 15> PublishedEvents = {"OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
    "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp",
    "OnStartDrag"};

TWyButton* Button(TComponent* form, const char* name)
{
    return static_cast<TWyButton*>(form->FindComponent(name));
}

}

TEST_F(StreamingTest, TheButtonIsRegisteredInItsInterfacesOrder)
{
    const TClassInfo* cls = FindClass("TWyButton");
    ASSERT_NE(cls, nullptr);
    int last = -1;
    auto follows = [&](std::string_view name) {
        SCOPED_TRACE(std::string(name));
        int index = cls->IndexOfProperty(name);
        EXPECT_GT(index, last);
        last = index;
    };
    // The platform's own first, HelpContext last of them.
    for (std::string_view name : {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext"})
        follows(name);
    for (std::string_view name : PublishedProperties)
        follows(name);
    for (std::string_view name : PublishedEvents)
        follows(name);
}

TEST_F(StreamingTest, AStoredKindReplacesCaptionAndGlyphAndModalResultResetsIt)
{
    auto form = Read("object F: TPlainForm\n"
                     "  object B: TWyButton\n"
                     "    ModalResult = 7\n"
                     "    Kind = bkClose\n"
                     "    Caption = 'Ende'\n"
                     "    NumGlyphs = 1\n"
                     "  end\n"
                     "end\n");
    TWyButton* b = Button(form.get(), "B");
    EXPECT_EQ(b->Caption(), "Schlie\xDF"
                            "en");
    EXPECT_EQ(b->Glyph()->Width(), 36);
    EXPECT_EQ(b->ModalResult(), 7);
    EXPECT_EQ(b->Kind(), bkCustom);
    EXPECT_EQ(b->NumGlyphs(), 1) << "NumGlyphs comes after Kind";

    // What it wrote is the kind's look, spelled out; it reads back to the same text.
    std::string text = WriteComponent(form.get());
    EXPECT_EQ(text.find("Kind"), std::string::npos) << text;
    EXPECT_NE(text.find("    Caption = 'Schlie'#223'en'\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    ModalResult = 7\n"), std::string::npos) << text;
    EXPECT_EQ(WriteComponent(Read(text).get()), text);
}

// The platform's drag properties and HelpContext on the button: other spellings write in the
// writer's form, defaults stay out (DragCursor's is crDrag, so crDefault is stored).
TEST_F(StreamingTest, TheButtonsDragPropertiesAndHelpContextWriteInTheWritersForm)
{
    struct {
        const char* given;
        const char* written; // nullptr: not written
        const char* property;
    } cases[] = {
        {"DragCursor = crDefault", "DragCursor = crDefault", "DragCursor"},
        {"DragCursor = -12", nullptr, "DragCursor"},
        {"DragCursor = -30", "DragCursor = -30", "DragCursor"}, // a shape of the program's own: no name
        {"DragCursor = CRNODROP", "DragCursor = crNoDrop", "DragCursor"},
        {"dragkind = DKDOCK", "DragKind = dkDock", "DragKind"},
        {"DragKind = dkDrag", nullptr, "DragKind"},
        {"DragMode = dmAutomatic", "DragMode = dmAutomatic", "DragMode"},
        {"DragMode = dmManual", nullptr, "DragMode"},
        {"HelpContext = $10", "HelpContext = 16", "HelpContext"},
        {"HelpContext = 0", nullptr, "HelpContext"},
        {"OnStartDrag = ShapeStartDrag", "OnStartDrag = ShapeStartDrag", "OnStartDrag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        auto form = Read("object F: TPlainForm\n  object B: TWyButton\n    " + std::string(c.given) + "\n  end\nend\n");
        std::string text = WriteComponent(form.get());
        if (c.written)
            EXPECT_NE(text.find("\n    " + std::string(c.written) + "\n"), std::string::npos) << text;
        else
            EXPECT_EQ(text.find(c.property), std::string::npos) << text;
        EXPECT_EQ(WriteComponent(Read(text).get()), text);
    }
}

TEST_F(StreamingTest, TheCloseButtonOfTheDemonstrationRoundTrips)
{
    const std::string text = "object F: TPlainForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 512\n"
                             "  Height = 393\n"
                             "  object WyButton2: TWyButton\n"
                             "    Left = 384\n"
                             "    Top = 348\n"
                             "    Width = 100\n"
                             "    Height = 23\n"
                             "    ShadowColor = clBlack\n"
                             "    Caption = 'Close'\n"
                             "    Color = $00ECCE94\n"
                             "    Glyph.Resource = 'WYOK'\n"
                             "    LightColor = $00FCE6D4\n"
                             "    ModalResult = 0\n"
                             "    NumGlyphs = 2\n"
                             "    ParentColor = False\n"
                             "    Style = bsModern\n"
                             "    TabOrder = 0\n"
                             "    OnClick = ShapeClick\n"
                             "  end\n"
                             "end\n";
    auto form = Read(text);
    TWyButton* b = Button(form.get(), "WyButton2");
    EXPECT_EQ(b->Color(), TColor(0x00ECCE94));
    EXPECT_EQ(b->Glyph()->Width(), 36);
    EXPECT_EQ(b->NumGlyphs(), 2);
    EXPECT_EQ(b->Style(), bsModern);
    EXPECT_EQ(b->Alignment(), taCenter);
    EXPECT_TRUE(b->TabStop());
    b->Click();
    EXPECT_EQ(form->Calls, std::vector<std::string>{"click:WyButton2"});

    EXPECT_EQ(WriteComponent(form.get()), text);
}
