// The file dialogs' filter strings, name patterns and default extensions.
#include "platform/forms/FileFilter.h"

#include <gtest/gtest.h>

// Checks the functions behind a file dialog's filter: splitting a filter string into items,
// matching names against masks with '*' and '?', and adding a default extension. Three of the four
// tests run a table of rows and put the row's input in the trace, so a failure names its row. The
// functions get their input as arguments, and the tests share no state.
TEST(FileFilterTest, FilterStringsSplitIntoDescriptionsAndPatterns)
{
    struct TCase {
        const char* Filter;
        std::vector<TFileFilterItem> Items;
    };
    // Fields between '|' are in turn a description and its patterns, which are split at ';' and
    // trimmed: "*.bmp; *.png ;*.ico" gives three masks without blanks. The '|' after "Everything"
    // is what keeps that item.
    const TCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"Text files (*.txt)|*.txt|All files|*.*", {{"Text files (*.txt)", {"*.txt"}}, {"All files", {"*.*"}}}},
        {"Pictures|*.bmp; *.png ;*.ico", {{"Pictures", {"*.bmp", "*.png", "*.ico"}}}},
        // Empty patterns between separators are left out; none at all shows every file.
        {"Odd|;*.a;;|Everything|", {{"Odd", {"*.a"}}, {"Everything", {}}}},
        // A last description without patterns is dropped.
        {"Forms|*.dfm|Dangling", {{"Forms", {"*.dfm"}}}},
        {"Only a description", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        std::vector<TFileFilterItem> items = ParseFileFilter(c.Filter);
        // A different count ends the test here, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(items.size(), c.Items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].Description, c.Items[i].Description);
            EXPECT_EQ(items[i].Masks, c.Items[i].Masks);
        }
    }
}

TEST(FileFilterTest, PatternsMatchNamesInEitherCase)
{
    struct TCase {
        const char* Name;
        const char* Mask;
        bool Matches;
    };
    // "*.*" accepts names without a dot, but "*.txt" needs its dot, so "txt" fails. '*' may stand
    // for nothing, '?' needs one character: "a.dfm" is too short for "a?.dfm", "a12.dfm" too long.
    const TCase cases[] = {
        {"notes.txt", "*.txt", true},
        {"NOTES.TXT", "*.txt", true},
        {"notes.txt.bak", "*.txt", false},
        {"txt", "*.txt", false},
        {"Makefile", "*.*", true},
        {".profile", "*.*", true},
        {"Makefile", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"a1.dfm", "a?.dfm", true},
        {"a.dfm", "a?.dfm", false},
        {"a12.dfm", "a?.dfm", false},
        // '?' takes a whole character, also one of several bytes.
        {"\xc3\xa9t\xc3\xa9.txt", "?t?.txt", true},
        {"report-2024-final.doc", "report*final*", true},
        {"report-2024.doc", "report*final*", false},
        {"aaa", "*a*a*a*", true},
        {"aa", "*a*a*a*", false},
        {"abcabd", "*abd", true},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"exact.TXT", "Exact.txt", true},
        // Letters beyond ASCII match in either case too.
        {"\xc3\x89T\xc3\x89.TXT", "\xc3\xa9t\xc3\xa9.*", true},
        {"\xd0\x96\xd0\xa3\xd0\x9a.txt", "\xd0\xb6?\xd0\xba.txt", true},
        {"\xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa8", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " ~ " + c.Mask);
        EXPECT_EQ(MatchesFileMask(c.Name, c.Mask), c.Matches);
    }
    EXPECT_TRUE(MatchesFileMasks("x.png", {"*.bmp", "*.png"}));
    EXPECT_FALSE(MatchesFileMasks("x.gif", {"*.bmp", "*.png"}));
    // An empty list accepts any name, in keeping with the empty Masks that "Everything|" parses
    // to.
    EXPECT_TRUE(MatchesFileMasks("x.gif", {}));
}

TEST(FileFilterTest, LongPatternsAgainstLongNamesStayQuick)
{
    // Backtracking that went over every way to split the name would not end in a test's time.
    const std::string name(5000, 'a');
    std::string mask;
    for (int i = 0; i < 200; ++i)
        mask += "*a";
    // The name holds no 'b', so a matcher can say no only after giving up on the stars' other
    // positions.
    EXPECT_FALSE(MatchesFileMask(name, mask + "b"));
    EXPECT_TRUE(MatchesFileMask(name, mask));
}

TEST(FileFilterTest, TheDefaultExtensionGoesOnANameWithoutOne)
{
    struct TCase {
        const char* Name;
        const char* Ext;
        const char* Result;
    };
    // A dot counts as an extension only in the last path part and not at its start: "a.b/letter"
    // and ".profile" still get one. A trailing dot is left as it is, and a path without a file
    // name gets nothing.
    const TCase cases[] = {
        {"letter", "txt", "letter.txt"},
        {"letter", ".txt", "letter.txt"},
        {"letter.md", "txt", "letter.md"},
        {"letter.", "txt", "letter."},
        {"letter", "", "letter"},
        {"/home/u/a.b/letter", "txt", "/home/u/a.b/letter.txt"},
        {"/home/u/a.b/letter.rtf", "txt", "/home/u/a.b/letter.rtf"},
        {".profile", "txt", ".profile.txt"},
        {"dir/", "txt", "dir/"},
        {"", "txt", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WithDefaultExt(c.Name, c.Ext), c.Result);
    }
    EXPECT_TRUE(HasFileMaskChars("*.dfm"));
    EXPECT_TRUE(HasFileMaskChars("a?"));
    EXPECT_FALSE(HasFileMaskChars("plain.txt"));
}
