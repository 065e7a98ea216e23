// TLexer: splits the text of a form description into tokens, each with its line and column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TTokenKind : std::uint8_t {
    End,
    Ident,
    Integer,
    // 0.5, -1.5, 1.5E+002: a number with a fraction or an exponent.
    Float,
    // One quoted segment or one #nnn character code, in the application's code page; touching
    // segments form one string. A code up to 255 is a Windows-1252 byte, one above a Unicode
    // code point; UTF-8 inside quotes is decoded, and any other byte above 127 is a byte of the
    // code page (under UTF-8, a Windows-1252 byte).
    StringPart,
    // { hex digits }, already decoded.
    Binary,
    Symbol,
};

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    std::string Text; // identifier, string contents, or the symbol character
    std::int64_t Integer = 0;
    double Float = 0;
    std::vector<std::uint8_t> Bytes;
    // The first character of a StringPart the code page lacks (the text holds '?' for it); 0
    // when it has them all. The reader refuses it, or warns when lenient.
    char32_t Missing = 0;
    int Line = 1;
    int Column = 1;
    // Whitespace (or the start of the text) comes before the token.
    bool SpaceBefore = true;

    bool Is(char symbol) const { return Kind == TTokenKind::Symbol && Text.size() == 1 && Text[0] == symbol; }
};

// Raises EReadError ("line 4: unterminated string") for text that is no token.
class TLexer {
public:
    explicit TLexer(std::string_view text)
        : FText(text)
    {
    }

    TToken Next();

private:
    [[noreturn]] void Fail(int line, const std::string& what) const;
    char Peek(std::size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
    bool AtEnd() const { return FPos >= FText.size(); }
    void Advance();
    bool SkipSpace();
    void ReadNumber(TToken& token);
    void ReadQuoted(TToken& token);
    bool ExponentFollows() const;
    void ReadFloat(TToken& token, std::size_t start);
    void ReadCharCode(TToken& token);
    std::uint32_t ReadCode(int line);
    void ReadBinary(TToken& token);
    void AppendChar(TToken& token, char32_t cp) const;

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    int FColumn = 1;
};
