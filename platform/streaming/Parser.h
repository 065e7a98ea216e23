// TParser: reads the tokens of a form description into a tree of objects and their property
// assignments, checking the syntax only; what the names mean is the reader's business.
//
//     object Form2: TForm2
//       Caption = 'Schlie'#223'en'
//       Font.Style = [fsBold]
//       object Panel1: TPanel
//         Lines.Strings = (
//           'first line'
//           'second line')
//         Glyph.Data = {424D3E00...}
//       end
//     end
#pragma once

#include "Lexer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TValueNode {
    enum class TKind : std::uint8_t { Integer, String, Ident, Set, List, Binary };
    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    std::string Text;               // String, Ident
    std::vector<std::string> Items; // Set members, List strings
    std::vector<std::uint8_t> Bytes;
    int Line = 0;
    int Column = 0;
};

struct TPropertyNode {
    std::vector<std::string> Path; // Font.Height: {"Font", "Height"}
    TValueNode Value;
    int Line = 0;
    int Column = 0;
};

struct TObjectNode {
    std::string Name; // empty for an unnamed object
    std::string ClassName;
    int Line = 0;
    int Column = 0;
    std::vector<TPropertyNode> Properties;
    std::vector<TObjectNode> Children;
};

// Raises EReadError with the line for every syntax error.
class TParser {
public:
    // Deeper nesting than this is refused, so that no text can exhaust the stack.
    static constexpr int MaxDepth = 100;

    explicit TParser(std::string_view text);

    // The one object of the text; nothing but white space may follow its end.
    TObjectNode ParseDocument();

private:
    [[noreturn]] void Fail(int line, const std::string& what) const;
    void Take() { FToken = FLexer.Next(); }
    bool IsKeyword(const char* word) const;
    std::string ExpectIdent(const char* what);
    void ExpectSymbol(char symbol);
    TObjectNode ParseObject(int depth);
    TPropertyNode ParseProperty();
    TValueNode ParseValue();
    std::string ParseString();

    TLexer FLexer;
    TToken FToken;
};
