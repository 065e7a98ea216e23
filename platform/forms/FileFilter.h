// The file dialogs' filter string ("Text files (*.txt)|*.txt|All files|*.*"), the matching of
// file names against its patterns, and the default extension of a typed name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TFileFilterItem {
    std::string Description;
    // Blanks around each pattern dropped, empty ones left out; none shows every file.
    std::vector<std::string> Masks;
};

// Description and patterns alternate between '|'; patterns are separated by ';'. A last
// description without its patterns is left out.
std::vector<TFileFilterItem> ParseFileFilter(std::string_view filter);
std::vector<std::string> SplitFileMasks(std::string_view masks);

// '*' stands for any run of characters, '?' for one; letters match in either case (by their
// Unicode lower case), as users of the dialogs expect of "*.TXT". "*.*" matches every name, also one without a dot. Names
// and masks are UTF-8.
bool MatchesFileMask(std::string_view name, std::string_view mask);
// True for an empty list: no filter shows everything.
bool MatchesFileMasks(std::string_view name, const std::vector<std::string>& masks);
// Whether typed text is a pattern rather than a name.
bool HasFileMaskChars(std::string_view text);

// The name with ".ext" added when its last part has no extension ("notes" -> "notes.txt";
// "notes.md", "a.b/notes." and an empty ext leave it). A leading dot of ext is allowed.
std::string WithDefaultExt(const std::string& name, std::string_view ext);
