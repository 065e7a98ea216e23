// Upper and lower case in the code page in force, by the C library's Unicode case mapping (the
// C.UTF-8 locale), and the case-blind order of texts that lists sort and search by.
#pragma once

#include <string>
#include <string_view>

// The simple lower and upper case of a code point (U+0416 and U+0436 are each other's); a
// character without a case stays.
char32_t LowerCodePoint(char32_t cp);
char32_t UpperCodePoint(char32_t cp);

// Text in the code page in upper or lower case, character by character. A character whose
// other case the code page lacks stays as it is, and so does every byte of broken UTF-8.
std::string UpperCaseText(std::string_view text);
std::string LowerCaseText(std::string_view text);

// Case-blind order of two texts in the code page (negative, 0, positive): each character in
// lower case, compared by its byte in a single-byte code page (Windows-1252 sorts as it always
// has) and by its code point under UTF-8.
int CompareTextNoCase(std::string_view a, std::string_view b);
// True when `text` starts with `prefix`, case-blind as CompareTextNoCase.
bool StartsTextNoCase(std::string_view prefix, std::string_view text);
