// Loading: properties apply in published order whatever the text's order, every component is
// loading for the whole read (so nothing paints), alignment waits for the last child, and a
// failed read leaves nothing behind.
#include "StreamingFixture.h"

#include "platform/graphics/Resources.h"

namespace {

// Reduces the recorded setter calls to their labels, such as "S.Count", in the order they ran, so
// that a test can compare the whole sequence at once.
std::vector<std::string> Whats(const std::vector<TSetterCall>& calls)
{
    std::vector<std::string> whats;
    for (const TSetterCall& c : calls)
        whats.push_back(c.What);
    return whats;
}

}

TEST_F(StreamingTest, PropertiesApplyInPublishedOrderWhateverTheTextsOrder)
{
    // The text lists the eight properties in exactly the reverse of the order expected below, so a
    // reader that simply followed the text would fail.
    auto form = Read("object F: TPlainForm\n"
                     "  object S: TFixtureControl\n"
                     "    Title = 'last'\n"
                     "    Style = stCentred\n"
                     "    Shape = shSquare\n"
                     "    Options = [foShadow]\n"
                     "    Count = 3\n"
                     "    Checked = True\n"
                     "    Accent = clRed\n"
                     "    Alignment = taLeftJustify\n"
                     "  end\n"
                     "end\n");
    // Published order is not alphabetical: Alignment comes before Accent. That matters because
    // Style also changes Alignment, so Style has to be applied after it.
    EXPECT_EQ(Whats(Calls), (std::vector<std::string>{"S.Alignment", "S.Accent", "S.Checked", "S.Count", "S.Options", "S.Shape", "S.Style", "S.Title"}));
    // Style centres the caption after Alignment was restored, as it would have been written.
    EXPECT_EQ(static_cast<TFixtureControl*>(form->FindComponent("S"))->Alignment(), taCenter);
}

TEST_F(StreamingTest, NestedPropertiesGoToTheOwnedObjectAtTheirOwnersPlace)
{
    // The Font lines stand on both sides of Count and in no particular order, yet all three must
    // reach the same font object.
    auto form = Read("object F: TPlainForm\n"
                     "  object S: TFixtureControl\n"
                     "    Font.Style = [fsBold]\n"
                     "    Count = 1\n"
                     "    Font.Name = 'Arial'\n"
                     "    Font.Height = -20\n"
                     "  end\n"
                     "end\n");
    auto* s = static_cast<TFixtureControl*>(form->FindComponent("S"));
    EXPECT_EQ(s->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(s->Font()->Height(), -20);
    EXPECT_EQ(s->Font()->Name(), "Arial");
    // Changing the control's own font turned ParentFont off, as the font setter would.
    EXPECT_FALSE(s->ParentFont());
    // Only the control's own setter is recorded. The Font lines change the object that the control
    // owns and add no entry of their own.
    EXPECT_EQ(Whats(Calls), (std::vector<std::string>{"S.Count"}));
}

TEST_F(StreamingTest, EveryComponentLoadsForTheWholeReadAndNothingPaints)
{
    auto form = Read("object F: TPlainForm\n"
                     "  Caption = 'Form'\n"
                     "  object A: TFixtureControl\n"
                     "    Count = 1\n"
                     "  end\n"
                     "  object P: TFixturePanel\n"
                     "    object B: TFixtureControl\n"
                     "      Count = 2\n"
                     "      Title = 'b'\n"
                     "    end\n"
                     "  end\n"
                     "  object C: TFixtureControl\n"
                     "    Shape = shSquare\n"
                     "  end\n"
                     "end\n");
    // The four calls are A.Count, B.Count, B.Title and C.Shape; the form's Caption is not among
    // them. The count is asserted first because the loop below would pass without checking
    // anything if the list were empty.
    ASSERT_EQ(Calls.size(), 4u);
    // The flag covers all components and not just the one being set, so a reader that finished A
    // before it went on to B would fail here.
    for (const TSetterCall& c : Calls)
        EXPECT_TRUE(c.AllLoading) << c.What << " ran while some component was not loading";

    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        auto* c = static_cast<TFixtureControl*>(form->FindComponent(name));
        // Zero paints alone would prove little, as the setters might never have asked for one. The
        // next check shows that paints were requested and held back during loading.
        EXPECT_EQ(c->PaintsDrawn, 0);
        EXPECT_GT(c->PaintsWhileLoading, 0);
        EXPECT_EQ(c->LoadedCalls, 1);
        // csLoading is still set while Loaded runs and is cleared only afterwards, as the next
        // check shows. Code in Loaded can therefore still tell that it is part of a read.
        EXPECT_TRUE(c->LoadingAtLoaded);
        EXPECT_FALSE(c->ComponentState().Contains(csLoading));
    }
    EXPECT_FALSE(form->ComponentState().Contains(csLoading));
    EXPECT_FALSE(form->FindComponent("P")->ComponentState().Contains(csLoading));

    // Once loaded, a setter paints again.
    auto* a = static_cast<TFixtureControl*>(form->FindComponent("A"));
    // The form is shown before the setter runs, and the count checked afterwards covers both
    // steps: together they must draw A exactly once.
    form->Show();
    a->SetCount(5);
    EXPECT_EQ(a->PaintsDrawn, 1);
}

TEST_F(StreamingTest, ChildrenAreAlignedOnceAllOfThemArePlaced)
{
    // Listed bottom-up: the stacking follows the top coordinate, not the order of arrival.
    auto form = Read("object F: TPlainForm\n"
                     "  Width = 200\n"
                     "  Height = 300\n"
                     "  object P: TFixturePanel\n"
                     "    Width = 120\n"
                     "    Height = 300\n"
                     "    Align = alLeft\n"
                     "    object C: TFixtureControl\n"
                     "      Top = 46\n"
                     "      Align = alTop\n"
                     "    end\n"
                     "    object B: TFixtureControl\n"
                     "      Top = 23\n"
                     "      Align = alTop\n"
                     "    end\n"
                     "    object A: TFixtureControl\n"
                     "      Top = 0\n"
                     "      Align = alTop\n"
                     "    end\n"
                     "  end\n"
                     "end\n");
    auto* panel = static_cast<TFixturePanel*>(form->FindComponent("P"));
    // Three children with Align set still cause a single pass. Aligning at each arrival would put
    // C, which is listed first, at the top before B and A existed.
    EXPECT_EQ(panel->AlignCalls, 1);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 120, 300));
    // The rectangles are given as left, top, width and height. The text states no width for the
    // children, so 120 comes from the panel, and each one starts where the one above ends: 0, 23,
    // 46.
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("A"))->BoundsRect(), Bounds(0, 0, 120, 23));
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("B"))->BoundsRect(), Bounds(0, 23, 120, 23));
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("C"))->BoundsRect(), Bounds(0, 46, 120, 23));
}

TEST_F(StreamingTest, AFailedReadFreesWhatItMadeAndTheRootReadsAgain)
{
    // One form goes through all three reads, so whatever a failed read left behind would upset the
    // next one.
    TTestForm form(nullptr);
    const std::string broken = "object TestForm: TTestForm\n"
                               "  object Panel1: TFixturePanel\n"
                               "    object Shape1: TFixtureControl\n"
                               "      Count = 1\n"
                               "    end\n"
                               "    object Shape2: TFixtureControl\n"
                               "      Colr = clRed\n"
                               "    end\n"
                               "  end\n"
                               "end\n";
    // The misspelt property belongs to Shape2, the last component, so the valid Panel1 and Shape1
    // come before it in the text and have to be undone as well.
    EXPECT_THROW(ReadComponent(&form, broken), EReadError);
    // Both lists must be empty: ComponentCount covers what the form owns, ControlCount what is
    // placed directly on it.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.ControlCount(), 0);
    // The published fields must return to null, or they would point at freed components.
    EXPECT_EQ(form.Panel1, nullptr);
    EXPECT_EQ(form.Shape1, nullptr);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));

    // A field left without its component fails after every component was made.
    const std::string noShape = "object TestForm: TTestForm\n"
                                "  object Panel1: TFixturePanel\n"
                                "  end\n"
                                "end\n";
    EXPECT_THROW(ReadComponent(&form, noShape), EReadError);
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.Panel1, nullptr);

    ReadComponent(&form, "object TestForm: TTestForm\n"
                         "  object Panel1: TFixturePanel\n"
                         "    object Shape1: TFixtureControl\n"
                         "    end\n"
                         "  end\n"
                         "end\n");
    // The form owns both components although Shape1 sits on Panel1: ownership goes to the root,
    // while the parent follows the nesting in the text.
    EXPECT_EQ(form.ComponentCount(), 2);
    ASSERT_NE(form.Shape1, nullptr);
    EXPECT_EQ(form.Shape1->Parent(), form.Panel1);
}

TEST_F(StreamingTest, ASetterThatRefusesAValueNamesItsLine)
{
    // A glyph of bytes that are no picture: the bitmap's own error, with the line.
    std::string message = ReadError("object F: TPlainForm\n"
                                    "  object S: TFixtureControl\n"
                                    "    Picture.Data = {00112233}\n"
                                    "  end\n"
                                    "end\n");
    // rfind with position 0 can match only at the very start, so this is a prefix test. What
    // follows the prefix is the bitmap's own wording, which is left open and printed on failure.
    EXPECT_EQ(message.rfind("line 3: Picture.Data: ", 0), 0u) << message;
    message = ReadError("object F: TPlainForm\n"
                        "  object S: TFixtureControl\n"
                        "    Picture.Resource = 'NOSUCHBITMAP'\n"
                        "  end\n"
                        "end\n");
    EXPECT_EQ(message.rfind("line 3: Picture.Resource: ", 0), 0u) << message;
}

TEST_F(StreamingTest, ReadComponentResourceReadsTheResourceNamedAfterTheClass)
{
    static const char text[] = "object Form: TPlainForm\n  Caption = 'from a resource'\nend\n";
    // The resource carries the class name in capitals, and sizeof text - 1 leaves out the
    // terminating zero, so the description ends with its last newline. The text is static as well,
    // so its bytes stay in place as long as the registrar does.
    static TResourceRegistrar registrar("TPLAINFORM", TResourceType::RCData, reinterpret_cast<const std::uint8_t*>(text), sizeof text - 1);
    TPlainForm form(nullptr);
    ReadComponentResource(&form);
    EXPECT_EQ(form.Caption(), "from a resource");

    TTestForm other(nullptr);
    // The resource registered above belongs to TPlainForm. A form of another class looks under its
    // own name and must not be given that one.
    EXPECT_THROW(ReadComponentResource(&other), EResNotFound);
}
