// The Windows-1252 code page that all text of the platform is stored in: its bytes as Unicode
// code points and back, its lower case, and text between it and the desktop's UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 byte to Unicode code point; the five bytes the code page leaves unassigned
// map to the C1 control with their own value, as the system conversion does.
char32_t Cp1252ToUnicode(unsigned char c);

// The byte of a Unicode code point; none for characters the code page lacks.
std::optional<unsigned char> UnicodeToCp1252(char32_t cp);

// A Windows-1252 character in lower case, and in upper case.
int LowerCp1252(int c);
int UpperCp1252(int c);

// UTF-8 to Windows-1252. A character the code page lacks, and a malformed sequence (a stray
// or missing continuation byte, an overlong form), becomes `missing`, or is dropped when
// `missing` is 0: typed text drops it, pasted text shows '?' where it was.
std::string Utf8ToCp1252(std::string_view utf8, char missing = '\0');
std::string Cp1252ToUtf8(std::string_view text);

// Text that may be UTF-8 or Windows-1252: each well-formed UTF-8 sequence of two to four bytes
// becomes its Windows-1252 character, or '?' where the code page has none; every other byte is
// taken as a Windows-1252 byte. Form descriptions from UTF-8 writers read this way, and so do
// the older ones that hold raw Windows-1252 bytes.
std::string Utf8OrCp1252ToCp1252(std::string_view text);
// The Windows-1252 byte of a Unicode code point, or '?' where the code page has none.
char CodePointToCp1252(char32_t cp);
