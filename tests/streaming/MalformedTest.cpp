// Malformed descriptions: each gives EReadError with the line and what is wrong, and leaves
// the root empty and no longer loading (ASan tells whether anything leaked).
#include "StreamingFixture.h"

#include "platform/core/Geometry.h"
#include "platform/forms/Form.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include <climits>

namespace {

// One bad description and the exact error it must give. The test loop wraps Text in a root object,
// reads it into a new form and compares the error with Message, so a new case needs no code beyond
// its row.
struct TMalformed {
    // Labels the failure output through SCOPED_TRACE and plays no part in the reading.
    const char* Name;
    const char* Text;
    // Compared in full, line prefix included, so rewording an error or shifting a line inside Text
    // means updating the row.
    const char* Message;
};

// Each text is wrapped in "object F: TPlainForm" (line 1) ... "end"; line 2 is the first given.
const TMalformed kMalformed[] = {
    {"unknown class", "object X: TNoSuchClass\nend", "line 2: unknown class 'TNoSuchClass'"},
    {"unknown property", "object P: TFixturePanel\n  Colr = clRed\nend", "line 3: TFixturePanel has no property 'Colr'"},
    {"unknown nested property", "object S: TFixtureControl\n  Font.Hieght = 1\nend", "line 3: TFont has no property 'Hieght'"},
    {"wrong type", "object S: TFixtureControl\n  Count = 'ten'\nend", "line 3: Count expects an integer, not a string"},
    {"integer for an enumeration", "object S: TFixtureControl\n  Shape = 1\nend", "line 3: Shape expects a member of TFixtureShape, not 1"},
    {"Boolean", "object S: TFixtureControl\n  Checked = Yes\nend", "line 3: Checked expects True or False, not 'Yes'"},
    {"object assigned whole", "object S: TFixtureControl\n  Font = 'Arial'\nend",
        "line 3: Font is an object: set its properties, as in Font.Name = ..."},
    {"bitmap assigned whole", "object S: TFixtureControl\n  Picture = 'arrow.bmp'\nend",
        "line 3: Picture is an object: set its properties, as in Picture.Data = ... or Picture.Resource = ..."},
    {"binary data never closed", "object S: TFixtureControl\n  Picture.Data = {424D\n  Count = 1\nend",
        "line 4: bad hex digit 'o' in binary data (opened with '{' on line 3; is its closing '}' missing?)"},
    {"properties of an ordinal", "object S: TFixtureControl\n  Count.Low = 1\nend", "line 3: Count has no properties of its own ('Count.Low')"},
    {"out of range", "object S: TFixtureControl\n  Count = 4294967296\nend", "line 3: 4294967296 is out of range for Count (-2147483648 to 2147483647)"},
    {"size beyond the layout bound", "object S: TFixtureControl\n  Height = 2031792860\nend", "line 3: 2031792860 is out of range for Height (-32768 to 32767)"},
    {"position beyond the layout bound", "object S: TFixtureControl\n  Left = -32769\nend", "line 3: -32769 is out of range for Left (-32768 to 32767)"},
    {"font height beyond what fonts render", "object S: TFixtureControl\n  Font.Height = 1025\nend", "line 3: 1025 is out of range for Font.Height (-1024 to 1024)"},
    {"unknown enumeration member", "object S: TFixtureControl\n  Shape = shOval\nend", "line 3: 'shOval' is not a member of TFixtureShape"},
    {"unknown drag mode", "object B: TWyButton\n  DragMode = dmSometimes\nend", "line 3: 'dmSometimes' is not a member of TDragMode"},
    {"drag handler of another signature", "object B: TWyButton\n  OnDragOver = ShapeDragDrop\nend",
        "line 3: method 'ShapeDragDrop' does not fit OnDragOver"},
    {"unknown set member", "object S: TFixtureControl\n  Options = [foGrid, foDots]\nend", "line 3: 'foDots' is not a member of TFixtureOption"},
    {"unknown colour name", "object S: TFixtureControl\n  Accent = clPurpel\nend", "line 3: 'clPurpel' is not a known TColor"},
    {"unterminated string", "object S: TFixtureControl\n  Title = 'abc\nend", "line 3: unterminated string"},
    {"string joined to nothing", "object S: TFixtureControl\n  Title = 'abc' +\nend", "line 4: expected a string after '+', found 'end'"},
    {"character code", "object S: TFixtureControl\n  Title = #1114112\nend", "line 3: character code out of range (0 to 1114111)"},
    {"collection on a class without one", "object P: TFixturePanel\n  Panels = <item Width = 50 end>\nend",
        "line 3: collections are not supported by TFixturePanel.Panels"},
    {"collection for a string", "object S: TFixtureControl\n  Title = <>\nend", "line 3: Title expects a string, not a collection"},
    {"string for a collection", "object S: TFixtureControl\n  Columns = 'A'\nend", "line 3: Columns expects a collection of items, not a string"},
    {"unknown property of an item", "object S: TFixtureControl\n  Columns = <item\n    Wdth = 1\n  end>\nend",
        "line 4: TFixtureColumn has no property 'Wdth'"},
    {"item without its end", "object S: TFixtureControl\n  Columns = <item Width = 1 >\nend", "line 3: missing 'end' of the collection item on line 3"},
    {"collection without its '>'", "object S: TFixtureControl\n  Columns = <item end\nend", "line 4: expected 'item' or '>' in a collection, found 'end'"},
    {"floating-point number for an integer", "object S: TFixtureControl\n  Count = 1.5\nend",
        "line 3: Count expects an integer, not the floating-point number 1.5"},
    {"floating-point number beyond a double", "object S: TFixtureControl\n  Ratio = 1E400\nend", "line 3: number out of range: 1E400"},
    {"number with two points", "object S: TFixtureControl\n  Ratio = 1.5.2\nend", "line 3: bad character '.' in a number"},
    {"integers for strings", "object S: TFixtureControl\n  Lines.Strings = (579 33)\nend", "line 3: Lines.Strings expects a list of strings, not a list of integers"},
    {"integer outside a set's enumeration", "object S: TFixtureControl\n  Options = [0, 7]\nend", "line 3: 7 is not a member of TFixtureOption"},
    {"names and a string in a set", "object S: TFixtureControl\n  Options = [foGrid, 'x']\nend",
        "line 3: expected a set member (a name or an integer) or ']', found a string"},
    {"component of a form that is not there", "object S: TFixtureControl\n  PopupMenu = FMain.PopupMenu1\nend",
        "line 3: no form named 'FMain' for PopupMenu (FMain.PopupMenu1)"},
    {"component the form does not have", "object S: TFixtureControl\n  PopupMenu = F.PopupMenu1\nend",
        "line 3: 'F' has no component named 'PopupMenu1' for PopupMenu (F.PopupMenu1)"},
    {"order index that is no number", "object S: TFixtureControl [x]\nend",
        "line 2: expected the order index of an object (a whole number from 0), found 'x'"},
    {"negative order index", "object S: TFixtureControl [-1]\nend",
        "line 2: expected the order index of an object (a whole number from 0), found -1"},
    {"missing end", "object S: TFixtureControl\n  Count = 1\n", "line 6: missing 'end' of object 'F' (line 1)"},
    {"missing value", "object S: TFixtureControl\n  Count =\nend", "line 4: expected a value, found 'end'"},
    {"unknown handler", "object S: TFixtureControl\n  OnClick = NoSuchMethod\nend", "line 3: TPlainForm has no method 'NoSuchMethod' for OnClick"},
    {"handler of another signature", "object S: TFixtureControl\n  OnClick = ShapeMouseDown\nend",
        "line 3: method 'ShapeMouseDown' does not fit OnClick"},
    {"duplicate names", "object S: TFixtureControl\nend\nobject S: TFixtureControl\nend", "line 4: duplicate name 'S' (line 2)"},
    {"the root's name", "object F: TPopupMenu\nend", "line 2: duplicate name 'F' (line 1)"},
    {"a reserved word as a name", "object nil: TPopupMenu\nend", "line 2: 'nil' cannot name a component"},
    {"property set twice", "object S: TFixtureControl\n  Count = 1\n  Count = 2\nend", "line 4: Count is set twice (line 3)"},
    {"bad hex", "object S: TFixtureControl\n  Picture.Data = {424D0G}\nend", "line 3: bad hex digit 'G' in binary data"},
    {"odd hex", "object S: TFixtureControl\n  Picture.Data = {\n    424D0}\nend", "line 3: binary data with an odd number of hex digits"},
    {"unknown reference", "object S: TFixtureControl\n  PopupMenu = PopupMenu9\nend", "line 3: no component named 'PopupMenu9' for PopupMenu"},
    {"reference of another class", "object P: TFixturePanel\nend\nobject S: TFixtureControl\n  PopupMenu = P\nend",
        "line 5: 'P', a TFixturePanel, cannot be assigned to PopupMenu"},
    {"control on a windowless control", "object S: TFixtureControl\n  object T: TFixtureControl\n  end\nend",
        "line 3: TFixtureControl 'T' needs a windowed control to hold it, and TFixtureControl is none"},
    {"component inside a control", "object P: TFixturePanel\n  object M: TPopupMenu\n  end\nend",
        "line 3: TPopupMenu 'M' is not a control; it belongs directly in the root object"},
    {"class that is no component", "object X: TFont\nend", "line 2: TFont is not a component that a description can create"},
    {"unexpected character", "object S: TFixtureControl\n  Count = 1;\nend", "line 3: unexpected character ';'"},
    {"number glued to a name", "object S: TFixtureControl\n  Count = 12ab\nend", "line 3: bad character 'a' in a number"},
};

}

// Failures inside the loop are non-fatal, so one bad row does not hide the results of the rows
// after it.
TEST_F(StreamingTest, MalformedDescriptionsSayWhatAndWhere)
{
    for (const TMalformed& m : kMalformed) {
        SCOPED_TRACE(m.Name);
        std::string text = std::string("object F: TPlainForm\n") + m.Text + "\nend\n";
        // Declared outside the try block so that it outlives the exception and can be examined
        // below. A new form per row keeps what one failed read did from reaching the next.
        TPlainForm form(nullptr);
        try {
            ReadComponent(&form, text);
            // ADD_FAILURE rather than FAIL, which would return from the test and skip the state
            // checks and the remaining rows.
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), m.Message);
        }
        EXPECT_EQ(form.ComponentCount(), 0);
        // The loading state has to end on the error path as well as after a successful read.
        EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    }
}

// These faults concern the description as a whole: its header, its end, and the class of the
// object it is read into.
TEST_F(StreamingTest, TheRootMustMatchTheDescription)
{
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"object F: TTestForm\nend\n", "line 1: the description holds a TTestForm, not a TPlainForm"},
        {"\n\nobject F: TPlainForm\nend\nobject G: TPlainForm\nend\n", "line 5: text after the final 'end': 'object'"},
        {"", "line 1: expected 'object', 'inherited' or 'inline', found the end of the text"},
        {"object 1: TPlainForm\nend\n", "line 1: expected a name or a class name, found 1"},
        {"object F: TPlainForm\n  Picture.Data = {\n  424D\n", "line 2: binary data without its closing '}' (the text ends on line 4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadError(c.text), c.message);
    }

    // A root of a class nobody registered.
    class TUnregistered : public TWinControl {
    public:
        using TWinControl::TWinControl;
    } root(nullptr);
    // Read directly because this case needs its own root object. The header names TWinControl, the
    // same class the message gives for the root, so the error must come from the missing
    // registration and not from a mismatch like the one in the first row above.
    try {
        ReadComponent(&root, "object F: TWinControl\nend\n");
        ADD_FAILURE() << "read into an unregistered class";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "line 1: the class of the root, TWinControl, is not registered");
    }
}

// Objects, collections and lists share one depth limit, and each kind is driven past it
// separately. The texts are built from TParser::MaxDepth while the expected messages spell out
// 100, so changing the constant means changing the messages too.
TEST_F(StreamingTest, NestingTooDeepIsRefusedBeforeAnythingIsMade)
{
    std::string text = "object F: TPlainForm\n";
    // The root is already one level, so MaxDepth panels inside it go one level too deep. The
    // panels have no names, which keeps duplicate names from being the error instead.
    for (int i = 0; i < TParser::MaxDepth; ++i)
        text += "object TFixturePanel\n";
    // One 'end' more than there are panels, because the root needs closing too. The text is
    // balanced, leaving its depth as the fault.
    for (int i = 0; i <= TParser::MaxDepth; ++i)
        text += "end\n";
    EXPECT_EQ(ReadError(text), "line " + std::to_string(TParser::MaxDepth + 1) + ": objects, collections and lists nested more than 100 deep");
    // Collections in collections and lists in lists count alike.
    std::string items = "object F: TPlainForm\n  object S: TFixtureControl\n    Columns = ";
    for (int i = 0; i < TParser::MaxDepth; ++i)
        items += "<item X = ";
    EXPECT_EQ(ReadError(items), "line 3: objects, collections and lists nested more than 100 deep");
    // MaxDepth + 1 opening brackets, again unclosed, so the limit must be noticed before the
    // missing closing brackets are.
    std::string lists = "object F: TPlainForm\n  V = " + std::string(std::size_t(TParser::MaxDepth) + 1, '(');
    EXPECT_EQ(ReadError(lists), "line 2: objects, collections and lists nested more than 100 deep");
}

// Positions and sizes within the layout bound read as given; beyond it they are refused.
TEST_F(StreamingTest, GeometryBeyondTheLayoutBoundIsRefused)
{
    // Both bounds and their nearest neighbours outside, plus the extremes of int. The row with -1
    // must read for Width and Height too: a negative size within the bound is kept as given.
    const struct {
        std::int64_t Value;
        bool Reads;
    } values[] = {
        {INT_MIN, false}, {MinLayoutCoord - 1, false}, {MinLayoutCoord, true}, {-1, true},
        {MaxLayoutCoord, true}, {MaxLayoutCoord + 1, false}, {INT_MAX, false},
    };
    // Four properties with seven values each, since all four share the same range.
    for (const char* property : {"Left", "Top", "Width", "Height"}) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(property) + " = " + std::to_string(v.Value));
            std::string text = "object F: TPlainForm\n  object S: TFixtureControl\n    " + std::string(property) + " = " + std::to_string(v.Value)
                + "\n  end\nend\n";
            if (!v.Reads) {
                EXPECT_EQ(ReadError(text), "line 3: " + std::to_string(v.Value) + " is out of range for " + property + " (-32768 to 32767)");
                // A refused text leaves no form whose property could be read back.
                continue;
            }
            auto form = Read(text);
            // Reading back through the property table lets one loop check all four properties by
            // name, with no accessor for each.
            const TPropInfo* prop = FindClass("TFixtureControl")->FindProperty(property);
            // Fatal, because the next line dereferences the pointer.
            ASSERT_NE(prop, nullptr);
            EXPECT_EQ(prop->GetOrdinal(*form->Components(0)), v.Value);
        }
    }
}

// Reading scales a form stored at other text metrics (13 measured now); a value that scaling
// would take out of its range is refused like one read out of range, and nothing is scaled.
TEST_F(StreamingTest, ScaledValuesOutOfRangeAreRefusedWithTheirLine)
{
    // The texts use stock controls such as TPanel and TMemo. A class must be registered before a
    // description can name it, or the error would be an unknown class.
    RegisterStdControls();
    // The stored value is multiplied by 13 / TextHeight and rounded to the nearest integer: 705 *
    // 13 / 4 = 2291.25 gives 2291, and 32767 * 13 / 4 = 106492.75 gives 106493. The values as
    // written are within range, so the refusal has to come from scaling.
    const struct {
        const char* Name;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"font height of a memo deep down",
            "object TForm TextHeight=4 object TPanel object TNotebook object TPage\n"
            "object TMemo Font.Height =705\n"
            " Lines.Strings=(\n"
            "'l')\n"
            "end end\n"
            " end end\n"
            "end\n",
            "line 2: TMemo: Font.Height 705 scaled by 13/4 is 2291, out of range (-1024 to 1024)"},
        {"width at the bound", "object TForm\n  TextHeight = 4\n  object P: TPanel\n    Left = 1\n    Width = 32767\n  end\nend\n",
            "line 5: TPanel 'P': Width 32767 scaled by 13/4 is 106493, out of range (-32768 to 32767)"},
        {"position at the bound", "object TForm\n  TextHeight = 12\n  object TPanel\n    Top = -32768\n  end\nend\n",
            "line 4: TPanel: Top -32768 scaled by 13/12 is -35499, out of range (-32768 to 32767)"},
        {"a position scaled past the bound", "object TForm\n  TextHeight = 1\n  object TPanel\n    Left = 5000\n  end\nend\n",
            "line 4: TPanel: Left 5000 scaled by 13/1 is 65000, out of range (-32768 to 32767)"},
        {"the form's client width", "object TForm\n  ClientWidth = 32767\n  TextHeight = 12\nend\n",
            "line 2: TForm: ClientWidth 32767 scaled by 13/12 is 35498, out of range (-32768 to 32767)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form(nullptr);
        // The expected messages contain the 13 as a factor, so with another measured height every
        // row would fail for a reason unrelated to scaling.
        ASSERT_EQ(form.MeasuredTextHeight(), 13);
        // Taken before the read, to show afterwards that the failed read left the form's size
        // alone.
        int clientWidth = form.ClientWidth();
        try {
            ReadComponent(&form, c.Text);
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(form.ComponentCount(), 0);
        EXPECT_FALSE(form.ComponentState().Contains(csLoading));
        // This row's text assigns ClientWidth itself, so the width from before the read is no
        // measure of scaling there. The row is recognised by its Name, so renaming it means
        // changing this string too.
        if (std::string(c.Name) != "the form's client width") {
            EXPECT_EQ(form.ClientWidth(), clientWidth) << "the form is not scaled";
        }
    }
}
