#include "Parser.h"

#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

namespace {

std::string Describe(const TToken& t)
{
    switch (t.Kind) {
    case TTokenKind::End:
        return "the end of the text";
    case TTokenKind::Ident:
        return "'" + t.Text + "'";
    case TTokenKind::Integer:
        return std::to_string(t.Integer);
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
    Take();
}

void TParser::Fail(int line, const std::string& what) const
{
    throw EReadError("line " + std::to_string(line) + ": " + what);
}

bool TParser::IsKeyword(const char* word) const
{
    return FToken.Kind == TTokenKind::Ident && SameIdent(FToken.Text, word);
}

std::string TParser::ExpectIdent(const char* what)
{
    if (FToken.Kind != TTokenKind::Ident)
        Fail(FToken.Line, std::string("expected ") + what + ", found " + Describe(FToken));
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
    if (FToken.Kind != TTokenKind::End)
        Fail(FToken.Line, "text after the final 'end': " + Describe(FToken));
    return root;
}

// object [Name ':'] ClassName { property | object } end
TObjectNode TParser::ParseObject(int depth)
{
    if (!IsKeyword("object"))
        Fail(FToken.Line, "expected 'object', found " + Describe(FToken));
    if (depth > MaxDepth)
        Fail(FToken.Line, "objects nested more than " + std::to_string(MaxDepth) + " deep");
    TObjectNode node;
    node.Line = FToken.Line;
    node.Column = FToken.Column;
    Take();
    std::string first = ExpectIdent("a name or a class name");
    if (FToken.Is(':')) {
        Take();
        node.Name = first;
        node.ClassName = ExpectIdent("a class name");
    } else {
        node.ClassName = first;
    }
    for (;;) {
        if (FToken.Kind == TTokenKind::End) {
            std::string what = node.Name.empty() ? node.ClassName : "'" + node.Name + "'";
            Fail(FToken.Line, "missing 'end' of object " + what + " (line " + std::to_string(node.Line) + ")");
        }
        if (IsKeyword("end")) {
            Take();
            return node;
        }
        if (IsKeyword("object"))
            node.Children.push_back(ParseObject(depth + 1));
        else
            node.Properties.push_back(ParseProperty());
    }
}

// Name { '.' Name } '=' value
TPropertyNode TParser::ParseProperty()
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
    p.Value = ParseValue();
    return p;
}

TValueNode TParser::ParseValue()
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
    case TTokenKind::StringPart:
        v.Kind = TValueNode::TKind::String;
        v.Text = ParseString();
        return v;
    case TTokenKind::Ident:
        if (IsKeyword("end") || IsKeyword("object"))
            break;
        v.Kind = TValueNode::TKind::Ident;
        v.Text = FToken.Text;
        Take();
        return v;
    case TTokenKind::Binary:
        v.Kind = TValueNode::TKind::Binary;
        v.Bytes = std::move(FToken.Bytes);
        Take();
        return v;
    case TTokenKind::Symbol:
        if (FToken.Is('[')) {
            v.Kind = TValueNode::TKind::Set;
            Take();
            if (!FToken.Is(']')) {
                v.Items.push_back(ExpectIdent("a set member"));
                while (FToken.Is(',')) {
                    Take();
                    v.Items.push_back(ExpectIdent("a set member"));
                }
            }
            ExpectSymbol(']');
            return v;
        }
        if (FToken.Is('(')) {
            v.Kind = TValueNode::TKind::List;
            Take();
            while (!FToken.Is(')')) {
                if (FToken.Kind != TTokenKind::StringPart)
                    Fail(FToken.Line, "expected a string or ')' in a list, found " + Describe(FToken));
                v.Items.push_back(ParseString());
            }
            Take();
            return v;
        }
        break;
    case TTokenKind::End:
        break;
    }
    Fail(FToken.Line, "expected a value, found " + Describe(FToken));
}

// Segments that touch ('a'#13'b') or are joined by '+' across lines make one string.
std::string TParser::ParseString()
{
    std::string s = FToken.Text;
    Take();
    for (;;) {
        if (FToken.Kind == TTokenKind::StringPart && !FToken.SpaceBefore) {
            s += FToken.Text;
            Take();
        } else if (FToken.Is('+')) {
            Take();
            if (FToken.Kind != TTokenKind::StringPart)
                Fail(FToken.Line, "expected a string after '+', found " + Describe(FToken));
            s += FToken.Text;
            Take();
        } else {
            return s;
        }
    }
}
