// TParser: reads the tokens of a form description into a tree of objects and their property
// assignments, checking the syntax only; what the names mean is the reader's business.
//
//     inherited Form2: TForm2                     object, inherited or inline
//       Caption = 'Schlie'#223'en'#1055            strings, character codes
//       Font.Style = [fsBold]                     sets of names or of integers: [0, 1]
//       Ratio = 1.5E+002                          integers, floating-point numbers
//       Images = FMain.ImageList1                 names, dotted for another form's component
//       object Panel1: TPanel [0]                 an order index
//         Lines.Strings = (                       lists of values
//           'first line'
//           'second line')
//         DesignSize = (579 33)
//         Glyph.Data = {424D3E00...}              binary data
//         Panels = <                              collections of items
//           item
//             Width = 50
//           end>
//       end
//     end
#pragma once

#include "Lexer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPropertyNode;

// One item of a collection: `item [n] properties end`.
struct TItemNode {
    std::int64_t Index = -1; // the [n] after `item`, -1 without
    std::vector<TPropertyNode> Properties;
    int Line = 0;
    int Column = 0;
};

struct TValueNode {
    enum class TKind : std::uint8_t { Integer, Float, String, Ident, Set, List, Binary, Collection };
    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    double Float = 0;
    std::string Text;                 // String; Ident, dotted as written (FMain.ImageList1)
    std::vector<TValueNode> Elements; // Set members (names or integers), List values
    std::vector<std::uint8_t> Bytes;
    std::vector<TItemNode> Items; // Collection
    char32_t Missing = 0;         // String: the first character the code page lacked (TToken)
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
    // `inherited` names a component that exists already, `inline` a frame placed whole.
    enum class TKind : std::uint8_t { Object, Inherited, Inline };
    TKind Kind = TKind::Object;
    std::string Name; // empty for an unnamed object
    std::string ClassName;
    std::int64_t Index = -1; // the [n] after the class name: the place among its parent's controls
    int Line = 0;
    int Column = 0;
    std::vector<TPropertyNode> Properties;
    std::vector<TObjectNode> Children;
};

// Raises EReadError with the line for every syntax error.
class TParser {
public:
    // Deeper nesting (of objects, collections and lists together) than this is refused, so
    // that no text can exhaust the stack.
    static constexpr int MaxDepth = 100;

    explicit TParser(std::string_view text);

    // The one object of the text; nothing but white space may follow its end.
    TObjectNode ParseDocument();

private:
    [[noreturn]] void Fail(int line, const std::string& what) const;
    void Take() { FToken = FLexer.Next(); }
    bool IsKeyword(const char* word) const;
    bool AtObject() const;
    std::string ExpectIdent(const char* what);
    void ExpectSymbol(char symbol);
    void CheckDepth(int depth) const;
    std::int64_t ParseIndex(const char* what);
    TObjectNode ParseObject(int depth);
    TPropertyNode ParseProperty(int depth);
    TValueNode ParseValue(int depth);
    TValueNode ParseSet();
    TValueNode ParseList(int depth);
    TValueNode ParseCollection(int depth);
    std::string ParseString(char32_t& missing);

    TLexer FLexer;
    TToken FToken;
};
