// The parser's tree: objects with their children, dotted property paths, values of each kind,
// and where each stands in the text.
#include "platform/core/SysUtils.h"
#include "platform/streaming/Parser.h"

#include <gtest/gtest.h>

namespace {

// The members of a set or the values of a list as text: names and strings as they are,
// numbers in decimal.
std::vector<std::string> Texts(const TValueNode& v)
{
    // Integers are spelled out in decimal and other kinds give their Text, so the integer 579 and
    // a string '579' both come out as "579". A test that cares about the kind has to check Kind
    // separately.
    std::vector<std::string> out;
    for (const TValueNode& e : v.Elements)
        out.push_back(e.Kind == TValueNode::TKind::Integer ? std::to_string(e.Integer) : e.Text);
    return out;
}

}

// Lines and columns count from 1, so the line breaks and leading spaces of the literal are part of
// what is expected: re-indenting it changes the numbers below.
TEST(Parser, BuildsTheTreeWithLinesAndColumns)
{
    TObjectNode root = TParser("object Form1: TForm1\n"
                               "  Font.Style = [fsBold, fsItalic]\n"
                               "  object TPage\n"
                               "    Lines.Strings = (\n"
                               "      'a' 'b'#9'c' 'd' +\n"
                               "      'e')\n"
                               "    Data = { 42 4d\n"
                               "             00 }\n"
                               "    Tag = -$10\n"
                               "  end\n"
                               "end")
                           .ParseDocument();
    EXPECT_EQ(root.Name, "Form1");
    EXPECT_EQ(root.ClassName, "TForm1");
    EXPECT_EQ(root.Line, 1);
    ASSERT_EQ(root.Properties.size(), 1u);
    const TPropertyNode& style = root.Properties[0];
    EXPECT_EQ(style.Path, (std::vector<std::string>{"Font", "Style"}));
    EXPECT_EQ(style.Line, 2);
    EXPECT_EQ(style.Column, 3);
    EXPECT_EQ(style.Value.Kind, TValueNode::TKind::Set);
    EXPECT_EQ(Texts(style.Value), (std::vector<std::string>{"fsBold", "fsItalic"}));
    // Two spaces, the ten characters of Font.Style, a space, '=' and a space fill columns 1 to 15,
    // so the value stands at its opening bracket in column 16.
    EXPECT_EQ(style.Value.Column, 16);

    ASSERT_EQ(root.Children.size(), 1u);
    const TObjectNode& page = root.Children[0];
    // Without a colon the one word after "object" is the class, and the name stays empty.
    EXPECT_EQ(page.Name, "");
    EXPECT_EQ(page.ClassName, "TPage");
    EXPECT_EQ(page.Line, 3);
    EXPECT_EQ(page.Column, 3);
    // ASSERT rather than EXPECT, because the lines below index the properties.
    ASSERT_EQ(page.Properties.size(), 3u);
    // Touching segments make one item, white space starts the next, '+' joins across lines.
    EXPECT_EQ(Texts(page.Properties[0].Value), (std::vector<std::string>{"a", "b\tc", "de"}));
    // Hex digits may be in lower case, and the data runs on over the line break up to the closing
    // brace.
    EXPECT_EQ(page.Properties[1].Value.Bytes, (std::vector<std::uint8_t>{0x42, 0x4D, 0x00}));
    EXPECT_EQ(page.Properties[1].Line, 7);
    // The sign stands before the hexadecimal prefix: $10 is 16, negated to -16.
    EXPECT_EQ(page.Properties[2].Value.Integer, -16);
}

TEST(Parser, NumbersUpToTheLimitsOfSixtyFourBits)
{
    // Wraps the value in the smallest object that can hold it. For a rejected value EReadError has
    // to come out of ParseDocument; an exception of another type, such as one from at(0), would
    // fail EXPECT_THROW.
    auto value = [](const std::string& text) {
        return TParser("object X: T\n  V = " + text + "\nend").ParseDocument().Properties.at(0).Value.Integer;
    };
    EXPECT_EQ(value("9223372036854775807"), INT64_MAX);
    // The magnitude 9223372036854775808 is one more than INT64_MAX and fits only with the minus,
    // so the range depends on the sign.
    EXPECT_EQ(value("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(value("$7FFFFFFFFFFFFFFF"), INT64_MAX);
    EXPECT_THROW(value("9223372036854775808"), EReadError);
    // Seventeen digits: this is 2 to the power of 64, too large even for an unsigned 64-bit
    // number.
    EXPECT_THROW(value("$10000000000000000"), EReadError);
    // A prefix with no digit after it is an error, not zero.
    EXPECT_THROW(value("$"), EReadError);
}

// The classic constructs in the tree: object kinds and order indices, collections with their
// items, numbers with fractions, lists and sets of integers, dotted names.
TEST(Parser, ClassicConstructsKeepTheirShape)
{
    TObjectNode root = TParser("inherited Form2: TForm2 [3]\n"
                               "  Panels = <\n"
                               "    item [2]\n"
                               "      Width = 50\n"
                               "    end\n"
                               "    item\n"
                               "      Columns = <>\n"
                               "    end>\n"
                               "  Time = -1.5E+002\n"
                               "  DesignSize = (579 33)\n"
                               "  Set = [0, 1]\n"
                               "  Images = FMain.ImageList1\n"
                               "  inline Frame1: TFrame1\n"
                               "  end\n"
                               "end")
                           .ParseDocument();
    using K = TValueNode::TKind;
    EXPECT_EQ(root.Kind, TObjectNode::TKind::Inherited);
    EXPECT_EQ(root.Index, 3);
    // The inline frame is not among the five: nested objects go into Children, whatever word opens
    // them.
    ASSERT_EQ(root.Properties.size(), 5u);
    const TValueNode& panels = root.Properties[0].Value;
    ASSERT_EQ(panels.Kind, K::Collection);
    ASSERT_EQ(panels.Items.size(), 2u);
    EXPECT_EQ(panels.Items[0].Index, 2);
    EXPECT_EQ(panels.Items[0].Line, 3);
    EXPECT_EQ(panels.Items[0].Properties.at(0).Value.Integer, 50);
    // -1 marks an item or object written without an index in brackets, which keeps it apart from
    // an explicit [0].
    EXPECT_EQ(panels.Items[1].Index, -1);
    // An empty pair of angle brackets is still a collection, with no items.
    EXPECT_EQ(panels.Items[1].Properties.at(0).Value.Kind, K::Collection);
    EXPECT_EQ(root.Properties[1].Value.Kind, K::Float);
    // -1.5 times 10 to the power of 2 is -150, which a double holds exactly, so plain equality is
    // enough.
    EXPECT_EQ(root.Properties[1].Value.Float, -150.0);
    // The brackets decide the kind, not the elements: round ones give a list and square ones a
    // set, though both hold integers here.
    EXPECT_EQ(root.Properties[2].Value.Kind, K::List);
    EXPECT_EQ(Texts(root.Properties[2].Value), (std::vector<std::string>{"579", "33"}));
    EXPECT_EQ(root.Properties[3].Value.Kind, K::Set);
    EXPECT_EQ(Texts(root.Properties[3].Value), (std::vector<std::string>{"0", "1"}));
    // A dotted name used as a value stays one text, whereas a dotted property name is split into
    // the parts of its path.
    EXPECT_EQ(root.Properties[4].Value.Text, "FMain.ImageList1");
    ASSERT_EQ(root.Children.size(), 1u);
    EXPECT_EQ(root.Children[0].Kind, TObjectNode::TKind::Inline);
    EXPECT_EQ(root.Children[0].Index, -1);
}
