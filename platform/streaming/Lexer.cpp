/*
 * Cuts text into tokens on demand. Next skips blanks and // comments, picks a reader by the first
 * character, and the reader consumes the token and fills in its value. All of them share one
 * cursor, FPos with FLine and FColumn, which moves through Advance so that positions in messages
 * stay right. Malformed text ends in Fail, which throws. The text is held as a view, so its
 * storage must outlive the lexer.
 */
#include "Lexer.h"

#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"

#include <charconv>
#include <cmath>

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }

// The -1 ends the digits in ReadNumber and ReadCode, but is an error in ReadBinary, where nothing
// except blanks and '}' may stand between digits.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// How a character is named in a message: itself when printable, else its code.
std::string Shown(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127)
        return std::string("'") + c + "'";
    return "#" + std::to_string(u);
}

}

void TLexer::Fail(int line, const std::string& what) const
{
    throw EReadError("line " + std::to_string(line) + ": " + what);
}

void TLexer::Advance()
{
    // Reads the text unchecked, unlike Peek, so the caller must know it isn't at the end. Only
    // '\n' starts a line, so CR LF counts once; columns count bytes.
    if (FText[FPos] == '\n') {
        ++FLine;
        FColumn = 1;
    } else {
        ++FColumn;
    }
    ++FPos;
}

bool TLexer::SkipSpace()
{
    bool skipped = false;
    while (!AtEnd()) {
        char c = Peek();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            Advance();
            skipped = true;
        } else if (c == '/' && Peek(1) == '/') {
            // Stops before the line break, which the next round takes as a blank. A comment counts
            // as space, so strings on either side of it don't touch.
            while (!AtEnd() && Peek() != '\n')
                Advance();
            skipped = true;
        } else {
            break;
        }
    }
    return skipped;
}

TToken TLexer::Next()
{
    // SkipSpace stands first because || would otherwise skip the call at position 0 and leave
    // leading blanks in place.
    bool space = SkipSpace() || FPos == 0;
    TToken token;
    token.Line = FLine;
    token.Column = FColumn;
    token.SpaceBefore = space;
    // The token is still of kind End here, and further calls return the same again.
    if (AtEnd())
        return token;
    char c = Peek();
    if (IsIdentStart(c)) {
        token.Kind = TTokenKind::Ident;
        while (!AtEnd() && IsIdentChar(Peek())) {
            token.Text += Peek();
            Advance();
        }
    } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
        ReadNumber(token);
    } else if (c == '\'') {
        ReadQuoted(token);
    } else if (c == '#') {
        ReadCharCode(token);
    } else if (c == '{') {
        ReadBinary(token);
    } else if (c == '=' || c == ':' || c == '.' || c == ',' || c == '+' || c == '[' || c == ']' || c == '(' || c == ')' || c == '<'
        || c == '>') {
        token.Kind = TTokenKind::Symbol;
        token.Text = std::string(1, c);
        Advance();
    } else {
        // A '-' with no digit or '$' after it ends up here, as it is not a symbol; '+' is one, so
        // +5 reads as two tokens.
        Fail(FLine, "unexpected character " + Shown(c));
    }
    return token;
}

void TLexer::ReadNumber(TToken& token)
{
    token.Kind = TTokenKind::Integer;
    const std::size_t start = FPos;
    bool negative = false;
    if (Peek() == '-') {
        negative = true;
        Advance();
    }
    // The magnitude goes up to 2^63, so that the most negative number can be written.
    const std::uint64_t limit = std::uint64_t(1) << 63;
    std::uint64_t value = 0;
    bool hex = Peek() == '$';
    if (hex)
        Advance();
    int digits = 0;
    while (!AtEnd()) {
        int d = hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (d < 0)
            break;
        unsigned base = hex ? 16 : 10;
        // Tested before multiplying, so the value can't wrap. After 922337203685477580 a decimal 8
        // still fits, giving exactly 2^63, but a 9 is refused.
        if (value > (limit - std::uint64_t(d)) / base)
            Fail(token.Line, "number too large");
        value = value * base + std::uint64_t(d);
        ++digits;
        Advance();
    }
    // Next only comes here on a digit, '$', or a minus before one of them, so only '$' can leave
    // the count at 0.
    if (digits == 0)
        Fail(token.Line, "'$' without hex digits");
    // Hex is left out because E is a digit there. A '.' with no digit after it is not part of the
    // number and becomes a symbol of its own.
    if (!hex && ((Peek() == '.' && IsDigit(Peek(1))) || ((Peek() == 'E' || Peek() == 'e') && ExponentFollows()))) {
        ReadFloat(token, start);
        return;
    }
    // Refuses 12abc as a whole, where stopping at the 2 would yield a number and then a name.
    if (!AtEnd() && IsIdentChar(Peek()))
        Fail(token.Line, "bad character " + Shown(Peek()) + " in a number");
    if (!negative && value == limit)
        Fail(token.Line, "number too large");
    // Negated while unsigned, since 2^63 has no positive signed counterpart: 0 - 2^63 wraps to
    // 2^63, which converts to the lowest 64-bit integer.
    token.Integer = negative ? std::int64_t(0 - value) : std::int64_t(value);
}

// E+002, e-5, E7 after the digits of a number.
bool TLexer::ExponentFollows() const
{
    // The caller has seen the E, so the sign is at offset 1 and the digit at 1 or 2. In 1E+ there
    // is none, and ReadNumber then rejects the E.
    std::size_t ahead = Peek(1) == '+' || Peek(1) == '-' ? 2 : 1;
    return IsDigit(Peek(ahead));
}

// The whole number from `start`: digits, an optional fraction, an optional exponent.
void TLexer::ReadFloat(TToken& token, std::size_t start)
{
    token.Kind = TTokenKind::Float;
    while (IsDigit(Peek()))
        Advance();
    if (Peek() == '.' && IsDigit(Peek(1))) {
        Advance();
        while (IsDigit(Peek()))
            Advance();
    }
    if ((Peek() == 'E' || Peek() == 'e') && ExponentFollows()) {
        Advance();
        if (Peek() == '+' || Peek() == '-')
            Advance();
        while (IsDigit(Peek()))
            Advance();
    }
    // A second '.' is refused too, so 1.2.3 is an error and not a number followed by more.
    if (!AtEnd() && (IsIdentChar(Peek()) || Peek() == '.'))
        Fail(token.Line, "bad character " + Shown(Peek()) + " in a number");
    const char* first = FText.data() + start;
    const char* last = FText.data() + FPos;
    // from_chars takes no leading '+' and no exponent sign '+'; the text has neither before it.
    auto [end, ec] = std::from_chars(first, last, token.Float);
    // Catches numbers too large for a double, such as 1E999, and any text that from_chars did not
    // take to its end.
    if (ec != std::errc() || end != last || !std::isfinite(token.Float))
        Fail(token.Line, "number out of range: " + std::string(first, last));
}

// Works in two passes: the first finds the closing quote and gathers the raw bytes, the second
// decodes them, as one character may take several bytes.
void TLexer::ReadQuoted(TToken& token)
{
    token.Kind = TTokenKind::StringPart;
    int line = FLine;
    Advance();
    for (;;) {
        // A string can't run over a line break, so a forgotten quote is reported on its own line.
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            Fail(line, "unterminated string");
        char c = Peek();
        Advance();
        if (c == '\'') {
            // The quote is already consumed, so this looks at the character after it. A doubled
            // quote stands for one: 'it''s' gives it's, and '''' gives a single quote.
            if (Peek() != '\'')
                break;
            Advance();
        }
        token.Text += c;
    }
    std::string raw = std::move(token.Text);
    // A moved-from string has unspecified contents, and the second pass appends to it.
    token.Text.clear();
    const bool utf8 = CodePage() == cpUtf8;
    for (std::size_t i = 0; i < raw.size();) {
        const unsigned char b = (unsigned char)raw[i];
        const auto [cp, length] = b < 0x80 ? std::pair<char32_t, std::size_t>{0, 0} : Utf8SequenceAt(raw, i);
        // Length 0 means an ASCII byte or one that starts no valid sequence. ASCII is copied as it
        // is. Other such bytes are taken as Windows-1252 under UTF-8, and kept unchanged under
        // another code page.
        if (length) {
            // A C1 control is taken as the Windows-1252 byte of its value, as #128 to #159 are,
            // so that what the writer gives back as that code reads again to the same.
            AppendChar(token, cp < 0xA0 ? Cp1252ToUnicode((unsigned char)cp) : cp);
            i += length;
        } else if (b >= 0x80 && utf8) {
            AppendChar(token, Cp1252ToUnicode(b));
            ++i;
        } else {
            token.Text += raw[i++];
        }
    }
}

// A character in the code page, or '?' with the first one it lacks noted.
void TLexer::AppendChar(TToken& token, char32_t cp) const
{
    if (const auto text = EncodeChar(cp)) {
        token.Text += *text;
        return;
    }
    token.Text += '?';
    // Later missing characters also become '?', but the first stays on record for the message.
    if (!token.Missing)
        token.Missing = cp;
}

// #nnn or #$hh: 0 to 255 is a Windows-1252 byte, as the classic writers store one; above that
// a Unicode code point; either becomes its character in the code page, or '?'. Two codes that
// make a UTF-16 surrogate pair are one character.
void TLexer::ReadCharCode(TToken& token)
{
    token.Kind = TTokenKind::StringPart;
    std::uint32_t code = ReadCode(token.Line);
    if (code >= 0xD800 && code <= 0xDBFF && Peek() == '#') {
        // Looking at the second code moves the cursor, so the place is kept. If that code is no
        // low surrogate, the cursor goes back and it is read again as a token of its own.
        const std::size_t pos = FPos;
        const int line = FLine, column = FColumn;
        const std::uint32_t low = ReadCode(token.Line);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            // Each half carries ten bits: #55357#56832 is D83D and DE00, which gives 10000 + F400
            // + 200 = 1F600 in hex.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else {
            FPos = pos;
            FLine = line;
            FColumn = column;
        }
    }
    token.Text.clear();
    AppendChar(token, code <= 255 ? Cp1252ToUnicode((unsigned char)code) : char32_t(code));
}

std::uint32_t TLexer::ReadCode(int line)
{
    Advance();
    bool hex = Peek() == '$';
    if (hex)
        Advance();
    std::uint32_t value = 0;
    int digits = 0;
    while (!AtEnd()) {
        int d = hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (d < 0)
            break;
        value = value * (hex ? 16 : 10) + std::uint32_t(d);
        // Checked after each digit, so the value before the next multiplication is at most 10FFFF
        // hex and 32 bits are enough however many digits follow.
        if (value > 0x10FFFF)
            Fail(line, "character code out of range (0 to 1114111)");
        ++digits;
        Advance();
    }
    if (digits == 0)
        Fail(line, "'#' without a character code");
    return value;
}

void TLexer::ReadBinary(TToken& token)
{
    token.Kind = TTokenKind::Binary;
    int line = FLine;
    Advance();
    // The first digit of a pair, or -1 when none is waiting. It survives blanks and line breaks,
    // so a byte may be split: 4D 5 A gives 4D and 5A.
    int high = -1;
    for (;;) {
        if (AtEnd())
            Fail(line, "binary data without its closing '}' (the text ends on line " + std::to_string(FLine) + ")");
        char c = Peek();
        if (c == '}') {
            Advance();
            break;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            Advance();
            continue;
        }
        int d = HexValue(c);
        if (d < 0) {
            // Far from its '{', the likelier fault is a '}' left out.
            std::string opened = FLine == line ? "" : " (opened with '{' on line " + std::to_string(line) + "; is its closing '}' missing?)";
            Fail(FLine, "bad hex digit " + Shown(c) + " in binary data" + opened);
        }
        Advance();
        if (high < 0) {
            high = d;
        } else {
            token.Bytes.push_back(std::uint8_t(high * 16 + d));
            high = -1;
        }
    }
    // A digit still waiting at the '}' has no partner. The message names the line of the '{',
    // since the gap could be anywhere in between.
    if (high >= 0)
        Fail(line, "binary data with an odd number of hex digits");
}
