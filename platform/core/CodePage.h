// The Windows-1252 code page that all text of the platform is stored in: its bytes as Unicode
// code points and back, and text between it and the desktop's UTF-8.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Windows-1252 byte to Unicode code point; the five bytes the code page leaves unassigned
// map to the C1 control with their own value, as the system conversion does.
char32_t Cp1252ToUnicode(unsigned char c);

// The byte of a Unicode code point; none for characters the code page lacks.
std::optional<unsigned char> UnicodeToCp1252(char32_t cp);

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

// ---- The application's code page -------------------------------------------------------------
// All text of the platform (captions, lines, description strings) is stored in one code page for
// the whole process: Windows-1252 unless the program chooses another before any text exists
// (before Application->Initialize()), by SetCodePage or by WY_CODEPAGE in the environment. It can
// be a Windows single-byte code page, 1250 to 1258 or 874, or UTF-8 (65001).

constexpr int cpUtf8 = 65001;
constexpr int cpDefault = 1252;

// WY_CODEPAGE names no code page. A program that cannot start ends with code 2.
class ECodePageName : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The code page a name gives: a number ("1251", "65001"), "cp1251", "windows-1251", "utf-8" or
// "utf8", in any case; none when it names no code page this platform has.
std::optional<int> CodePageNamed(std::string_view name);
// The code page in force. Unless SetCodePage chose one, the first call reads WY_CODEPAGE (unset
// or empty: Windows-1252) and raises ECodePageName, with a message of one line, when it names none.
int CodePage();
// Chooses the code page (a program's call wins over WY_CODEPAGE); EInvalidOperation for a number
// that is no code page of the platform.
void SetCodePage(int codePage);
// "Windows-1251", "UTF-8".
std::string CodePageTitle(int codePage);

// Sets a code page for its lifetime and puts the one before back (tests, readers of one file).
class TScopedCodePage {
public:
    explicit TScopedCodePage(int codePage);
    ~TScopedCodePage();
    TScopedCodePage(const TScopedCodePage&) = delete;
    TScopedCodePage& operator=(const TScopedCodePage&) = delete;

private:
    int FBefore;
};

// Characters of text in the code page in force. A character is one byte in a single-byte code
// page and one to four in UTF-8; a byte that starts no well-formed UTF-8 sequence is a character
// of its own (drawn as U+FFFD), so that no text, however broken, traps a caret.
// The index after the character at `i`, and where the character before `i` starts.
std::size_t NextCharIndex(std::string_view text, std::size_t i);
std::size_t PrevCharIndex(std::string_view text, std::size_t i);
// The code point of the character at `i`, and `i` moved past it.
char32_t DecodeChar(std::string_view text, std::size_t& i);
// A code point as text in the code page; none where the code page lacks it.
std::optional<std::string> EncodeChar(char32_t cp);
// Between the code page and UTF-8. A character the code page lacks, and a malformed sequence,
// becomes `missing`, or is dropped when `missing` is 0.
std::string CodePageToUtf8(std::string_view text);
std::string Utf8ToCodePage(std::string_view utf8, char missing = '\0');
// A file name as programs hold it, text in the code page (what the file dialogs give, what
// LoadFromFile takes, what OnDropFiles gets), and as the file system does: bytes, UTF-8 as a
// rule. A name that does not come back to the same bytes cannot be held in the code page.
std::string FileSystemToText(const std::string& bytes);
std::string TextToFileSystem(const std::string& text);
bool TextHoldsFileName(const std::string& bytes);
// Windows-1252 text (the pack's own captions) in the code page; '?' where it lacks a character.
std::string Cp1252ToCodePage(std::string_view text);
// The well-formed UTF-8 sequence of two to four bytes at `text[i]`: its code point and length,
// length 0 where there is none (no overlong form, no surrogate, nothing above U+10FFFF).
std::pair<char32_t, std::size_t> Utf8SequenceAt(std::string_view text, std::size_t i);
// A code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
