// Descriptions as the classic writers and their UTF-8 successors store them: every construct of
// the text syntax and every framing of picture data, read strictly and leniently to the same
// values, and written back in our own form, which reads again to the same text. Then what the
// lenient reading skips, and the warning it gives for each.
#include "StreamingFixture.h"

#include "platform/controls/PublishedTypes.h"
#include "platform/controls/Timer.h"
#include "platform/forms/Form.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include <functional>

namespace {

// Descriptions hold binary data as hexadecimal digits, two a byte with the high half first: 0x4D
// becomes "4D". The capitals matter where written text is searched for such digits.
std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// A 2 x 2 picture, red in its top left corner, as a BMP file or a PNG.
TBitmap SmallPicture()
{
    // At 24 bits a row of two pixels takes 6 bytes, padded to 8. With headers of 54 bytes the BMP
    // file is 54 + 2 * 8 = 70 bytes long, the size an error message further down names.
    TBitmap b(2, 2);
    b.SetPixelFormat(pf24bit);
    b.Canvas()->Brush()->SetColor(clWhite);
    b.Canvas()->FillRect({0, 0, 2, 2});
    // One corner differs from the rest, so a picture read upside down or mirrored does not pass
    // for the right one.
    b.Surface().At(0, 0) = ColorToPixel(clRed);
    return b;
}

// Puts the length before the data as four bytes, lowest first: 70 bytes are preceded by 46 00 00
// 00. The length is taken before the insertion and so does not count itself.
std::vector<std::uint8_t> SizeFramed(std::vector<std::uint8_t> data)
{
    const auto n = std::uint32_t(data.size());
    data.insert(data.begin(), {std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16), std::uint8_t(n >> 24)});
    return data;
}

// Puts a class name before the data, led by one byte with its length. Both insertions go to the
// front, so the name goes in first and the length second to end up ahead of it: 07, then
// "TBitmap", then the data. One byte limits the name to 255 characters.
std::vector<std::uint8_t> ClassFramed(const std::string& name, std::vector<std::uint8_t> data)
{
    data.insert(data.begin(), name.begin(), name.end());
    data.insert(data.begin(), std::uint8_t(name.size()));
    return data;
}

// Looks at two opposite corners besides the size. The red one fixes which way up the picture is,
// and the white one shows that the colour did not spread.
bool IsSmallPicture(const TBitmap& b)
{
    return b.Width() == 2 && b.Height() == 2 && PixelToColor(b.Surface().At(0, 0)) == clRed && PixelToColor(b.Surface().At(1, 1)) == clWhite;
}

// Looks a component up by name and casts it. A missing name or another class gives a failure with
// the name and a null result, and the caller carries on.
template<typename T>
T* Get(TComponent& root, const char* name)
{
    auto* c = dynamic_cast<T*>(root.FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// One piece of syntax to be read. Check is called on the form read from Text and again on a form
// read from what the first one wrote, so it must look at values and never at how the text was
// spelled.
struct TConstruct {
    std::string Name;
    std::string Text; // the whole description, of a TForm
    std::function<void(TForm&)> Check;
};

// The table of everything both readings must understand without a warning. Captions are compared
// as Windows-1252 bytes, whatever the text used: #352 becomes 0x8A, #8364 and #$20AC are the same
// character and both become 0x80, and #233 stays 0xE9. UTF-8 in quotes is converted likewise,
// while bytes that do not form valid UTF-8 are kept one by one.
std::vector<TConstruct> Constructs()
{
    const std::string form = "object F: TForm\n";
    auto control = [](TForm& f) { return Get<TFixtureControl>(f, "S"); };
    const TBitmap picture = SmallPicture();
    return {
        {"collection", form + "  object S: TFixtureControl\n    Columns = <\n      item\n        Caption = 'Name'\n        Width = 50\n      end\n"
                "      item [1]\n        Alignment = taRightJustify\n        Width = 80\n      end>\n  end\nend\n",
            [&](TForm& f) {
                auto* columns = control(f)->Columns();
                // An assertion here leaves only this function, not the test, so the writing and
                // second reading still take place after it fails.
                ASSERT_EQ(columns->Count(), 2);
                EXPECT_EQ(columns->Items(0)->Caption(), "Name");
                EXPECT_EQ(columns->Items(0)->Width(), 50);
                EXPECT_EQ(columns->Items(1)->Width(), 80);
                EXPECT_EQ(columns->Items(1)->Alignment(), taRightJustify);
                // The first item of the text has no index and the second carries [1], which agrees
                // with its place.
                EXPECT_EQ(columns->Items(1)->Index(), 1);
            }},
        {"empty collection", form + "  object S: TFixtureControl\n    Columns = <>\n  end\nend\n",
            [&](TForm& f) { EXPECT_EQ(control(f)->Columns()->Count(), 0); }},
        {"collection on one line", form + "  object S: TFixtureControl Columns = <item Width = 50 end item Width = 80 end> end\nend\n",
            [&](TForm& f) { EXPECT_EQ(control(f)->Columns()->Items(1)->Width(), 80); }},
        {"wide character codes", form + "  Caption = #352'!'#8364#$20AC#233\nend\n",
            [](TForm& f) { EXPECT_EQ(f.Caption(), "\x8A!\x80\x80\xE9"); }},
        {"floating-point numbers", form + "  object S: TFixtureControl\n    Ratio = 0.508474537040456\n  end\n"
                "  object T: TFixtureControl\n    Ratio = -1.5\n  end\n  object U: TFixtureControl\n    Ratio = 1.5E+002\n  end\n"
                "  object V: TFixtureControl\n    Ratio = 2\n  end\nend\n",
            [](TForm& f) {
                // Compared for exact equality, and the same check runs after writing and reading
                // again, so the writer must give enough digits to restore the very same double.
                // The forms covered are a long fraction, a sign, an exponent (1.5E+002 is 150) and
                // a whole number without a point.
                EXPECT_EQ(Get<TFixtureControl>(f, "S")->Ratio(), 0.508474537040456);
                EXPECT_EQ(Get<TFixtureControl>(f, "T")->Ratio(), -1.5);
                EXPECT_EQ(Get<TFixtureControl>(f, "U")->Ratio(), 150.0);
                EXPECT_EQ(Get<TFixtureControl>(f, "V")->Ratio(), 2.0);
            }},
        {"set of integers", form + "  object S: TFixtureControl\n    Options = [0, 2]\n  end\nend\n",
            [&](TForm& f) { EXPECT_EQ(control(f)->Options(), (TFixtureOptions{foOutline, foGrid})); }},
        {"inherited root", "inherited F: TForm\n  Caption = 'Derived'\nend\n", [](TForm& f) { EXPECT_EQ(f.Caption(), "Derived"); }},
        {"inherited and inline children", form + "  inherited S: TFixtureControl\n    Count = 3\n  end\n"
                "  inline P: TFixturePanel\n    object T: TFixtureControl\n    end\n  end\nend\n",
            [&](TForm& f) {
                // No ancestor was read before, so here `inherited` has nothing to change and
                // creates the control, as `object` would. The inline panel takes its own children,
                // hence T's parent is P and not the form.
                EXPECT_EQ(control(f)->Count(), 3);
                EXPECT_EQ(Get<TFixtureControl>(f, "T")->Parent(), Get<TFixturePanel>(f, "P"));
            }},
        {"dotted name of a component", form + "  object M: TPopupMenu\n  end\n  object S: TFixtureControl\n    PopupMenu = F.M\n  end\nend\n",
            [&](TForm& f) { EXPECT_EQ(control(f)->PopupMenu(), Get<TPopupMenu>(f, "M")); }},
        {"order index", form + "  object A: TFixturePanel\n  end\n  object B: TFixturePanel\n  end\n  object C: TFixturePanel [0]\n  end\nend\n",
            [](TForm& f) {
                // C is written last but asks for place 0, so the order A, B, C becomes C, A, B.
                ASSERT_EQ(f.ControlCount(), 3);
                EXPECT_EQ(f.Controls(0)->Name(), "C");
                EXPECT_EQ(f.Controls(1)->Name(), "A");
            }},
        {"order index past the last", form + "  object A: TFixturePanel [9]\n  end\n  object B: TFixturePanel\n  end\n  object C: TFixturePanel\n  end\nend\n",
            [](TForm& f) {
                // Place 9 does not exist, so A goes last. It must be last among all the children,
                // B and C included, though they follow it in the text: fixing its place as soon as
                // it was read, with no other child there, would leave it first.
                ASSERT_EQ(f.ControlCount(), 3);
                EXPECT_EQ(f.Controls(0)->Name(), "B");
                EXPECT_EQ(f.Controls(1)->Name(), "C");
                EXPECT_EQ(f.Controls(2)->Name(), "A");
            }},
        // The z-order moves, the tab order stays as stored.
        {"order index of windowed controls", form + "  object A: TPanel\n    TabOrder = 0\n  end\n  object B: TPanel [0]\n    TabOrder = 1\n  end\nend\n",
            [](TForm& f) {
                // B moves to the front of the controls, yet the stored tab orders 0 and 1 stay
                // with A and B. Deriving the tab order from the new places would swap them.
                EXPECT_EQ(f.Controls(0)->Name(), "B");
                EXPECT_EQ(Get<TPanel>(f, "A")->TabOrder(), 0);
                EXPECT_EQ(Get<TPanel>(f, "B")->TabOrder(), 1);
            }},
        {"UTF-8 in quotes", form + "  Caption = 'Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC'\nend\n",
            [](TForm& f) { EXPECT_EQ(f.Caption(), "Gr\xFC\xDF" "e \x80"); }},
        {"Windows-1252 bytes in quotes", form + "  Caption = 'Gr\xFC\xDF" "e'\nend\n", [](TForm& f) { EXPECT_EQ(f.Caption(), "Gr\xFC\xDF" "e"); }},
        // A stray continuation, a lead without its continuation, an overlong form, an encoded
        // surrogate: each byte stays a Windows-1252 byte. (Characters the code page lacks are
        // refused: CodePageFormTest.)
        {"invalid UTF-8 in quotes", form + "  Caption = '\xC3( \x80 \xE2\x82 \xC0\xAF \xED\xA0\x80'\nend\n",
            [](TForm& f) { EXPECT_EQ(f.Caption(), "\xC3( \x80 \xE2\x82 \xC0\xAF \xED\xA0\x80"); }},
        {"glyph data after its size", form + "  object S: TFixtureControl\n    Picture.Data = {" + Hex(SizeFramed(picture.SaveToBytes())) + "}\n  end\nend\n",
            [&](TForm& f) { EXPECT_TRUE(IsSmallPicture(*control(f)->Picture())); }},
        {"picture data of a TBitmap", form + "  object I: TImage\n    Picture.Data = {" + Hex(ClassFramed("TBitmap", SizeFramed(picture.SaveToBytes()))) + "}\n  end\nend\n",
            [](TForm& f) { EXPECT_TRUE(IsSmallPicture(*Get<TImage>(f, "I")->Picture()->Bitmap())); }},
        {"picture data of a TPortableNetworkGraphic",
            form + "  object I: TImage\n    Picture.Data = {" + Hex(ClassFramed("TPortableNetworkGraphic", SizeFramed(picture.SaveToPngBytes()))) + "}\n  end\nend\n",
            [](TForm& f) { EXPECT_TRUE(IsSmallPicture(*Get<TImage>(f, "I")->Picture()->Bitmap())); }},
        {"picture data of a TPngImage", form + "  object I: TImage\n    Picture.Data = {" + Hex(ClassFramed("TPngImage", picture.SaveToPngBytes())) + "}\n  end\nend\n",
            [](TForm& f) { EXPECT_TRUE(IsSmallPicture(*Get<TImage>(f, "I")->Picture()->Bitmap())); }},
        {"charset names", form + "  Font.Charset = RUSSIAN_CHARSET\n  object S: TFixtureControl\n    Font.Charset = OEM_CHARSET\n  end\nend\n",
            [&](TForm& f) {
                EXPECT_EQ(f.Font()->Charset(), RUSSIAN_CHARSET);
                EXPECT_EQ(control(f)->Font()->Charset(), OEM_CHARSET);
            }},
        {"extended and system colour names", form + "  Color = clMoneyGreen\n  object S: TFixtureControl\n    Accent = clMenuHighlight\n  end\nend\n",
            [&](TForm& f) {
                EXPECT_EQ(f.Color(), clMoneyGreen);
                EXPECT_EQ(control(f)->Accent(), clMenuHighlight);
            }},
        {"cursor names", form + "  object S: TFixtureControl\n    Cursor = crNone\n  end\nend\n", [&](TForm& f) { EXPECT_EQ(control(f)->Cursor(), crNone); }},
        {"client size of a panel and a group box",
            form + "  object P: TPanel\n    BevelOuter = bvNone\n    BorderWidth = 4\n    ClientHeight = 30\n    ClientWidth = 90\n  end\n"
                "  object G: TGroupBox\n    ClientHeight = 40\n    ClientWidth = 70\n  end\nend\n",
            [](TForm& f) {
                // The client size is asked for, not the outer size, because the description gives
                // the room inside the border. With a border width of 4 the panel must still report
                // exactly 90 by 30.
                EXPECT_EQ(Get<TPanel>(f, "P")->ClientWidth(), 90);
                EXPECT_EQ(Get<TPanel>(f, "P")->ClientHeight(), 30);
                EXPECT_EQ(Get<TGroupBox>(f, "G")->ClientWidth(), 70);
            }},
        {"design position of a menu and a timer", form + "  object M: TPopupMenu\n    Left = 120\n    Top = 8\n  end\n  object T: TTimer\n    Left = 160\n  end\nend\n",
            [](TForm& f) {
                // A menu and a timer have no place on the form, so Left and Top are kept as their
                // position in the designer. The timer gives no Top, which reads as 0.
                EXPECT_EQ(Get<TPopupMenu>(f, "M")->DesignPosition(), (TPoint{120, 8}));
                EXPECT_EQ(Get<TTimer>(f, "T")->DesignPosition(), (TPoint{160, 0}));
            }},
    };
}

// Adds the standard controls to what the base fixture sets up, as these descriptions name panels,
// images and group boxes beside the fixture's own classes. The base SetUp has to run first.
class ClassicFormTest : public StreamingTest {
protected:
    void SetUp() override
    {
        StreamingTest::SetUp();
        RegisterStdControls();
    }
};

}

TEST_F(ClassicFormTest, EveryConstructReadsStrictlyAndLenientlyAndWritesBackToItself)
{
    for (const TConstruct& c : Constructs()) {
        SCOPED_TRACE(c.Name);
        // The lenient reading must not differ from the strict one on text that both understand.
        // Each pass gets a fresh form, so nothing carries over from one to the other.
        for (bool lenient : {false, true}) {
            SCOPED_TRACE(lenient ? "lenient" : "strict");
            TForm form(nullptr);
            TReader reader(&form, {.Lenient = lenient});
            try {
                reader.Read(c.Text);
            } catch (const EReadError& e) {
                ADD_FAILURE() << e.Message();
                // A form whose reading broke off is only partly filled, so its values are not
                // checked, and the loop goes on with the next reading.
                continue;
            }
            // This holds for the lenient pass too: a construct in the table has to be understood,
            // not skipped. The message is built only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(reader.Warnings().empty()) << reader.Warnings().front().Message;
            c.Check(form);

            // What was read writes in our own form, which reads to the same values and text.
            const std::string written = WriteComponent(&form);
            TForm again(nullptr);
            ReadComponent(&again, written);
            c.Check(again);
            // From the second writing on the text must no longer change, which would show a value
            // that drifts a little with every round.
            EXPECT_EQ(WriteComponent(&again), written);
        }
    }
}

// Our writer keeps to its own form: character codes for what is not ASCII, collections item by
// item, numbers that read back as the same double; pictures in the classic framings, so that
// other programs read them: a glyph's BMP file after its size, a picture's data after its
// class name, whatever framing they were read in.
TEST_F(ClassicFormTest, WhatIsWrittenStaysInOurOwnForm)
{
    const std::string file = Hex(SmallPicture().SaveToBytes());
    // The image gets its data in three framings: the bare file, the file after its size, and the
    // file after its class name. The output must be the same for all three.
    for (const std::string& data : {file, Hex(SizeFramed(SmallPicture().SaveToBytes())), Hex(ClassFramed("TBitmap", SmallPicture().SaveToBytes()))}) {
        TForm form(nullptr);
        // The glyph accepts no class name in front here, so it gets the bare file in the first
        // round and the size-framed one in the other two.
        ReadComponent(&form, "object F: TForm\n  Caption = 'Gr\xC3\xBC\xC3\x9F" "e'\n"
                             "  object S: TFixtureControl\n    Columns = <item Width = 50 end item end>\n    Ratio = 0.1\n"
                             "    Picture.Data = {" + (data == file ? file : Hex(SizeFramed(SmallPicture().SaveToBytes()))) + "}\n  end\n"
                             "  object I: TImage\n    Picture.Data = {" + data + "}\n  end\nend\n");
        const std::string written = WriteComponent(&form);
        // The two UTF-8 letters of the input, two bytes each, come out as the codes 252 and 223,
        // with the quotes closed before them and opened again after.
        EXPECT_NE(written.find("  Caption = 'Gr'#252#223'e'\n"), std::string::npos) << written;
        EXPECT_NE(written.find("    Columns = <\n      item\n        Width = 50\n      end\n      item\n      end>\n"), std::string::npos) << written;
        // 0.1 has no exact binary form; the writer has to find the short decimal that reads back
        // as the same double, not print its long expansion.
        EXPECT_NE(written.find("    Ratio = 0.1\n"), std::string::npos) << written;
        // Twelve digits are six bytes: the size of 70 as 46000000, then 424D, the "BM" that starts
        // a BMP file. This tells the glyph's data from the image's, whose line is otherwise the
        // same.
        EXPECT_NE(written.find("    Picture.Data = {\n      " + Hex(SizeFramed(SmallPicture().SaveToBytes())).substr(0, 12)), std::string::npos) << written;
        // 424D follows the class name at once, so no size stands between the two, even when the
        // data was read with one in front.
        EXPECT_NE(written.find("    Picture.Data = {\n      07544269746D6170424D"), std::string::npos) << "\\x07TBitmap, then the file: " << written;
        TForm again(nullptr);
        ReadComponent(&again, written);
        EXPECT_TRUE(IsSmallPicture(*Get<TImage>(again, "I")->Picture()->Bitmap()));
        EXPECT_EQ(WriteComponent(&again), written);
    }
}

TEST_F(ClassicFormTest, AComponentOfAnotherFormIsFoundThroughTheFormsOwner)
{
    // Both forms have the same owner, and that is the only link between them. The name FMain in
    // the second form's text can be found only by going up to the owner and down again to the
    // first form.
    TComponent application(nullptr);
    auto* main = new TForm(&application);
    main->SetName("FMain");
    auto* menu = new TPopupMenu(main);
    menu->SetName("Menu1");
    auto* second = new TForm(&application);
    ReadComponent(second, "object F2: TForm\n  object S: TFixtureControl\n    PopupMenu = FMain.Menu1\n  end\nend\n");
    // Compares pointers: the reference must lead to the menu that already exists, not to a new one
    // of the same name.
    EXPECT_EQ(Get<TFixtureControl>(*second, "S")->PopupMenu(), menu);
}

// An inherited form's description holds only what differs: read after the ancestor's, its
// `inherited` objects change the components the ancestor made.
TEST_F(ClassicFormTest, InheritedObjectsChangeTheComponentsOfTheAncestor)
{
    // Both descriptions are read into the same form, the ancestor's first. That order is needed,
    // because the second one names S and P without describing them in full.
    TForm form(nullptr);
    ReadComponent(&form, "object Base: TForm\n  object S: TFixtureControl\n    Count = 1\n    Title = 'base'\n"
                         "    Columns = <item Width = 10 end item Width = 20 end item end>\n  end\n"
                         "  object P: TFixturePanel\n  end\nend\n");
    ReadComponent(&form, "inherited Derived: TForm\n  inherited S: TFixtureControl\n    Count = 2\n"
                         "    Columns = <item Width = 50 end>\n  end\n"
                         "  inherited P: TFixturePanel\n    object T: TFixtureControl\n    end\n  end\nend\n");
    // S, P and the new T. A count of 5 would mean that `inherited` had made second copies of S and
    // P.
    ASSERT_EQ(form.ComponentCount(), 3);
    EXPECT_EQ(Get<TFixtureControl>(form, "S")->Count(), 2);
    // The derived description says nothing of Title, so the ancestor's value has to stay.
    EXPECT_EQ(Get<TFixtureControl>(form, "S")->Title(), "base");
    // The derived collection replaces the ancestor's items.
    ASSERT_EQ(Get<TFixtureControl>(form, "S")->Columns()->Count(), 1);
    // Three items become one. Merging the lists would leave three, with the first one's width
    // changed from 10 to 50.
    EXPECT_EQ(Get<TFixtureControl>(form, "S")->Columns()->Items(0)->Width(), 50);
    EXPECT_EQ(Get<TFixtureControl>(form, "T")->Parent(), Get<TFixturePanel>(form, "P"));
    // Within one description the second S is a repeated name, even when written as `inherited`,
    // and the message points to the line of the first. The reading below differs in that S comes
    // from an earlier description: there the name is expected, and the class is what does not
    // match.
    EXPECT_EQ(ReadError<TForm>("object F: TForm\n  object S: TFixtureControl\n  end\n  inherited S: TFixturePanel\n  end\nend\n"),
        "line 4: duplicate name 'S' (line 2)");
    TForm other(nullptr);
    ReadComponent(&other, "object F: TForm\n  object S: TFixtureControl\n  end\nend\n");
    try {
        ReadComponent(&other, "inherited F: TForm\n  inherited S: TFixturePanel\n  end\nend\n");
        // Reached only when no error was thrown. It records a failure, as otherwise a reading that
        // accepts the wrong class would pass unnoticed.
        ADD_FAILURE() << "an inherited object of another class";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "line 2: inherited 'S' is a TFixtureControl, not a TFixturePanel");
    }
}

TEST_F(ClassicFormTest, PictureDataOfOtherClassesIsRefusedByName)
{
    // The data stands on the third line of the text, which is the line every message below must
    // name.
    const std::string image = "object F: TForm\n  object I: TImage\n    Picture.Data = {";
    EXPECT_EQ(ReadError<TForm>(image + Hex(ClassFramed("TJPEGImage", {0xFF, 0xD8, 0xFF})) + "}\n  end\nend\n"),
        "line 3: Picture.Data: a TJPEGImage picture cannot be read (bitmaps, PNG pictures and icons only)");
    // Here the class is one that can be read, so the refusal comes from the contents and not from
    // the name as for the JPEG picture above. The same goes for the PNG class below, whose three
    // bytes do not begin with the PNG signature.
    EXPECT_EQ(ReadError<TForm>(image + Hex(ClassFramed("TIcon", {0, 0, 1, 0, 0, 0})) + "}\n  end\nend\n"),
        "line 3: Picture.Data: the ICO file holds no picture");
    EXPECT_EQ(ReadError<TForm>(image + Hex(ClassFramed("TPngImage", {1, 2, 3})) + "}\n  end\nend\n"),
        "line 3: Picture.Data: the TPngImage data is not a PNG (no PNG signature)");
    std::vector<std::uint8_t> shortened = SizeFramed(SmallPicture().SaveToBytes());
    // Cuts the picture and leaves the size in front of it unchanged. Size and file make 4 + 70 =
    // 74 bytes; without the last four, 66 follow a size that still says 70.
    shortened.resize(shortened.size() - 4);
    EXPECT_EQ(ReadError<TForm>(image + Hex(ClassFramed("TBitmap", shortened)) + "}\n  end\nend\n"),
        "line 3: Picture.Data: the size before the picture (70 bytes) is more than the 66 bytes that follow");
}

// What the lenient reading cannot use: the strict reading's refusal, and the lenient one's
// warning (one a line) with what it read of the rest.
TEST_F(ClassicFormTest, TheLenientReadingSkipsWhatItCannotUseWithAWarning)
{
    const struct {
        const char* Name;
        const char* Body; // inside "object F: TForm" on line 1
        const char* Strict;
        // Each entry is the line number, a colon and the message. The last case has three things
        // wrong on one line, and only the first of them is reported.
        std::vector<std::string> Warnings;
    } cases[] = {
        {"unknown class with children",
            "  object E: TNoSuchEdit\n    object X: TFixtureControl\n    end\n    object Y: TNoSuchBox\n      object Z: TLabel\n      end\n    end\n  end\n",
            "line 2: unknown class 'TNoSuchEdit'", {"2: unknown class TNoSuchEdit, skipped", "5: unknown class TNoSuchBox, skipped"}},
        {"unknown property", "  AlphaBlend = False\n", "line 2: TForm has no property 'AlphaBlend'", {"2: unknown property TForm.AlphaBlend"}},
        {"unknown nested property", "  Font.Quality = fqDefault\n", "line 2: TFont has no property 'Quality'", {"2: unknown property TFont.Quality"}},
        {"event not bound", "  OnCreate = FormCreate\n", "line 2: TForm has no method 'FormCreate' for OnCreate",
            {"2: event OnCreate not bound: TForm has no method 'FormCreate'"}},
        {"collection on a class without one", "  object P: TPanel\n    Panels = <\n      item\n        Width = 50\n      end>\n  end\n",
            "line 3: collections are not supported by TPanel.Panels", {"3: collections are not supported by TPanel.Panels, skipped"}},
        {"list of integers", "  object P: TPanel\n    ColWidths = (\n      579\n      33)\n  end\n", "line 3: TPanel has no property 'ColWidths'",
            {"3: unknown property TPanel.ColWidths"}},
        {"layout by side anchors",
            "  object P: TPanel\n    AnchorSideLeft.Control = Owner\n    BorderSpacing.Around = 6\n  end\n  object Q: TPanel\n    ChildSizing.Layout = cclLeftToRightThenTopToBottom\n  end\n",
            "line 3: AnchorSideLeft.Control belongs to a layout by side anchors and border spacing, which is not supported: controls are placed by "
            "Left, Top, Width and Height (a lenient reading ignores it)",
            {"3: layout by side anchors and border spacing ignored: controls are placed by Left, Top, Width and Height"}},
        {"component of another form", "  object S: TFixtureControl\n    PopupMenu = FMain.PopupMenu1\n  end\n",
            "line 3: no form named 'FMain' for PopupMenu (FMain.PopupMenu1)", {"3: reference FMain.PopupMenu1 for PopupMenu not resolved, left empty"}},
        {"component that was skipped", "  object M: TActionList\n  end\n  object S: TFixtureControl\n    PopupMenu = M\n  end\n",
            "line 2: unknown class 'TActionList'",
            {"2: unknown class TActionList, skipped", "5: no component named 'M' for PopupMenu (it was skipped, line 2), left empty"}},
        {"value its property refuses", "  object S: TFixtureControl\n    Shape = shOval\n    Count = 2\n  end\n",
            "line 3: 'shOval' is not a member of TFixtureShape", {"3: 'shOval' is not a member of TFixtureShape, skipped"}},
        {"duplicate name", "  object S: TFixtureControl\n  end\n  object S: TFixtureControl\n    object T: TFixtureControl\n    end\n  end\n",
            "line 4: duplicate name 'S' (line 2)", {"4: duplicate name 'S' (line 2), skipped"}},
        {"not a control inside a skipped one", "  object E: TNoSuchEdit\n    object T: TTimer\n    end\n  end\n", "line 2: unknown class 'TNoSuchEdit'",
            {"2: unknown class TNoSuchEdit, skipped with its 1 child"}},
        {"one warning a line", "  object S: TFixtureControl Colr = 1 Wdth = 2 OnClick = Nothing end\n", "line 2: TFixtureControl has no property 'Colr'",
            {"2: unknown property TFixtureControl.Colr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = std::string("object F: TForm\n") + c.Body + "end\n";
        // Run on a form of its own, so that the broken-off strict reading leaves nothing in the
        // form used below.
        EXPECT_EQ(ReadError<TForm>(text), c.Strict);
        TForm form(nullptr);
        TReader reader(&form, {.Lenient = true});
        reader.Read(text);
        std::vector<std::string> warnings;
        for (const TReadWarning& w : reader.Warnings())
            warnings.push_back(std::to_string(w.Line) + ": " + w.Message);
        // The whole list is compared, so a warning too many fails as well as one missing or out of
        // order.
        EXPECT_EQ(warnings, c.Warnings);
        // Skipping must not cut the end of the reading short: the form has to leave its loading
        // state as it does after a clean description.
        EXPECT_FALSE(form.ComponentState().Contains(csLoading));
        // The rest is read.
        if (auto* s = dynamic_cast<TFixtureControl*>(form.FindComponent("S")); s && std::string(c.Name) == "value its property refuses") {
            EXPECT_EQ(s->Count(), 2);
        }
        // Known controls inside a skipped one are kept; anything else inside goes with it.
        if (std::string(c.Name) == "unknown class with children") {
            // X sits directly in a skipped object and Z in one skipped inside another, so known
            // controls are kept from any of these depths.
            EXPECT_NE(form.FindComponent("X"), nullptr);
            EXPECT_NE(form.FindComponent("Z"), nullptr);
        }
        if (std::string(c.Name) == "duplicate name") {
            // The second S is dropped for its name, but its child T has a name of its own and is
            // kept.
            EXPECT_NE(form.FindComponent("T"), nullptr);
        }
        if (std::string(c.Name) == "not a control inside a skipped one") {
            // A timer is not a control, so it cannot move to the control around the skipped one
            // and goes with it. The form is left without any component.
            EXPECT_EQ(form.ComponentCount(), 0);
        }
    }
}

// Skipped controls with a place are kept with their bounds in the client area of what holds
// them, those inside a skipped one offset by its place; a known control inside a skipped one
// joins the control around it at the same place on the screen.
TEST_F(ClassicFormTest, SkippedControlsKeepWhereTheyStood)
{
    TForm form(nullptr);
    TReader reader(&form, {.Lenient = true});
    reader.Read("object F: TForm\n"
                "  object P: TPanel\n    Left = 10\n    Top = 10\n    Width = 200\n    Height = 100\n"
                "    object G: TNoSuchGroup\n      Left = 8\n      Top = 4\n      Width = 120\n      Height = 60\n"
                "      object R: TNoSuchButton\n        Left = 6\n        Top = 16\n        Width = 100\n        Height = 17\n      end\n"
                "      object L: TLabel\n        Left = 6\n        Top = 36\n        Width = 40\n        Height = 13\n      end\n"
                "    end\n"
                "    object E: TNoSuchEdit\n      Left = 140\n      Top = 8\n    end\n"
                "  end\nend\n");
    auto* panel = Get<TPanel>(form, "P");
    const auto& skipped = reader.Skipped();
    // Only G and R qualify; the indices used below need both to be there. The label is not among
    // them, as it is created.
    ASSERT_EQ(skipped.size(), 2u) << "the edit has no size";
    EXPECT_EQ(skipped[0].ClassName, "TNoSuchGroup");
    EXPECT_EQ(skipped[0].Name, "G");
    EXPECT_EQ(skipped[0].Line, 7);
    EXPECT_EQ(skipped[0].Container, panel);
    // Bounds hold the right and bottom edges, not the size: 8 + 120 = 128 and 4 + 60 = 64.
    EXPECT_EQ(skipped[0].Bounds, (TRect{8, 4, 128, 64}));
    // R's place is counted from the panel, since G does not exist: 8 + 6 = 14 and 4 + 16 = 20, and
    // with its size of 100 by 17 the other edges are 114 and 37.
    EXPECT_EQ(skipped[1].Bounds, (TRect{14, 20, 114, 37}));
    auto* label = Get<TControl>(form, "L");
    // The lookup has already reported a missing label; this stops the test before the pointer is
    // used.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), panel);
    // The label moves from G to the panel, and G's place is added to its own so that it stays
    // where it was on the screen: 8 + 6 = 14 across and 4 + 36 = 40 down.
    EXPECT_EQ(label->Left(), 14);
    EXPECT_EQ(label->Top(), 40);
    // The panel and the label. Skipped controls are only listed by the reader and leave no
    // component in the form.
    EXPECT_EQ(form.ComponentCount(), 2);
}
