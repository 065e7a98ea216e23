// Round trips: a description in the writer's own form reads into the values it names and writes
// back byte for byte; other spellings of the same values write in that form.
#include "StreamingFixture.h"

#include "pack/WyButton.h"

namespace {

// A 3 x 2 picture with a distinct colour per pixel, as the hex lines of its BMP file.
// A glyph's data as the classic writers store it: its BMP file's size, then the file.
std::vector<std::uint8_t> PictureBytes()
{
    TBitmap b(3, 2);
    b.SetPixelFormat(pf24bit);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            b.Surface().At(x, y) = ColorToPixel(RGB(40 * x, 100 * y, 7));
    std::vector<std::uint8_t> data = b.SaveToBytes();
    const auto n = std::uint32_t(data.size());
    data.insert(data.begin(), {std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16), std::uint8_t(n >> 24)});
    return data;
}

// Binary data as the writer lays it out: 32 bytes per line under the property.
std::string HexLines(const std::vector<std::uint8_t>& bytes, const std::string& indent)
{
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // This also holds for i = 0, so the first line of digits starts below the opening brace.
        // With 33 bytes there are two lines, the second holding a single byte; with none the
        // result is empty.
        if (i % 32 == 0)
            s += "\n" + indent;
        // The high half comes first: 0x4D gives "4" and then "D".
        s += hex[bytes[i] >> 4];
        s += hex[bytes[i] & 15];
    }
    return s;
}

// The text is compared byte for byte with the writer's output, so the order of its lines, the
// indents and the spelling of each value all count. The fixture control's own properties stand in
// the order in which RegisterFixtureClasses lists them; a change there has to be made here too.
// Its Ratio and Style are absent because they hold their registered defaults, which the writer
// leaves out.
std::string EveryValueType()
{
    return "object TestForm: TTestForm\n"
           "  Left = 10\n"
           "  Top = 20\n"
           "  Width = 300\n"
           "  Height = 200\n"
           "  Caption = 'Schlie'#223'en'\n"
           "  Color = clBtnFace\n"
           "  Font.Charset = DEFAULT_CHARSET\n"
           "  Font.Color = clWindowText\n"
           "  Font.Height = -11\n"
           "  Font.Name = 'MS Sans Serif'\n"
           "  Font.Style = []\n"
           "  object PopupMenu1: TPopupMenu\n"
           "  end\n"
           "  object Panel1: TFixturePanel\n"
           "    Left = 0\n"
           "    Top = 0\n"
           "    Width = 120\n"
           "    Height = 200\n"
           "    Align = alLeft\n"
           "    Color = $00DED3D6\n"
           "    ParentColor = False\n"
           "    TabOrder = 0\n"
           "    object Shape1: TFixtureControl\n"
           "      Tag = 7\n"
           "      Left = 8\n"
           "      Top = 16\n"
           "      Width = 100\n"
           "      Height = 23\n"
           "      Cursor = crHandPoint\n"
           "      Hint = 'It''s a shape'\n"
           "      Alignment = taRightJustify\n"
           "      Accent = $0024DABC\n"
           "      Checked = True\n"
           "      Count = -42\n"
           "      Font.Charset = ANSI_CHARSET\n"
           "      Font.Color = clRed\n"
           "      Font.Height = -16\n"
           "      Font.Name = 'Arial'\n"
           "      Font.Style = [fsBold, fsItalic]\n"
           "      Lines.Strings = (\n"
           "        'first'\n"
           "        ''\n"
           "        'tab'#9'and '#233)\n"
           "      Options = [foOutline, foGrid]\n"
           "      ParentFont = False\n"
           "      Picture.Data = {"
        + HexLines(PictureBytes(), "        ")
        + "}\n"
          "      PopupMenu = PopupMenu1\n"
          "      Shape = shTriangle\n"
          "      Title = 'Gr'#252'n'\n"
          "      OnClick = ShapeClick\n"
          "      OnMouseDown = ShapeMouseDown\n"
          "    end\n"
          "  end\n"
          "  object Button1: TWyButton\n"
          "    Left = 130\n"
          "    Top = 40\n"
          "    Width = 100\n"
          "    Height = 23\n"
          "    HelpContext = 12\n"
          "    Color = clBtnFace\n"
          "    DragCursor = crNoDrop\n"
          "    DragKind = dkDock\n"
          "    DragMode = dmAutomatic\n"
          "    ModalResult = 0\n"
          "    ParentColor = False\n"
          "    TabOrder = 1\n"
          "    OnDragDrop = ShapeDragDrop\n"
          "    OnDragOver = ShapeDragOver\n"
          "    OnEndDrag = ShapeEndDrag\n"
          "    OnStartDrag = ShapeStartDrag\n"
          "  end\n"
          "  object TFixtureControl\n"
          "    Left = 130\n"
          "    Top = 5\n"
          "    Width = 100\n"
          "    Height = 23\n"
          "  end\n"
          "end\n";
}

}

TEST_F(StreamingTest, TheWritersFormReadsAndWritesBackUnchanged)
{
    const std::string text = EveryValueType();
    auto form = Read<TTestForm>(text);
    EXPECT_EQ(WriteComponent(form.get()), text);

    // Reads what the writer produced instead of the literal. Should the comparison above fail,
    // this one still runs and shows whether a second pass brings the expected text back.
    auto again = Read<TTestForm>(WriteComponent(form.get()));
    EXPECT_EQ(WriteComponent(again.get()), text);
}

// Aligned controls, one of negative height, stored where alignment put them: they come back
// in the same places, however often the form is read and written.
TEST_F(StreamingTest, AlignedControlsOfNegativeSizeKeepTheirPlacesOnRewrite)
{
    // Deliberately loose in its spacing and line breaks, so it cannot be compared with the output
    // itself. The first written text serves as the reference instead.
    const std::string text = "object F: TPlainForm object TCustomControl object TWyButton Top=2\n"
                             "Align=alTop end\n"
                             "object  TWyButton Height=-2 Align =alTop end\n"
                             "end\n"
                             "end\n";
    // The temporary form lives until the end of the full expression, so the pointer from get() is
    // still valid while WriteComponent uses it.
    const std::string first = WriteComponent(Read(text).get());
    auto form = Read(first);
    EXPECT_EQ(WriteComponent(form.get()), first);
    // The first component is the TCustomControl that holds both buttons. The static_cast does not
    // check this, so the description must keep it first.
    auto* panel = static_cast<TWinControl*>(form->Components(0));
    ASSERT_EQ(panel->ControlCount(), 2);
    EXPECT_EQ(panel->Controls(0)->Top(), 0);
    EXPECT_EQ(panel->Controls(1)->Top(), 0) << "the empty one first, taking no room";
    EXPECT_EQ(panel->Controls(1)->Height(), -2) << "a negative size is kept";
}

// Tab orders stored out of reading order (a 1 after a 4, a 0 near the end) each come back as
// stored, not where reading them one by one would leave them.
TEST_F(StreamingTest, TabOrdersStoredOutOfReadingOrderComeBackAsStored)
{
    // A permutation of 0 to 6: seven buttons can take these values with no gap and no tie, so each
    // one can get exactly what was stored for it.
    const int stored[] = {2, 3, 4, 1, 5, 0, 6};
    std::string text = "object F: TPlainForm\n";
    for (int order : stored)
        text += "  object TWyButton\n    TabOrder = " + std::to_string(order) + "\n  end\n";
    text += "end\n";
    auto form = Read(text);
    ASSERT_EQ(form->ControlCount(), 7);
    // The controls themselves stay in reading order and only their tab orders differ from it:
    // control 3 is expected to hold 1, and control 5 to hold 0.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<TWinControl*>(form->Controls(i))->TabOrder(), stored[i]) << "control " << i;
    // The orders also have to survive being written: the text made from this form is read into a
    // new one, which must write the same text again.
    const std::string first = WriteComponent(form.get());
    EXPECT_EQ(WriteComponent(Read(first).get()), first);
}

// Where only some children store a tab order, or two store the same, the stored ones keep
// their places (the later of two) and the rest fill the others in reading order.
TEST_F(StreamingTest, PartialAndDuplicateTabOrdersKeepTheStoredPlaces)
{
    struct TCase {
        const char* Name;
        std::vector<int> Stored; // -1: none stored
        std::vector<int> Expected;
    };
    const TCase cases[] = {
        {"a gap before a later one", {2, -1, 1}, {2, 0, 1}},
        {"the last of two with the same value", {0, 0}, {1, 0}},
        {"out of range", {5, -1, 0}, {1, 2, 0}},
        {"none", {-1, -1}, {0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text = "object F: TPlainForm\n";
        for (int order : c.Stored)
            text += order < 0 ? "  object TWyButton\n  end\n" : "  object TWyButton\n    TabOrder = " + std::to_string(order) + "\n  end\n";
        text += "end\n";
        auto form = Read(text);
        ASSERT_EQ(std::size_t(form->ControlCount()), c.Expected.size());
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(static_cast<TWinControl*>(form->Controls(int(i)))->TabOrder(), c.Expected[i]) << "control " << i;
    }
}

// Children held in another order than they were made in (and made before their parent) are
// written in creation order, each with its place among its parent's controls, [0] included.
TEST_F(StreamingTest, ChildrenOutOfCreationOrderAreWrittenWithTheirPlaces)
{
    TPlainForm form(nullptr);
    form.SetName("F");
    auto* a = new TFixtureControl(&form);
    a->SetName("A");
    auto* b = new TFixtureControl(&form);
    b->SetName("B");
    auto* panel = new TFixturePanel(&form);
    panel->SetName("P");
    panel->SetParent(&form);
    a->SetParent(panel);
    b->SetParent(panel);
    b->SendToBack();
    const std::string text = WriteComponent(&form);
    EXPECT_NE(text.find("  object P: TFixturePanel\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    object A: TFixtureControl [1]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    object B: TFixtureControl [0]\n"), std::string::npos) << text;
    EXPECT_LT(text.find("object A"), text.find("object B")) << "creation order";
    auto again = Read(text);
    auto* p = static_cast<TWinControl*>(again->FindComponent("P"));
    ASSERT_EQ(p->ControlCount(), 2);
    EXPECT_EQ(p->Controls(0)->Name(), "B");
    EXPECT_EQ(WriteComponent(again.get()), text);
}

// A second reading into the same root that stores no tab orders leaves the tab order as the
// program left it, whatever the first reading stored.
TEST_F(StreamingTest, ReadingAgainWithoutTabOrdersLeavesTheTabOrder)
{
    auto form = Read("object F: TPlainForm\n  object A: TWyButton\n    TabOrder = 1\n  end\n"
                     "  object B: TWyButton\n    TabOrder = 0\n  end\n  object C: TWyButton\n  end\nend\n");
    auto order = [&] {
        std::string s;
        for (const char* name : {"A", "B", "C"})
            s += std::to_string(static_cast<TWinControl*>(form->FindComponent(name))->TabOrder());
        return s;
    };
    ASSERT_EQ(order(), "102");
    static_cast<TWinControl*>(form->FindComponent("C"))->SetTabOrder(0);
    ASSERT_EQ(order(), "210");
    ReadComponent(form.get(), "inherited F: TPlainForm\n  inherited A: TWyButton\n    Caption = 'Again'\n  end\n"
                              "  inherited B: TWyButton\n  end\nend\n");
    EXPECT_EQ(order(), "210");
}

TEST_F(StreamingTest, EveryValueArrivesThroughItsProperty)
{
    auto form = Read<TTestForm>(EveryValueType());
    EXPECT_EQ(form->Name(), "TestForm");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "en" is one. 0xDF is the 223 of the description. The "n" after \xFC further down is no
    // hex digit, so that literal can stay whole.
    EXPECT_EQ(form->Caption(), "Schlie\xDF"
                               "en");
    EXPECT_EQ(form->BoundsRect(), Bounds(10, 20, 300, 200));
    EXPECT_EQ(form->Color(), clBtnFace);

    // The reader fills these two fields through the Field entries of TTestForm. They are
    // dereferenced below, so a null has to end the test here.
    ASSERT_NE(form->Panel1, nullptr);
    ASSERT_NE(form->Shape1, nullptr);
    TFixtureControl* s = form->Shape1;
    // Parent and owner differ for a nested control: the parent is the panel whose block encloses
    // it in the text, while the owner is the form at the root.
    EXPECT_EQ(s->Parent(), form->Panel1);
    EXPECT_EQ(form->Panel1->Parent(), form.get());
    EXPECT_EQ(s->Owner(), form.get());
    EXPECT_EQ(form->Panel1->Color(), TColor(0x00DED3D6));
    EXPECT_EQ(form->Panel1->Align(), alLeft);

    EXPECT_EQ(s->Tag(), 7);
    EXPECT_EQ(s->Cursor(), crHandPoint);
    EXPECT_EQ(s->Hint(), "It's a shape");
    EXPECT_EQ(s->Alignment(), taRightJustify);
    EXPECT_EQ(s->Accent(), TColor(0x0024DABC));
    EXPECT_TRUE(s->Checked());
    EXPECT_EQ(s->Count(), -42);
    EXPECT_EQ(s->Font()->Name(), "Arial");
    EXPECT_EQ(s->Font()->Height(), -16);
    EXPECT_EQ(s->Font()->Color(), clRed);
    EXPECT_EQ(s->Font()->Charset(), ANSI_CHARSET);
    EXPECT_EQ(s->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_FALSE(s->ParentFont());
    EXPECT_EQ(s->Lines()->ToVector(), (std::vector<std::string>{"first", "", "tab\tand \xE9"}));
    EXPECT_EQ(s->Options(), (TFixtureOptions{foOutline, foGrid}));
    EXPECT_EQ(s->Shape(), shTriangle);
    EXPECT_EQ(s->Title(), "Gr\xFCn");

    // The picture went into the control's own bitmap.
    ASSERT_EQ(s->Picture()->Width(), 3);
    // Width and height are asserted first so that pixel (2, 1) is known to lie within the bitmap
    // before it is read.
    ASSERT_EQ(s->Picture()->Height(), 2);
    EXPECT_EQ(PixelToColor(s->Picture()->Surface().At(2, 1)), RGB(80, 100, 7));

    // The reference and both handlers were bound by name.
    EXPECT_EQ(s->PopupMenu(), form->FindComponent("PopupMenu1"));
    // Asserted before the call, since an unset handler has nothing to run.
    ASSERT_TRUE(s->OnClick);
    s->OnClick(s);
    ASSERT_TRUE(s->OnMouseDown);
    s->OnMouseDown(s, mbLeft, {}, 3, 4);
    // Both entries come from methods of the form, which shows that the names in the text were
    // bound to this very instance.
    EXPECT_EQ(form->Calls, (std::vector<std::string>{"click:Shape1", "down:Shape1@3,4"}));

    // The push button's help context, drag properties and drag handlers.
    auto* button = static_cast<TWyButton*>(form->FindComponent("Button1"));
    // A null pointer stays null through the static_cast, so the check works after it. The cast
    // does not verify the class.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->HelpContext(), 12);
    EXPECT_EQ(button->DragCursor(), crNoDrop);
    EXPECT_EQ(button->DragKind(), dkDock);
    EXPECT_EQ(button->DragMode(), dmAutomatic);
    // Drops the click and mouse entries from above, so that the list below holds the four drag
    // events alone.
    form->Calls.clear();
    TDragObject* object = nullptr;
    // Starts as false and is passed by reference: only ShapeDragOver, which sets it, can make the
    // check below succeed.
    bool accept = false;
    button->OnStartDrag(button, object);
    button->OnDragOver(button, button, 1, 2, dsDragEnter, accept);
    button->OnDragDrop(button, button, 1, 2);
    button->OnEndDrag(button, nullptr, 1, 2);
    EXPECT_TRUE(accept);
    EXPECT_EQ(form->Calls, (std::vector<std::string>{"start:Button1", "over:Button1", "drop:Button1", "end:Button1"}));

    // The unnamed control came last, on the form.
    TComponent* last = form->Components(form->ComponentCount() - 1);
    EXPECT_EQ(last->Name(), "");
    EXPECT_EQ(static_cast<TControl*>(last)->Parent(), form.get());
}

// Other spellings of a value read the same and write in the one form of the writer.
TEST_F(StreamingTest, OtherSpellingsWriteInTheWritersForm)
{
    struct {
        const char* given;
        const char* written;
    } cases[] = {
        {"Count = $10", "Count = 16"},
        {"Count = -$10", "Count = -16"},
        {"Accent = 255", "Accent = clRed"},
        {"Accent = $80000005", "Accent = clWindow"},
        {"Accent = 14926883", "Accent = $00E3C423"},
        {"Accent = CLRED", "Accent = clRed"},
        {"shape = SHSQUARE", "Shape = shSquare"},
        {"Checked = true", "Checked = True"},
        {"Options = [foGrid, foOutline, foGrid]", "Options = [foOutline, foGrid]"},
        {"Title = 'a' +\n    'b' + #33", "Title = 'ab!'"},
        {"Title = #$41#66'c'", "Title = 'ABc'"},
        {"Title = 'x'#13#10'y'", "Title = 'x'#13#10'y'"},
        {"Lines.Strings = ('a' 'b'#9 + 'c')", "Lines.Strings = (\n      'a'\n      'b'#9'c')"},
        {"Picture.Resource = 'WYARROW'", "Picture.Resource = 'WYARROW'"},
        {"Ratio = 2", "Ratio = 2.0\n"}, // a whole number still reads as floating point
        {"Ratio = -3.0E+000", "Ratio = -3.0\n"},
        {"Ratio = 0.25", "Ratio = 0.25\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        auto form = Read("object F: TPlainForm\n  object S: TFixtureControl\n    " + std::string(c.given) + "\n  end\nend\n");
        std::string text = WriteComponent(form.get());
        EXPECT_NE(text.find("\n    " + std::string(c.written)), std::string::npos) << text;
        // What was written reads back into the same text.
        EXPECT_EQ(WriteComponent(Read(text).get()), text);
    }
}

// Defaults stay out of the text; Color and Font follow their parent rules.
TEST_F(StreamingTest, StorageRules)
{
    // Built in code rather than read, so each property still has the value its constructor gave it
    // unless it is set here. The panel and the shape are handed the form as their owner, so the
    // test does not delete them.
    TPlainForm form(nullptr);
    form.SetName("F");
    form.SetColor(clBtnFace);
    auto* panel = new TFixturePanel(&form);
    panel->SetName("P");
    panel->SetParent(&form);
    auto* shape = new TFixtureControl(&form);
    shape->SetName("S");
    shape->SetParent(panel);
    std::string text = WriteComponent(&form);
    // Four spaces of indent reach the panel and, being part of its deeper indent, the shape as
    // well. The form's own Color stands behind only two and does not match.
    EXPECT_EQ(text.find("    Color"), std::string::npos) << text;
    EXPECT_EQ(text.find("Font."), std::string::npos) << text;
    EXPECT_EQ(text.find("Shape ="), std::string::npos) << text;
    EXPECT_EQ(text.find("Lines"), std::string::npos) << text;
    EXPECT_EQ(text.find("Picture"), std::string::npos) << text;
    EXPECT_NE(text.find("    Left = 0\n"), std::string::npos) << "bounds are always stored\n" << text;

    // An own colour equal to the default is stored all the same, since ParentColor is off.
    panel->SetColor(clWindow);
    // Changing the shape's font makes it differ from the inherited one, so its height now has to
    // appear, six spaces deep.
    shape->Font()->SetHeight(-12);
    text = WriteComponent(&form);
    // Both lines are searched as one string, which also checks that ParentColor directly follows
    // Color.
    EXPECT_NE(text.find("    Color = clWindow\n    ParentColor = False\n"), std::string::npos) << text;
    EXPECT_NE(text.find("      Font.Height = -12\n"), std::string::npos) << text;

    // A handler that is no published method (a lambda) is not written.
    shape->OnClick = [](TObject*) {};
    EXPECT_EQ(WriteComponent(&form).find("OnClick"), std::string::npos);
}

TEST_F(StreamingTest, APictureReadFromAResourceIsWrittenByNameUntilItChanges)
{
    auto form = Read("object F: TPlainForm\n  object S: TFixtureControl\n    Picture.Resource = 'WYARROW'\n  end\nend\n");
    auto* s = static_cast<TFixtureControl*>(form->FindComponent("S"));
    // The resource must have been found and loaded: without pixels the access to (0, 0) below
    // would have nothing to refer to.
    ASSERT_FALSE(s->Picture()->Empty());
    EXPECT_NE(WriteComponent(form.get()).find("Picture.Resource = 'WYARROW'"), std::string::npos);

    // Flips the 24 colour bits and leaves the top byte alone, so the pixel is sure to change, and
    // the same operation a second time restores it. The control hears nothing of this, as none of
    // its setters is called.
    s->Picture()->Surface().At(0, 0) ^= 0x00FFFFFF;
    std::string text = WriteComponent(form.get());
    EXPECT_EQ(text.find("Resource"), std::string::npos) << text;
    EXPECT_NE(text.find("Picture.Data = {"), std::string::npos) << text;
    // Once forgotten, the name stays forgotten, even when the picture is put back.
    s->Picture()->Surface().At(0, 0) ^= 0x00FFFFFF;
    EXPECT_EQ(WriteComponent(form.get()).find("Resource"), std::string::npos);
}

TEST(QuotedString, PrintableAsciiInQuotesOtherBytesAsCodes)
{
    // The value is a std::string so that it can hold a zero byte; that row passes the length 3,
    // since a plain literal would end at the zero. A quote inside is doubled, so a lone one
    // becomes four. Codes and quoted runs touch without a separator, and a text of codes only has
    // no empty quotes around it. The last row marks the limit: 126, the tilde, is still printable
    // and 127 is not.
    struct {
        std::string value;
        const char* written;
    } cases[] = {
        {"", "''"},
        {"abc", "'abc'"},
        {"It's", "'It''s'"},
        {"'", "''''"},
        {"Schlie\xDF"
         "en",
            "'Schlie'#223'en'"},
        {"\r\n", "#13#10"},
        {std::string("a\0b", 3), "'a'#0'b'"},
        {"\x7F~", "#127'~'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedString(c.value), c.written);
}
