/*
 * Turns a tree of components into indented description text. Write empties the buffer and starts a
 * recursion: WriteObject puts down an object's header, has WriteProperties and WriteProperty add
 * its stored values, then calls itself for the components placed in it. Class-typed properties and
 * collection items go back through WriteProperties, the former with a dotted prefix, the latter
 * with a deeper indent. The helpers turn single values into text and throw EWriteError for one
 * that the text cannot express, so a caller gets a whole description or an exception.
 */
#include "Writer.h"

#include "platform/controls/WinControl.h"
#include "platform/core/CodePage.h"
#include "platform/core/Collection.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace {

std::string Indent(int depth)
{
    return std::string(std::size_t(depth) * 2, ' ');
}

// The property list of the registered class drives the writing, so an object without one stops the
// whole write instead of coming out with its properties missing.
const TClassInfo& ClassOf(const TObject& object)
{
    const TClassInfo* cls = FindClassOf(object);
    if (!cls)
        throw EWriteError("Cannot write a " + object.ClassName() + ": its class is not registered");
    return *cls;
}

// At least `digits` upper-case hex digits.
std::string Hex(std::uint64_t value, int digits)
{
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    // Digits come from the low end and go in front. The loop runs on past a zero value until the
    // width is filled: 255 with 8 digits gives 000000FF.
    for (; value || int(s.size()) < digits; value >>= 4)
        s.insert(s.begin(), hex[value & 15]);
    return s;
}

std::string OrdinalText(const TPropInfo& prop, std::int64_t value, const std::string& name)
{
    const TTypeInfo& type = *prop.Type;
    switch (prop.Kind) {
    case TTypeKind::Integer:
        // A named constant wins over the hex and decimal forms.
        if (auto ident = type.ToIdent(value))
            return *ident;
        // Negative values fall through to decimal; cast to unsigned, -1 would become sixteen F
        // digits.
        if (type.HexDigits() > 0 && value >= 0)
            return "$" + Hex(std::uint64_t(value), type.HexDigits());
        return std::to_string(value);
    case TTypeKind::Enumeration:
    case TTypeKind::Boolean:
        if (const TEnumMember* m = type.MemberOf(value))
            return m->Name;
        throw EWriteError(name + " has the value " + std::to_string(value) + ", which " + type.Name() + " does not name");
    case TTypeKind::Set: {
        std::uint64_t bits = std::uint64_t(value);
        std::string s;
        for (const TEnumMember& m : type.ElementType()->Members()) {
            // Shifting a 64-bit value by a negative count or by 64 and more is undefined, so
            // members outside 0 to 63 are passed over.
            if (m.Value < 0 || m.Value > 63)
                continue;
            std::uint64_t bit = std::uint64_t(1) << m.Value;
            if (bits & bit) {
                s += (s.empty() ? "" : ", ") + m.Name;
                // Taking out each bit once it is named leaves those without a name. With members
                // at 0 and 2, the value 7 leaves bit 1 and the write throws below.
                bits &= ~bit;
            }
        }
        if (bits)
            throw EWriteError(name + " holds members that " + type.ElementType()->Name() + " does not name");
        return "[" + s + "]";
    }
    default:
        break;
    }
    return std::to_string(value);
}

// The shortest text that reads back as the same double, always with a fraction or an
// exponent, so that it reads as a floating-point number.
std::string FloatText(double value, const std::string& name)
{
    // Infinity and NaN have no digits; to_chars would spell them inf and nan, and the step below
    // would add a fraction to that.
    if (!std::isfinite(value))
        throw EWriteError(name + " holds " + std::to_string(value) + ", which a description cannot hold");
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // 3 comes out of to_chars without a point and becomes 3.0; 1e+30 has its exponent and stays as
    // it is.
    if (text.find_first_of(".eE") == std::string::npos)
        text += ".0";
    return text;
}

}

// Alternates between quoted runs and # codes, with `open` telling whether a quote still has to be
// closed. The characters a, quote, b, line feed, c give 'a''b'#10'c'.
std::string QuotedString(const std::string& value)
{
    // The loop would add nothing for an empty string, leaving a property with no value after its
    // equals sign.
    if (value.empty())
        return "''";
    std::string s;
    bool open = false;
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            ++i;
            if (!open)
                s += '\'';
            open = true;
            s += c;
            if (c == '\'')
                s += '\'';
        } else {
            if (open)
                s += '\'';
            open = false;
            // A character as its Unicode code point; in Windows-1252 as its byte, as the
            // classic writers store it (the same above 159). Every reader takes either as that
            // character, whatever its code page.
            const char32_t cp = DecodeChar(value, i);
            // The euro sign is #128 under the default code page and #8364 under another one. A
            // character that Windows-1252 lacks keeps its code point in both cases.
            const auto byte = CodePage() == cpDefault ? UnicodeToCp1252(cp) : std::nullopt;
            s += "#" + std::to_string(byte ? unsigned(*byte) : unsigned(cp));
        }
    }
    if (open)
        s += '\'';
    return s;
}

std::string TWriter::Write()
{
    // Without this a second Write on the same writer would append to the first result.
    FOut.clear();
    WriteObject(FRoot, 0);
    return FOut;
}

void TWriter::Line(int depth, const std::string& text)
{
    FOut += Indent(depth) + text + "\n";
}

// Children of a container: the root's components in creation order whose place is in it. A
// control's place is its parent, a menu item's its menu or parent item; every other
// component's is the root. When the parent holds its controls in another order (a control
// was brought to the front), each control written gets its place in that order as an order
// index, [n] after its class name.
void TWriter::WriteObject(TComponent* component, int depth, std::int64_t index)
{
    const TClassInfo& cls = ClassOf(*component);
    // An unnamed component has its class name alone after `object`. A negative index, the default
    // that the root is written with, means no brackets.
    Line(depth, "object " + (component->Name().empty() ? cls.Name() : component->Name() + ": " + cls.Name())
            + (index >= 0 ? " [" + std::to_string(index) + "]" : ""));
    WriteProperties(*component, cls, "", depth + 1);
    std::vector<TComponent*> children;
    std::vector<TControl*> controls;
    // The root's list is flat, so every level of the recursion goes through all of it and picks
    // out what belongs here. Nesting thus follows ParentComponent, not the position in the list.
    for (int i = 0; i < FRoot->ComponentCount(); ++i) {
        TComponent* child = FRoot->Components(i);
        auto* control = dynamic_cast<TControl*>(child);
        TComponent* place = child->ParentComponent() ? child->ParentComponent() : FRoot;
        if (place != component)
            continue;
        children.push_back(child);
        if (control && control->Parent())
            controls.push_back(control);
    }
    // Children that keep an order of their own (a menu's items) are written in it.
    if (std::all_of(children.begin(), children.end(), [](const TComponent* c) { return c->ChildOrder() >= 0; }))
        std::stable_sort(children.begin(), children.end(), [](const TComponent* a, const TComponent* b) { return a->ChildOrder() < b->ChildOrder(); });
    // Stays empty while creation order and the parent's order agree; the headers then carry no
    // index.
    std::unordered_map<const TComponent*, std::int64_t> indices;
    if (auto* parent = dynamic_cast<TWinControl*>(component); parent && controls.size() > 1) {
        std::unordered_map<const TControl*, int> place;
        for (int i = 0; i < parent->ControlCount(); ++i)
            place[parent->Controls(i)] = i;
        // For A, B, C created in this order and A then brought to the front, the parent holds B,
        // C, A. The lists differ, so the objects are still written as A, B, C but with [2], [0],
        // [1]. The indices count the controls written here, not others the parent may hold.
        std::vector<TControl*> ordered = controls;
        std::stable_sort(ordered.begin(), ordered.end(), [&](TControl* a, TControl* b) { return place[a] < place[b]; });
        if (ordered != controls)
            for (std::size_t i = 0; i < ordered.size(); ++i)
                indices[ordered[i]] = std::int64_t(i);
    }
    for (TComponent* child : children) {
        auto it = indices.find(child);
        WriteObject(child, depth + 1, it == indices.end() ? -1 : it->second);
    }
    Line(depth, "end");
}

// The prefix is the path through enclosing class properties, so an inner property appears as
// Outer.Inner at the same depth as its owner's lines.
void TWriter::WriteProperties(TObject& object, const TClassInfo& cls, const std::string& prefix, int depth)
{
    for (const TPropInfo* prop : cls.Properties())
        if (prop->IsStored(object))
            WriteProperty(object, *prop, prefix + prop->Name, depth);
}

void TWriter::WriteProperty(TObject& object, const TPropInfo& prop, const std::string& name, int depth)
{
    switch (prop.Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Enumeration:
    case TTypeKind::Boolean:
    case TTypeKind::Set:
        Line(depth, name + " = " + OrdinalText(prop, prop.GetOrdinal(object), name));
        return;
    case TTypeKind::String:
        if (prop.GetString)
            Line(depth, name + " = " + QuotedString(prop.GetString(object)));
        return;
    case TTypeKind::Class:
        // The class is looked up from the object actually held, which may derive from the declared
        // one. A null object writes no line.
        if (TObject* inner = prop.GetObject(object))
            WriteProperties(*inner, ClassOf(*inner), name + ".", depth);
        return;
    case TTypeKind::Component: {
        auto* target = dynamic_cast<TComponent*>(prop.GetObject(object));
        // A reference is written as a name, so a target without one leaves no line.
        if (target && !target->Name().empty())
            Line(depth, name + " = " + target->Name());
        return;
    }
    case TTypeKind::Method: {
        std::string method = prop.GetMethodName(object);
        if (!method.empty())
            Line(depth, name + " = " + method);
        return;
    }
    case TTypeKind::Binary: {
        std::vector<std::uint8_t> bytes = prop.GetBinary(object);
        std::string text = name + " = {";
        static const char* hex = "0123456789ABCDEF";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Also true for the first byte, which puts the opening brace on a line of its own. 40
            // bytes give that line, one of 32 bytes and a last one of 8 with the closing brace; no
            // bytes give {} on one line.
            if (i % 32 == 0) {
                FOut += Indent(depth) + text + "\n";
                text = Indent(1);
            }
            text += hex[bytes[i] >> 4];
            text += hex[bytes[i] & 15];
        }
        Line(depth, text + "}");
        return;
    }
    case TTypeKind::Float:
        Line(depth, name + " = " + FloatText(prop.GetFloat(object), name));
        return;
    case TTypeKind::Collection: {
        auto* collection = dynamic_cast<TCollection*>(prop.GetObject(object));
        if (!collection || collection->Count() == 0) {
            Line(depth, name + " = <>");
            return;
        }
        Line(depth, name + " = <");
        for (int i = 0; i < collection->Count(); ++i) {
            TCollectionItem* item = collection->Items(i);
            Line(depth + 1, "item");
            // Names start afresh inside an item, so the prefix is empty and the indent alone shows
            // the nesting.
            WriteProperties(*item, ClassOf(*item), "", depth + 2);
            // The bracket that ends the collection joins the last item's end, so the writer has to
            // know which item is last.
            Line(depth + 1, i + 1 == collection->Count() ? "end>" : "end");
        }
        return;
    }
    case TTypeKind::StringList: {
        std::vector<std::string> lines = prop.GetStrings(object);
        Line(depth, name + " = (");
        for (std::size_t i = 0; i < lines.size(); ++i)
            Line(depth + 1, QuotedString(lines[i]) + (i + 1 == lines.size() ? ")" : ""));
        // With no strings there is no last line to carry the closing parenthesis, so it gets its
        // own.
        if (lines.empty())
            Line(depth + 1, ")");
        return;
    }
    }
}

std::string WriteComponent(TComponent* root)
{
    return TWriter(root).Write();
}
