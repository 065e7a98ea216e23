// TStringList: Text with line breaks, one OnChange per update, Assign, bad indexes.
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

// Feeds the list literal inputs and compares its lines with hand-worked results. The tests share
// nothing: each builds its own lists, and the later steps in a test depend on the state left by
// the earlier ones.
TEST(StringList, TextSplitsAtEveryKindOfLineBreakAndEndsEachLineWithOne)
{
    struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList list;
        // CR LF is one break but LF CR is two, so "a\n\rb" gives an empty middle line. A final
        // break adds no extra line.
        list.SetText(c.text);
        EXPECT_EQ(list.ToVector(), c.lines);
    }
    TStringList list({"one", "", "three"});
    EXPECT_EQ(list.Text(), "one\r\n\r\nthree\r\n");
}

TEST(StringList, ChangesFireOnChangeOncePerUpdate)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.Add("a");
    list.Insert(0, "b");
    list.SetStrings(1, "c");
    // The lines go a; b, a; b, c; and finally c.
    list.Delete(0);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list.ToVector(), std::vector<std::string>{"c"});

    changes = 0;
    list.SetText("x\ny\nz");
    EXPECT_EQ(changes, 1);
    list.BeginUpdate();
    // Clear and Add stay silent until EndUpdate, which reports both as one change.
    list.Clear();
    list.Add("only");
    EXPECT_EQ(changes, 1);
    list.EndUpdate();
    EXPECT_EQ(changes, 2);
    list.BeginUpdate();
    list.EndUpdate();
    EXPECT_EQ(changes, 2) << "an update without a change fires nothing";
}

TEST(StringList, AssignCopiesTheLinesAndBadIndexesRaise)
{
    TStringList a({"x", "y"});
    TStringList b({"old"});
    b.Assign(&a);
    EXPECT_EQ(b.ToVector(), a.ToVector());
    EXPECT_EQ(b.IndexOf("y"), 1);
    EXPECT_EQ(b.IndexOf("z"), -1);
    // Self-assignment must keep both lines; clearing the target before copying would lose them.
    b.Assign(&b);
    EXPECT_EQ(b.Count(), 2);

    EXPECT_THROW(b.Strings(2), EInvalidOperation);
    EXPECT_THROW(b.Strings(-1), EInvalidOperation);
    EXPECT_THROW(b.Insert(3, "z"), EInvalidOperation);
    EXPECT_THROW(b.Delete(2), EInvalidOperation);
    // Inserting at Count appends, so 2 is valid here although 3 raised.
    b.Insert(2, "z");
    EXPECT_EQ(b.Strings(2), "z");
}
