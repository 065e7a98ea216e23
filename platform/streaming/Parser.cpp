/*
 * Builds a tree of objects, properties and values from the token stream by recursive descent.
 * FToken is the single token of lookahead: each parsing method expects it on the first token of
 * its construct and leaves it on the first one after, with Take moving on. ParseObject calls
 * itself for children and ParseProperty for the rest, which leads through ParseValue to sets,
 * lists and collections. The depth passed down limits the nesting. Any error throws at once with a
 * line number, so no partial tree is returned.
 */
#include "Parser.h"

#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

namespace {

// Strings and binary data are named by kind only, which keeps long contents out of the messages.
std::string Describe(const TToken& t)
{
    switch (t.Kind) {
    case TTokenKind::End:
        return "the end of the text";
    case TTokenKind::Ident:
        return "'" + t.Text + "'";
    case TTokenKind::Integer:
        return std::to_string(t.Integer);
    case TTokenKind::Float:
        return "the number " + std::to_string(t.Float);
    case TTokenKind::StringPart:
        return "a string";
    case TTokenKind::Binary:
        return "binary data";
    case TTokenKind::Symbol:
        return "'" + t.Text + "'";
    }
    return "?";
}

}

TParser::TParser(std::string_view text)
    : FLexer(text)
{
    // Loads the first token, as every method here looks at FToken before taking anything. Text
    // that begins with a malformed token therefore throws from the constructor.
    Take();
}

void TParser::Fail(int line, const std::string& what) const
{
    throw EReadError("line " + std::to_string(line) + ": " + what);
}

bool TParser::IsKeyword(const char* word) const
{
    // The lexer knows no keywords: they are plain identifiers, and only the place where one is
    // tested gives it a meaning.
    return FToken.Kind == TTokenKind::Ident && SameIdent(FToken.Text, word);
}

std::string TParser::ExpectIdent(const char* what)
{
    if (FToken.Kind != TTokenKind::Ident)
        Fail(FToken.Line, std::string("expected ") + what + ", found " + Describe(FToken));
    // Copied first, because Take replaces the token.
    std::string s = FToken.Text;
    Take();
    return s;
}

void TParser::ExpectSymbol(char symbol)
{
    if (!FToken.Is(symbol))
        Fail(FToken.Line, std::string("expected '") + symbol + "', found " + Describe(FToken));
    Take();
}

TObjectNode TParser::ParseDocument()
{
    TObjectNode root = ParseObject(1);
    // One root object is allowed, so a second one after its 'end' is an error.
    if (FToken.Kind != TTokenKind::End)
        Fail(FToken.Line, "text after the final 'end': " + Describe(FToken));
    return root;
}

bool TParser::AtObject() const
{
    return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
}

void TParser::CheckDepth(int depth) const
{
    // Bounds the recursion, so deeply nested text gives an error and doesn't exhaust the stack.
    // The root is at depth 1; a child object or a list in one of its properties is at 2. Sets hold
    // no nested values and aren't counted.
    if (depth > MaxDepth)
        Fail(FToken.Line, "objects, collections and lists nested more than " + std::to_string(MaxDepth) + " deep");
}

// '[' integer ']' after a class name or `item`.
std::int64_t TParser::ParseIndex(const char* what)
{
    ExpectSymbol('[');
    // The lexer folds a minus into the number, so -1 arrives as one Integer token and has to be
    // refused by value.
    if (FToken.Kind != TTokenKind::Integer || FToken.Integer < 0)
        Fail(FToken.Line, std::string("expected the order index of ") + what + " (a whole number from 0), found " + Describe(FToken));
    std::int64_t index = FToken.Integer;
    Take();
    ExpectSymbol(']');
    return index;
}

// (object | inherited | inline) [Name ':'] ClassName ['[' index ']'] { property | object } end
TObjectNode TParser::ParseObject(int depth)
{
    if (!AtObject())
        Fail(FToken.Line, "expected 'object', 'inherited' or 'inline', found " + Describe(FToken));
    CheckDepth(depth);
    TObjectNode node;
    // Read before Take, while the keyword is still the current token.
    node.Kind = IsKeyword("inherited") ? TObjectNode::TKind::Inherited
        : IsKeyword("inline")          ? TObjectNode::TKind::Inline
                                       : TObjectNode::TKind::Object;
    node.Line = FToken.Line;
    node.Column = FToken.Column;
    Take();
    // Whether this is a name or a class shows only at the next token: 'object Button1: TButton'
    // has both, while 'object TButton' has a class and an empty name.
    std::string first = ExpectIdent("a name or a class name");
    if (FToken.Is(':')) {
        Take();
        node.Name = first;
        node.ClassName = ExpectIdent("a class name");
    } else {
        node.ClassName = first;
    }
    if (FToken.Is('['))
        node.Index = ParseIndex("an object");
    for (;;) {
        // Tested first, so that a missing 'end' is reported with the object it belongs to and the
        // line where that began.
        if (FToken.Kind == TTokenKind::End) {
            std::string what = node.Name.empty() ? node.ClassName : "'" + node.Name + "'";
            Fail(FToken.Line, "missing 'end' of object " + what + " (line " + std::to_string(node.Line) + ")");
        }
        if (IsKeyword("end")) {
            Take();
            return node;
        }
        // Keywords must be ruled out before ParseProperty, which would take them as a property
        // name. Children and properties go to separate lists, so each keeps its own order but not
        // how the two were mixed.
        if (AtObject())
            node.Children.push_back(ParseObject(depth + 1));
        else
            node.Properties.push_back(ParseProperty(depth));
    }
}

// Name { '.' Name } '=' value
TPropertyNode TParser::ParseProperty(int depth)
{
    TPropertyNode p;
    p.Line = FToken.Line;
    p.Column = FToken.Column;
    p.Path.push_back(ExpectIdent("a property name, 'object' or 'end'"));
    while (FToken.Is('.')) {
        Take();
        p.Path.push_back(ExpectIdent("a property name after '.'"));
    }
    ExpectSymbol('=');
    // A property adds no level itself; ParseValue adds one when it meets a list or a collection.
    p.Value = ParseValue(depth);
    return p;
}

TValueNode TParser::ParseValue(int depth)
{
    TValueNode v;
    v.Line = FToken.Line;
    v.Column = FToken.Column;
    switch (FToken.Kind) {
    case TTokenKind::Integer:
        v.Kind = TValueNode::TKind::Integer;
        v.Integer = FToken.Integer;
        Take();
        return v;
    case TTokenKind::Float:
        v.Kind = TValueNode::TKind::Float;
        v.Float = FToken.Float;
        Take();
        return v;
    case TTokenKind::StringPart:
        v.Kind = TValueNode::TKind::String;
        v.Text = ParseString(v.Missing);
        return v;
    case TTokenKind::Ident:
        // After 'Caption =' with nothing behind it, the next word is often the 'end' of the
        // object. Refusing it here reports the missing value and doesn't swallow the keyword.
        if (IsKeyword("end") || AtObject())
            break;
        v.Kind = TValueNode::TKind::Ident;
        v.Text = FToken.Text;
        Take();
        // A component of another form: FMain.ImageList1.
        while (FToken.Is('.')) {
            Take();
            v.Text += "." + ExpectIdent("a name after '.'");
        }
        return v;
    case TTokenKind::Binary:
        v.Kind = TValueNode::TKind::Binary;
        // The bytes can be moved out because Take replaces the token straight away.
        v.Bytes = std::move(FToken.Bytes);
        Take();
        return v;
    case TTokenKind::Symbol:
        if (FToken.Is('['))
            return ParseSet();
        if (FToken.Is('('))
            return ParseList(depth + 1);
        if (FToken.Is('<'))
            return ParseCollection(depth + 1);
        break;
    case TTokenKind::End:
        break;
    }
    // Reached by every case that broke out of the switch: a keyword, another symbol, or the end of
    // the text.
    Fail(FToken.Line, "expected a value, found " + Describe(FToken));
}

// '[' [member {',' member}] ']', each member a name or an integer.
TValueNode TParser::ParseSet()
{
    TValueNode v;
    v.Kind = TValueNode::TKind::Set;
    v.Line = FToken.Line;
    v.Column = FToken.Column;
    Take();
    bool first = true;
    while (!FToken.Is(']')) {
        // Demanded before each member but the first, so [a b] fails at b. After a comma a member
        // must follow, so [a,] fails too.
        if (!first)
            ExpectSymbol(',');
        first = false;
        TValueNode member;
        member.Line = FToken.Line;
        member.Column = FToken.Column;
        if (FToken.Kind == TTokenKind::Ident) {
            member.Kind = TValueNode::TKind::Ident;
            member.Text = FToken.Text;
        } else if (FToken.Kind == TTokenKind::Integer) {
            member.Kind = TValueNode::TKind::Integer;
            member.Integer = FToken.Integer;
        } else {
            // The end of the text also lands here or in ExpectSymbol, so an unclosed set can't
            // loop forever.
            Fail(FToken.Line, "expected a set member (a name or an integer) or ']', found " + Describe(FToken));
        }
        Take();
        v.Elements.push_back(std::move(member));
    }
    Take();
    return v;
}

// '(' { value } ')': strings, numbers, names, sets, lists.
TValueNode TParser::ParseList(int depth)
{
    CheckDepth(depth);
    TValueNode v;
    v.Kind = TValueNode::TKind::List;
    v.Line = FToken.Line;
    v.Column = FToken.Column;
    int line = FToken.Line;
    Take();
    while (!FToken.Is(')')) {
        if (FToken.Kind == TTokenKind::End)
            Fail(FToken.Line, "missing ')' of the list opened on line " + std::to_string(line));
        // Checked here for a message that mentions the ')'. The three symbols let through open a
        // nested value.
        if (FToken.Kind == TTokenKind::Symbol && !FToken.Is('[') && !FToken.Is('(') && !FToken.Is('<'))
            Fail(FToken.Line, "expected a value or ')' in a list, found " + Describe(FToken));
        // There are no separators: the elements ('a' 'b') are two strings because of the blank
        // between them, whereas ('a'#13) is one.
        v.Elements.push_back(ParseValue(depth));
    }
    Take();
    return v;
}

// '<' { item ['[' index ']'] { property } end } '>'
TValueNode TParser::ParseCollection(int depth)
{
    CheckDepth(depth);
    TValueNode v;
    v.Kind = TValueNode::TKind::Collection;
    v.Line = FToken.Line;
    v.Column = FToken.Column;
    Take();
    while (!FToken.Is('>')) {
        // A missing '>' is caught here as well, since whatever follows the last item is then not
        // 'item'.
        if (!IsKeyword("item"))
            Fail(FToken.Line, "expected 'item' or '>' in a collection, found " + Describe(FToken));
        TItemNode item;
        item.Line = FToken.Line;
        item.Column = FToken.Column;
        Take();
        if (FToken.Is('['))
            item.Index = ParseIndex("a collection item");
        while (!IsKeyword("end")) {
            // A '>' can't start a property, so meeting it here means the item was never closed.
            // The message gives the line where the item began.
            if (FToken.Kind == TTokenKind::End || FToken.Is('>'))
                Fail(FToken.Line, "missing 'end' of the collection item on line " + std::to_string(item.Line));
            item.Properties.push_back(ParseProperty(depth));
        }
        Take();
        v.Items.push_back(std::move(item));
    }
    Take();
    return v;
}

// Segments that touch ('a'#13'b') or are joined by '+' across lines make one string.
std::string TParser::ParseString(char32_t& missing)
{
    std::string s = FToken.Text;
    // Holds the first character in the whole string that the code page lacks, or 0. Later segments
    // fill it only while it is still 0.
    missing = FToken.Missing;
    Take();
    for (;;) {
        // A blank in between makes the next segment a separate string, which is how a list tells
        // its elements apart. With '+', blanks and line breaks don't matter.
        if (FToken.Kind == TTokenKind::StringPart && !FToken.SpaceBefore) {
            s += FToken.Text;
            if (!missing)
                missing = FToken.Missing;
            Take();
        } else if (FToken.Is('+')) {
            Take();
            if (FToken.Kind != TTokenKind::StringPart)
                Fail(FToken.Line, "expected a string after '+', found " + Describe(FToken));
            s += FToken.Text;
            if (!missing)
                missing = FToken.Missing;
            Take();
        } else {
            return s;
        }
    }
}
