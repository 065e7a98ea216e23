// Sections: messages; reading; placing objects; properties; binding by name; resources.
#include "Reader.h"

#include "platform/controls/AlignLock.h"
#include "platform/controls/Component.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Collection.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Resources.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

// ---------------------------------------------------------------------------------------------
// Messages

namespace {

// A fault of the description: "line 12: what" for the strict reading, and what the lenient
// one warns of when it skips the thing at fault.
class EReadFault : public EReadError {
public:
    EReadFault(int line, const std::string& what, const std::string& lenient)
        : EReadError("line " + std::to_string(line) + ": " + what)
        , Line(line)
        , Lenient(lenient.empty() ? what + ", skipped" : lenient)
    {
    }
    // Kept apart from the message so that Attempt can hand it to Warn without taking the text
    // apart.
    int Line;
    std::string Lenient;
};

// Since this does not return, the code after a failed check can use the checked pointer or value
// without an else. The fault is an EReadError, so the handlers that rethrow that type let it
// through and it gets its line number just once.
[[noreturn]] void Fail(int line, const std::string& what, const std::string& lenient = "")
{
    throw EReadFault(line, what, lenient);
}

// The path {"Font", "Name"} gives "Font.Name"; a path of one part gives that part alone.
std::string JoinedPath(const TPropertyNode& node)
{
    std::string s;
    for (const std::string& part : node.Path)
        s += (s.empty() ? "" : ".") + part;
    return s;
}

// Words the description gives a meaning of their own cannot name a component.
bool IsReservedName(const std::string& name)
{
    return SameIdent(name, "nil") || SameIdent(name, "end") || SameIdent(name, "object");
}

// Prefers the name the class was registered under, which is the one a description uses, and falls
// back to the object's own ClassName for an unregistered class.
std::string ClassNameOf(const TObject& object)
{
    const TClassInfo* cls = FindClassOf(object);
    return cls ? cls->Name() : object.ClassName();
}

// True when there are no elements, as std::all_of is. Described therefore asks about empty values
// first, while ApplyValue relies on it to take an empty list as a list of strings.
bool AllOf(const TValueNode& v, TValueNode::TKind kind)
{
    return std::all_of(v.Elements.begin(), v.Elements.end(), [&](const TValueNode& e) { return e.Kind == kind; });
}

// Seventeen significant digits tell any two doubles apart, so 0.1 shows as 0.10000000000000001.
// The longest result, with sign, point and a three-digit exponent, fits the buffer.
std::string FloatText(double value)
{
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return std::string(buffer, std::size_t(n > 0 ? n : 0));
}

// Words the value so that it can follow "not" in the message of WrongType, as in "expects True or
// False, not a string".
std::string Described(const TValueNode& v)
{
    using K = TValueNode::TKind;
    switch (v.Kind) {
    case K::Integer:
        return std::to_string(v.Integer);
    case K::Float:
        return "the floating-point number " + FloatText(v.Float);
    case K::String:
        return "a string";
    case K::Ident:
        return "'" + v.Text + "'";
    case K::Set:
        // Emptiness is asked first: AllOf holds for no elements, and an empty set would otherwise
        // be called a set of integers.
        return v.Elements.empty() || !AllOf(v, K::Integer) ? "a set" : "a set of integers";
    case K::List:
        if (v.Elements.empty())
            return "an empty list";
        return AllOf(v, K::Integer) ? "a list of integers" : AllOf(v, K::String) ? "a list of strings" : "a list of values";
    case K::Binary:
        return "binary data";
    case K::Collection:
        return "a collection";
    }
    return "?";
}

// Words what the property takes so that it can follow "expects" in the message of WrongType.
std::string Expected(const TPropInfo& prop)
{
    switch (prop.Kind) {
    case TTypeKind::Integer:
        // The plain integer type is recognised by its address; any other integer type is shown by
        // its own name.
        return prop.Type == &IntegerType() ? "an integer" : "a " + prop.Type->Name();
    case TTypeKind::Enumeration:
        return "a member of " + prop.Type->Name();
    case TTypeKind::Boolean:
        return "True or False";
    case TTypeKind::Set:
        return "a set of " + prop.Type->ElementType()->Name();
    case TTypeKind::String:
        return "a string";
    case TTypeKind::Class:
        return "properties of its own";
    case TTypeKind::Component:
        return "a component name";
    case TTypeKind::Method:
        return "a method name";
    case TTypeKind::Binary:
        return "binary data";
    case TTypeKind::StringList:
        return "a list of strings";
    case TTypeKind::Float:
        return "a number";
    case TTypeKind::Collection:
        return "a collection of items";
    }
    return "?";
}

// The integer a property of the object's text gives, if it is one.
std::optional<std::int64_t> IntegerProperty(const TObjectNode& node, const char* name)
{
    // The first match counts. A dotted name such as Font.Size is passed over because its path has
    // two parts, and so is a value that is not an integer. This works on the text alone, so Skip
    // can use it for an object whose class is unknown.
    for (const TPropertyNode& p : node.Properties)
        if (p.Path.size() == 1 && SameIdent(p.Path[0], name) && p.Value.Kind == TValueNode::TKind::Integer)
            return p.Value.Integer;
    return std::nullopt;
}

// What designers store that means nothing once a form runs: read and dropped.
bool IsDesignStamp(std::string_view name)
{
    static constexpr std::string_view stamps[] = {"OldCreateOrder", "LCLVersion", "ExplicitLeft", "ExplicitTop", "ExplicitWidth",
        "ExplicitHeight", "DesignSize"};
    // Apply asks this only after the class turned out to have no such property, so a class that
    // does publish one of these names still gets its value.
    return std::any_of(std::begin(stamps), std::end(stamps), [&](std::string_view s) { return SameIdent(s, name); });
}

// The other dialect's layout: controls placed against their siblings' sides and spaced by
// borders (AnchorSideLeft.Control, BorderSpacing.Around, ChildSizing.Layout).
bool IsSideAnchorLayout(std::string_view name)
{
    constexpr std::string_view side = "AnchorSide";
    // The length test asks for something after the prefix: AnchorSideLeft matches, AnchorSide
    // alone does not.
    return (name.size() > side.size() && SameIdent(name.substr(0, side.size()), side)) || SameIdent(name, "BorderSpacing")
        || SameIdent(name, "ChildSizing");
}

// A character of a string the code page lacks: where and what to do about it.
std::string MissingCharacter(char32_t cp)
{
    char code[16];
    // At least four hexadecimal digits, more if needed: U+20AC, U+1F600.
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    // Tested before the code page is blamed, because choosing another code page would not help
    // with half of a pair.
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return std::string(code) + " is half of a surrogate pair, no character";
    return std::string(code) + " is not in code page " + std::to_string(CodePage())
        + "; choose a code page that has it, such as UTF-8";
}

// Calls `found(line, cp)` for every string value of the description holding a character the
// code page lacks, in the order of the text.
template<typename F>
void FindMissing(const TValueNode& value, F& found)
{
    // Zero means that nothing is missing. A value carries a single character here, so it is
    // reported once however many it lacks.
    if (value.Missing)
        found(value.Line, value.Missing);
    // The strings of a list are its elements, and those of a collection sit in the properties of
    // its items, so both are searched in depth.
    for (const TValueNode& element : value.Elements)
        FindMissing(element, found);
    for (const TItemNode& item : value.Items)
        for (const TPropertyNode& p : item.Properties)
            FindMissing(p.Value, found);
}

// An object's own properties come before its children, which keeps the calls in the order of the
// text.
template<typename F>
void FindMissing(const TObjectNode& node, F& found)
{
    for (const TPropertyNode& p : node.Properties)
        FindMissing(p.Value, found);
    for (const TObjectNode& child : node.Children)
        FindMissing(child, found);
}

// Counts at all depths, without the node itself: with children A and B, and one child inside B,
// the result is 2 + 0 + 1 = 3.
std::size_t Descendants(const TObjectNode& node)
{
    std::size_t n = node.Children.size();
    for (const TObjectNode& child : node.Children)
        n += Descendants(child);
    return n;
}

// "Font.Name = ...", or "Glyph.Data = ... or Glyph.Resource = ...": properties that the object
// held by `prop` has, its Name if it has one.
std::string ExampleProperties(TObject& object, const TPropInfo& prop, const std::string& path)
{
    const TClassInfo* cls = nullptr;
    // This runs while another fault is being worded. A getter that throws here must not replace
    // that fault, so the example merely falls back to "path.Property = ...".
    try {
        if (TObject* inner = prop.GetObject(object))
            cls = FindClassOf(*inner);
    } catch (const Exception&) {
    }
    std::vector<std::string> names;
    // Without a Name property the first two published ones serve as the example.
    if (cls && cls->FindProperty("Name"))
        names.push_back("Name");
    else if (cls)
        for (const TPropInfo* p : cls->Properties())
            if (names.size() < 2)
                names.push_back(p->Name);
    if (names.empty())
        return path + ".Property = ...";
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : " or ") + path + "." + n + " = ...";
    return text;
}

// Does not return, so the cases of ApplyValue can use the value's field right after testing its
// kind.
[[noreturn]] void WrongType(const TPropInfo& prop, const TPropertyNode& node)
{
    Fail(node.Line, JoinedPath(node) + " expects " + Expected(prop) + ", not " + Described(node.Value));
}

}

// ---------------------------------------------------------------------------------------------
// Reading

TReader::TReader(TComponent* root, TReadOptions options)
    : FRoot(root)
    , FOptions(options)
{
}

void TReader::Read(std::string_view text)
{
    // The whole text is parsed first: a syntax error creates nothing.
    TObjectNode doc = TParser(text).ParseDocument();
    // FNodes and FFixups point into `doc`, which lives until this call returns; the call empties
    // both before that, whether it succeeds or throws.
    Read(doc);
}

// The steps depend on each other. The class and the text are checked while the root is still
// untouched; then the tree is built and its properties set; then references and events are bound,
// the root's fields filled, and Loaded called last. A fault that gets out of the later steps
// undoes what was made and goes on to the caller.
void TReader::Read(const TObjectNode& doc)
{
    FRootClass = FindClassOf(*FRoot);
    // Faults up to SetLoading below are thrown outside the try block: nothing has been made or
    // changed yet, so there is nothing to clean up.
    if (!FRootClass)
        Fail(doc.Line, "the class of the root, " + FRoot->ClassName() + ", is not registered");
    if (!SameIdent(doc.ClassName, FRootClass->Name()))
        Fail(doc.Line, "the description holds a " + doc.ClassName + ", not a " + FRootClass->Name());

    // Text the code page cannot hold is never lost silently: the strict reading refuses it before
    // anything is made; the lenient one keeps '?' and says so.
    auto missing = [this](int line, char32_t cp) {
        if (!FOptions.Lenient)
            Fail(line, MissingCharacter(cp));
        Warn(line, MissingCharacter(cp) + "; read as '?'");
    };
    // In the strict reading the first missing character throws out of this search; in the lenient
    // one the search runs to the end and warns as it goes.
    FindMissing(doc, missing);

    // Every object of the text is looked up by its component from here on.
    std::size_t objects = 1 + Descendants(doc);
    // The root and one entry for each described object are the most that one reading adds, so a
    // fresh reader's lists do not grow while objects are being placed.
    FNodes.reserve(objects);
    FLines.reserve(objects);
    FCreated.reserve(objects);

    // Raised before the first property is set. Both ways out lower it again: the last line on
    // success, Cleanup on failure.
    FRoot->SetLoading(true);
    try {
        if (!doc.Name.empty()) {
            // A component called "nil" could not be referred to, since that word as a value means
            // no component.
            if (IsReservedName(doc.Name))
                Fail(doc.Line, "'" + doc.Name + "' cannot name a component");
            try {
                FRoot->SetName(doc.Name);
            } catch (const Exception& e) {
                // SetName knows no line, so its refusal is thrown again with the line of the root
                // object.
                Fail(doc.Line, e.Message());
            }
        }
        FNodes.push_back({FRoot, &doc});
        FLines.push_back({FRoot, doc.Line});
        ReadObject(FRoot, *FRootClass, doc);
        // The whole tree exists by now, so a reference may name a component that stands further
        // down in the text. Each fixup has its own Attempt: in a lenient reading one bad reference
        // does not keep the others from being bound.
        for (const TFixup& f : FFixups)
            Attempt([&] { ResolveFixup(f); });
        // Looks components up by name, so it has to wait until the tree is read.
        FillFields(doc);
        // Comes last so that Loaded finds properties, references, events and the root's fields in
        // place. FNodes must still be filled here, because a scaling fault is traced to its
        // property through it.
        CallLoaded();
    } catch (...) {
        // The message was composed when the fault was thrown, so the nodes are no longer needed.
        // Fixups may point to objects that Cleanup is about to delete, so they go first.
        FNodes.clear();
        FFixups.clear();
        Cleanup();
        throw;
    }
    // The nodes may go with the text; the lines stay.
    FNodes.clear();
    FFixups.clear();
    FRoot->SetLoading(false);
}

// In the lenient reading, a fault of the action becomes a warning; in the strict one it stops.
template<typename F>
void TReader::Attempt(F&& action)
{
    // No handler here: the fault travels up to Read, which cleans up and passes it on.
    if (!FOptions.Lenient) {
        action();
        return;
    }
    try {
        // Just EReadFault is turned into a warning; other exceptions still end a lenient reading.
        // What the action did before its fault stays done.
        action();
    } catch (const EReadFault& e) {
        Warn(e.Line, e.Lenient);
    }
}

void TReader::Warn(int line, const std::string& message)
{
    // One warning for a line: the set refuses a line it has already, and later messages for that
    // line are dropped.
    if (FWarnedLines.insert(line).second)
        FWarnings.push_back({line, message});
}

int TReader::LineOf(const TComponent* component) const
{
    // Searched from the back, so the latest entry for a component counts. The result is 0 for a
    // component that was not read from a text, and CreateComponent then leaves the line out of its
    // message.
    for (auto it = FLines.rbegin(); it != FLines.rend(); ++it)
        if (it->first == component)
            return it->second;
    return 0;
}

// Properties first, in published order; then the children, with the parent's alignment held
// back until the last of them is in place.
void TReader::ReadObject(TComponent* component, const TClassInfo& cls, const TObjectNode& node)
{
    // Depth 0 means that the first part of each dotted name is matched against this object's
    // class.
    std::vector<TAssignment> assignments;
    for (const TPropertyNode& p : node.Properties)
        assignments.push_back({&p, 0});
    Apply(*component, cls, assignments);

    // Without children there is nothing to hold alignment back for and nothing to reorder.
    if (node.Children.empty())
        return;
    TAlignLock lock(dynamic_cast<TWinControl*>(component));
    std::vector<std::pair<TComponent*, const TObjectNode*>> children;
    ReadChildren(component, node.Children, {}, &children);
    // Done while the lock is still held, so that the parent aligns its controls in their final
    // order.
    Reorder(component, children);
    try {
        // Released by hand, not left to the end of the scope, so that an exception from aligning
        // is caught here and gets the line of the container. An EReadError passes unchanged.
        lock.Release();
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        Fail(LineOf(component), "aligning the controls of " + component->Name() + ": " + e.Message());
    }
}

// ---------------------------------------------------------------------------------------------
// Placing objects

// An `inherited` or `inline` object names a component the root has already (read from the
// ancestor's description before); without one it is made like any object.
TComponent* TReader::PlaceChild(const TObjectNode& node, TComponent* container)
{
    TComponent* existing = nullptr;
    // A plain object skips this lookup; if its name is taken, CreateComponent reports the
    // duplicate.
    if (node.Kind != TObjectNode::TKind::Object && !node.Name.empty())
        existing = FRoot->FindComponent(node.Name);
    // A component that was read already is not taken a second time. The node goes to
    // CreateComponent instead, which finds the name in use and reports a duplicate with the line
    // of the first.
    if (!existing || FRead.count(existing))
        return CreateComponent(node, container);

    const TClassInfo* cls = FindClassOf(*existing);
    const TClassInfo* named = FindClass(node.ClassName);
    // The text may name an ancestor of the component's class, but not an unrelated class or one
    // that is not registered.
    if (!cls || !named || !cls->InheritsFrom(named))
        Fail(node.Line, "inherited '" + node.Name + "' is a " + ClassNameOf(*existing) + ", not a " + node.ClassName);
    existing->SetLoading(true);
    // Kept apart from FCreated: Loaded is called for both lists, but Cleanup deletes just the
    // created ones. A reused component was there before this reading and outlives its failure.
    FReused.push_back(existing);
    FRead.insert(existing);
    FNodes.push_back({existing, &node});
    FLines.push_back({existing, node.Line});
    return existing;
}

// All that can be judged from the text is checked before the object is made, so those faults leave
// nothing to undo. After that there are two stages: until the component is listed in FCreated this
// method deletes it on failure, and from then on Cleanup does.
TComponent* TReader::CreateComponent(const TObjectNode& node, TComponent* container)
{
    const TClassInfo* cls = FindClass(node.ClassName);
    if (!cls)
        Fail(node.Line, "unknown class '" + node.ClassName + "'", "unknown class " + node.ClassName + ", skipped");
    if (!cls->CanCreate())
        Fail(node.Line, cls->Name() + " is not a component that a description can create");
    if (!node.Name.empty()) {
        if (IsReservedName(node.Name))
            Fail(node.Line, "'" + node.Name + "' cannot name a component");
        // The root is compared on its own, since the search after this one asks the root for its
        // components and not for itself.
        if (SameIdent(node.Name, FRoot->Name()))
            Fail(node.Line, "duplicate name '" + node.Name + "' (line " + std::to_string(LineOf(FRoot)) + ")");
        if (TComponent* other = FRoot->FindComponent(node.Name)) {
            // Zero when the other component did not come from the text; the message then names no
            // line.
            int firstLine = LineOf(other);
            std::string first = firstLine ? " (line " + std::to_string(firstLine) + ")" : "";
            Fail(node.Line, "duplicate name '" + node.Name + "'" + first);
        }
    }
    // Gives "TButton 'OK'" for a named object and "TButton" for one without a name.
    auto what = [&] { return cls->Name() + (node.Name.empty() ? "" : " '" + node.Name + "'"); };
    auto* parent = dynamic_cast<TWinControl*>(container);
    // TControl is looked up by name, so the platform's classes must be registered before a
    // description is read.
    const bool isControl = cls->InheritsFrom(FindClass("TControl"));
    // Tested on the class, before creation, so that a control without a possible parent is never
    // made.
    if (isControl && !parent)
        Fail(node.Line, what() + " needs a windowed control to hold it, and " + ClassNameOf(*container) + " is none");

    TComponent* component = nullptr;
    try {
        // The root is passed here whatever the container is. That is why FindComponent of the root
        // can find objects from any depth of the text, both for duplicate names and for
        // references.
        component = cls->Create(FRoot);
    } catch (const Exception& e) {
        Fail(node.Line, "creating a " + cls->Name() + ": " + e.Message());
    }
    // Set before the name and the parent, so that both setters already see a component that is
    // loading.
    component->SetLoading(true);
    try {
        component->SetName(node.Name);
        // A control joins its parent before any of its properties is read.
        if (auto* control = dynamic_cast<TControl*>(component)) {
            // The inner handlers only add what was being done; the plain Exception they throw is
            // caught by the outer handler, which deletes the component and adds the line.
            try {
                control->SetParent(parent);
            } catch (const Exception& e) {
                throw Exception("placing " + what() + ": " + e.Message());
            }
        } else if (container != FRoot) {
            // A menu item goes into its menu or parent item; other components belong directly
            // in the root object.
            try {
                // The message of the exception is used as the end of a sentence that begins with
                // the object, as in "TMenuItem 'Open1' ...".
                component->SetParentComponent(container);
            } catch (const Exception& e) {
                throw Exception(what() + " " + e.Message());
            }
        }
    } catch (const Exception& e) {
        // Not in FCreated yet, so Cleanup would not find it.
        delete component;
        Fail(node.Line, e.Message());
    }
    // From here on Cleanup deletes the component if the reading fails later.
    FCreated.push_back(component);
    FRead.insert(component);
    FNodes.push_back({component, &node});
    FLines.push_back({component, node.Line});
    return component;
}

// Reads the objects inside `component`. A lenient reading skips an object it cannot make, and
// keeps the controls of known classes inside it: they join `component` at the same place on the
// screen (`offset` is where the skipped object's client area began). Only objects read straight
// into `component` are listed in `children`, for their order indices.
void TReader::ReadChildren(TComponent* component, const std::vector<TObjectNode>& nodes, TPoint offset,
    std::vector<std::pair<TComponent*, const TObjectNode*>>* children)
{
    // A null `children` marks the inside of a skipped object. The nodes are then the skipped
    // object's, while `component` is still the nearest container that exists.
    for (const TObjectNode& childNode : nodes) {
        TComponent* child = nullptr;
        if (!FOptions.Lenient) {
            child = PlaceChild(childNode, component);
        } else {
            // Inside a skipped object, only controls can move to the object around it.
            const TClassInfo* cls = children ? nullptr : FindClass(childNode.ClassName);
            // A known class that is no control is dropped here without a warning of its own,
            // because SkippedWith has counted it in the warning for the object around it. Its name
            // is kept so that a reference to it can say it was skipped. An unknown class goes on
            // to PlaceChild, fails there and is skipped in its turn.
            if (!children && cls && !cls->InheritsFrom(FindClass("TControl"))) {
                if (!childNode.Name.empty())
                    FSkippedNames.push_back({childNode.Name, childNode.Line});
                continue;
            }
            // Just the placing is guarded. Faults in the properties of a child that was made are
            // dealt with in ReadObject and do not count as a failure to make it.
            try {
                child = PlaceChild(childNode, component);
            } catch (const EReadFault& e) {
                Warn(e.Line, e.Lenient + SkippedWith(childNode));
                // Offsets add up through nested skipped objects. One at 10, 20 inside another at
                // 100, 50 gives 110, 70, and a button with Left 5 and Top 5 in it ends up at 115,
                // 75.
                TPoint origin = Skip(childNode, component, offset);
                ReadChildren(component, childNode.Children, origin, nullptr);
                continue;
            }
        }
        // Controls lifted out of a skipped object are left out, because their order index counted
        // places among the controls of that object.
        if (children)
            children->push_back({child, &childNode});
        ReadObject(child, *FindClassOf(*child), childNode);
        // Must follow ReadObject, which sets the position from the text; shifting earlier would be
        // overwritten by it. Objects inside the child need no shift, since ReadObject starts them
        // at offset zero.
        if (auto* control = dynamic_cast<TControl*>(child); control && offset != TPoint{})
            control->SetBounds(LayoutAdd(control->Left(), offset.X), LayoutAdd(control->Top(), offset.Y), control->Width(), control->Height());
    }
}

// " with its 3 children": what goes with a skipped object, at any depth (the objects inside
// that are not controls); or nothing.
std::string TReader::SkippedWith(const TObjectNode& node) const
{
    // Controls and unknown classes are not counted: ReadChildren tries to place the former and
    // warns about the latter separately. A skipped panel holding a timer and a popup menu with two
    // items gives 1 + (1 + 2) = 4, " with its 4 children".
    std::size_t n = 0;
    const TClassInfo* control = FindClass("TControl");
    for (const TObjectNode& child : node.Children) {
        const TClassInfo* cls = FindClass(child.ClassName);
        if (cls && !cls->InheritsFrom(control))
            n += 1 + Descendants(child);
    }
    if (n == 0)
        return "";
    return " with its " + std::to_string(n) + (n == 1 ? " child" : " children");
}

// Remembers where a skipped object would have stood, for tools to show it; returns where its
// client area begins, for the objects inside it.
TPoint TReader::Skip(const TObjectNode& node, TComponent* container, TPoint offset)
{
    // Noted even when the object has no position, because FindReferenced looks names up here to
    // explain a missing reference.
    if (!node.Name.empty())
        FSkippedNames.push_back({node.Name, node.Line});
    auto left = IntegerProperty(node, "Left"), y = IntegerProperty(node, "Top");
    auto width = IntegerProperty(node, "Width"), height = IntegerProperty(node, "Height");
    // Some descriptions store the size of the client area instead of the outer size.
    if (!width)
        width = IntegerProperty(node, "ClientWidth");
    if (!height)
        height = IntegerProperty(node, "ClientHeight");
    // Without both coordinates the objects inside keep the offset gathered so far, and no
    // rectangle is recorded.
    if (!left || !y)
        return offset;
    // The sums are formed in 64 bits and brought into the layout's range before they are narrowed
    // to int.
    auto clamp = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, MinLayoutCoord, MaxLayoutCoord)); };
    TPoint origin{clamp(offset.X + *left), clamp(offset.Y + *y)};
    // With offset 100, 50 and Left 10, Top 20, Width 30, Height 40 the rectangle is 110, 70, 140,
    // 90, in the coordinates of the container that exists. A missing or non-positive size records
    // nothing, yet the origin is still returned.
    if (width && height && *width > 0 && *height > 0)
        FSkipped.push_back({node.ClassName, node.Name, node.Line, container,
            {origin.X, origin.Y, clamp(origin.X + *width), clamp(origin.Y + *height)}});
    return origin;
}

// Controls with an order index ([n] after the class name) take that place among their
// parent's controls, in the order of the text; the others keep theirs.
void TReader::Reorder(TComponent* container, const std::vector<std::pair<TComponent*, const TObjectNode*>>& children)
{
    auto* parent = dynamic_cast<TWinControl*>(container);
    std::vector<std::pair<TControl*, std::int64_t>> placed;
    // A negative index means that the text gave none. The parent is compared because a reused
    // component stays where it was, which may be in another container.
    for (const auto& [component, node] : children)
        if (node->Index >= 0)
            if (auto* control = dynamic_cast<TControl*>(component); control && parent && control->Parent() == parent)
                placed.push_back({control, node->Index});
    if (placed.empty())
        return;
    // Works on a copy, since SendToBack changes the parent's own list.
    std::vector<TControl*> order;
    for (int i = 0; i < parent->ControlCount(); ++i)
        order.push_back(parent->Controls(i));
    // The indexed controls are taken out first, so that the others close up before places are
    // given. The erase relies on each control being in the order exactly once: its parent was
    // checked, and a component is read just once.
    for (const auto& [control, index] : placed)
        order.erase(std::find(order.begin(), order.end(), control));
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Inserting from the lowest index up keeps places already given from shifting. From A B C D
    // with D at 0 and B at 2: A C remains, then D A C, then D A B C. An index past the end puts
    // the control last.
    for (const auto& [control, index] : placed)
        order.insert(order.begin() + std::ptrdiff_t(std::min<std::int64_t>(index, std::int64_t(order.size()))), control);
    // Sending each to the back from the last gives the order; the tab order is not touched.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        (*it)->SendToBack();
}

// ---------------------------------------------------------------------------------------------
// Properties

// Assigns the properties of one object (at one level of their dotted names) in the class's
// published order; the text's order does not matter.
void TReader::Apply(TObject& object, const TClassInfo& cls, const std::vector<TAssignment>& assignments)
{
    // Each assignment with its property's index, in published order; one property's together.
    struct TItem {
        // The place in the class's published list, which serves both as the sort key and for
        // finding the property again below.
        int Index;
        TAssignment Assignment;
    };
    std::vector<TItem> items;
    items.reserve(assignments.size());
    for (const TAssignment& a : assignments) {
        // For Font.Name this is "Font" at depth 0 and "Name" at depth 1, when Apply is called
        // again for the font object.
        const std::string& name = a.Node->Path[a.Depth];
        int index = cls.IndexOfProperty(name);
        // Dropped without a word in the strict reading too, but just for the object itself, not
        // inside a nested one.
        if (index < 0 && a.Depth == 0 && IsDesignStamp(name))
            continue;
        if (index < 0 && a.Depth == 0 && IsSideAnchorLayout(name)) {
            const std::string message = JoinedPath(*a.Node) + " belongs to a layout by side anchors and border spacing, which is not "
                                        "supported: controls are placed by Left, Top, Width and Height";
            if (!FOptions.Lenient)
                Fail(a.Node->Line, message + " (a lenient reading ignores it)");
            // One warning stands for the whole reading, as such a layout tends to appear on nearly
            // all controls of a form.
            if (!FSideLayoutNoted)
                Warn(a.Node->Line, "layout by side anchors and border spacing ignored: controls are placed by Left, Top, Width and Height");
            FSideLayoutNoted = true;
            continue;
        }
        if (index < 0) {
            // The strict reading ends at the first unknown property; the lenient one loses this
            // assignment and goes on with the next.
            Attempt([&] {
                bool leaf = a.Depth + 1 == a.Node->Path.size();
                if (leaf && a.Node->Value.Kind == TValueNode::TKind::Collection)
                    Fail(a.Node->Line, "collections are not supported by " + cls.Name() + "." + name);
                Fail(a.Node->Line, cls.Name() + " has no property '" + name + "'", "unknown property " + cls.Name() + "." + name);
            });
            continue;
        }
        items.push_back({index, a});
    }
    // The sort must be stable: assignments to one property keep the order of the text, so "is set
    // twice" is reported at the later one and cites the earlier.
    std::stable_sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) { return a.Index < b.Index; });

    std::vector<TAssignment> group;
    // Cuts the sorted items into runs of equal index: indices 2, 2, 5 give the runs 0 to 2 and 2
    // to 3, end excluded. Font.Name and Font.Size thus reach ApplyGroup together and the getter is
    // called once for both.
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        group.clear();
        while (end < items.size() && items[end].Index == items[first].Index)
            group.push_back(items[end++].Assignment);
        const TPropInfo& prop = *cls.Properties()[std::size_t(items[first].Index)];
        ApplyGroup(object, prop, group.data(), group.data() + group.size());
    }
}

// The assignments of one property: one value, or the properties of the object it holds.
void TReader::ApplyGroup(TObject& object, const TPropInfo& prop, const TAssignment* first, const TAssignment* last)
{
    std::vector<TAssignment> nested;
    const TPropertyNode* leaf = nullptr;
    for (const TAssignment* it = first; it != last; ++it) {
        const TAssignment& a = *it;
        // An Attempt for each assignment, so that in a lenient reading one bad one does not take
        // the rest of the group with it.
        Attempt([&] {
            bool isLeaf = a.Depth + 1 == a.Node->Path.size();
            if (!isLeaf) {
                if (prop.Kind != TTypeKind::Class)
                    Fail(a.Node->Line, prop.Name + " has no properties of its own ('" + JoinedPath(*a.Node) + "')");
                // One level deeper: the same node, now matched by the next part of its name.
                nested.push_back({a.Node, a.Depth + 1});
                return;
            }
            if (prop.Kind == TTypeKind::Class)
                Fail(a.Node->Line, JoinedPath(*a.Node) + " is an object: set its properties, as in " + ExampleProperties(object, prop, JoinedPath(*a.Node)));
            if (leaf)
                Fail(a.Node->Line, JoinedPath(*a.Node) + " is set twice (line " + std::to_string(leaf->Line) + ")");
            // Reached just for the first value; in a lenient reading that one is kept and later
            // ones are warned of.
            leaf = a.Node;
        });
    }
    // A leaf and nested assignments cannot both be present: the tests above let a leaf through
    // only if the property is not of kind Class, and nested ones only if it is.
    if (leaf) {
        Attempt([&] { ApplyValue(object, prop, *leaf); });
        return;
    }
    if (nested.empty())
        return;
    // An owned object: its properties go through the getter's object, in its own order.
    int line = nested.front().Node->Line;
    // Both stay null if the lenient reading turns a fault below into a warning, and the nested
    // properties are then left alone. The faults cite the first nested assignment, as they concern
    // the object and not one of its properties.
    TObject* inner = nullptr;
    const TClassInfo* innerClass = nullptr;
    Attempt([&] {
        try {
            inner = prop.GetObject(object);
        } catch (const Exception& e) {
            Fail(line, prop.Name + ": " + e.Message());
        }
        if (!inner)
            Fail(line, prop.Name + " holds no object to set properties of");
        innerClass = FindClassOf(*inner);
        if (!innerClass)
            Fail(line, prop.Name + " is a " + inner->ClassName() + ", whose properties are not registered");
    });
    // Outside the Attempt, since Apply guards its properties one by one.
    if (innerClass)
        Apply(*inner, *innerClass, nested);
}

// Checks that the kind of value suits the property, converts it and calls the setter. References
// to components and events are just noted in FFixups here and bound once the tree is complete.
void TReader::ApplyValue(TObject& object, const TPropInfo& prop, const TPropertyNode& node)
{
    const TValueNode& v = node.Value;
    using K = TValueNode::TKind;
    try {
        switch (prop.Kind) {
        case TTypeKind::Integer: {
            std::int64_t value = 0;
            if (v.Kind == K::Integer) {
                value = v.Integer;
            } else if (v.Kind == K::Ident && prop.Type->HasIdents()) {
                // Names are accepted only for integer types that define some; for the others an
                // identifier is a wrong type.
                auto named = prop.Type->FromIdent(v.Text);
                if (!named)
                    Fail(node.Line, "'" + v.Text + "' is not a known " + prop.Type->Name());
                value = *named;
            } else {
                WrongType(prop, node);
            }
            // Applies to named values as well as to numbers, and comes before the setter, so that
            // no value outside the property's range reaches it. With a range of 0 to 255, 300 is
            // refused and 255 passes.
            if (value < prop.MinValue || value > prop.MaxValue)
                Fail(node.Line, std::to_string(value) + " is out of range for " + JoinedPath(node) + " (" + std::to_string(prop.MinValue) + " to "
                        + std::to_string(prop.MaxValue) + ")");
            prop.SetOrdinal(object, value);
            return;
        }
        case TTypeKind::Enumeration:
        case TTypeKind::Boolean: {
            if (v.Kind != K::Ident)
                WrongType(prop, node);
            const TEnumMember* m = prop.Type->FindMember(v.Text);
            if (!m) {
                // For a Boolean, any other word is reported as a wrong type: "expects True or
                // False, not 'Yes'".
                if (prop.Kind == TTypeKind::Boolean)
                    WrongType(prop, node);
                Fail(node.Line, "'" + v.Text + "' is not a member of " + prop.Type->Name());
            }
            prop.SetOrdinal(object, m->Value);
            return;
        }
        case TTypeKind::Set: {
            if (v.Kind != K::Set)
                WrongType(prop, node);
            // Members by name, or by their ordinal value: [fsBold], [0, 1].
            const TTypeInfo* element = prop.Type->ElementType();
            // One bit for each member, at the position of its ordinal value: members 0 and 2 give
            // 1 | 4 = 5. Naming a member twice changes nothing, and an empty set gives 0.
            std::uint64_t bits = 0;
            for (const TValueNode& item : v.Elements) {
                const TEnumMember* m = item.Kind == K::Ident ? element->FindMember(item.Text) : element->MemberOf(item.Integer);
                std::string shown = item.Kind == K::Ident ? "'" + item.Text + "'" : std::to_string(item.Integer);
                if (!m)
                    Fail(node.Line, shown + " is not a member of " + element->Name());
                // The set has to fit 64 bits, and shifting by a negative count or by more than 63
                // is undefined.
                if (m->Value < 0 || m->Value > 63)
                    Fail(node.Line, shown + " cannot be a set member");
                bits |= std::uint64_t(1) << m->Value;
            }
            prop.SetOrdinal(object, std::int64_t(bits));
            return;
        }
        case TTypeKind::Float:
            // A number written without a fraction is taken too and converted.
            if (v.Kind == K::Float)
                prop.SetFloat(object, v.Float);
            else if (v.Kind == K::Integer)
                prop.SetFloat(object, double(v.Integer));
            else
                WrongType(prop, node);
            return;
        case TTypeKind::String:
            if (v.Kind != K::String)
                WrongType(prop, node);
            prop.SetString(object, v.Text);
            return;
        case TTypeKind::Component:
            if (v.Kind != K::Ident)
                WrongType(prop, node);
            // Needs no lookup, so it is assigned at once instead of waiting for the fixups.
            if (SameIdent(v.Text, "nil")) {
                prop.SetReference(object, nullptr);
                return;
            }
            // The component named may come later in the text. The fixup holds pointers only, and
            // `object` may be a nested object or a collection item as well as a component.
            FFixups.push_back({&object, &prop, &node});
            return;
        case TTypeKind::Method:
            if (v.Kind != K::Ident)
                WrongType(prop, node);
            if (!SameIdent(v.Text, "nil"))
                FFixups.push_back({&object, &prop, &node});
            return;
        case TTypeKind::Binary:
            if (v.Kind != K::Binary)
                WrongType(prop, node);
            prop.SetBinary(object, v.Bytes);
            return;
        case TTypeKind::StringList: {
            // One element that is not a string refuses the whole list; an empty list passes and
            // sets no lines.
            if (v.Kind != K::List || !AllOf(v, K::String))
                WrongType(prop, node);
            std::vector<std::string> lines;
            lines.reserve(v.Elements.size());
            for (const TValueNode& e : v.Elements)
                lines.push_back(e.Text);
            prop.SetStrings(object, lines);
            return;
        }
        case TTypeKind::Collection:
            ApplyCollection(object, prop, node);
            return;
        case TTypeKind::Class:
            WrongType(prop, node);
        }
    } catch (const EReadError&) {
        // Faults raised above, or inside a collection's items, have their line already; wrapping
        // them again would put a second one into the message.
        throw;
    } catch (const Exception& e) {
        // A setter refused the value.
        Fail(node.Line, JoinedPath(node) + ": " + e.Message());
    }
}

// The items replace what the collection held, each with its properties in its class's order.
// An item's index ([n] after `item`) changes nothing: items take the order of the text.
void TReader::ApplyCollection(TObject& object, const TPropInfo& prop, const TPropertyNode& node)
{
    if (node.Value.Kind != TValueNode::TKind::Collection)
        WrongType(prop, node);
    auto* collection = dynamic_cast<TCollection*>(prop.GetObject(object));
    if (!collection)
        Fail(node.Line, JoinedPath(node) + " holds no collection");
    // A collection without items in the text therefore ends up empty.
    collection->Clear();
    for (const TItemNode& itemNode : node.Value.Items) {
        // The class is known only from an item that exists, so the item is added first and its
        // class looked up after.
        TCollectionItem* item = collection->Add();
        const TClassInfo* cls = FindClassOf(*item);
        if (!cls) {
            Fail(itemNode.Line, "the items of " + JoinedPath(node) + " are " + item->ClassName() + ", whose properties are not registered");
        }
        std::vector<TAssignment> assignments;
        for (const TPropertyNode& p : itemNode.Properties)
            assignments.push_back({&p, 0});
        // Unknown or bad properties of an item are handled in Apply like those of a component, so
        // a lenient reading keeps the item and its other properties.
        Apply(*item, *cls, assignments);
    }
}

// ---------------------------------------------------------------------------------------------
// Binding by name

void TReader::ResolveFixup(const TFixup& f)
{
    const TPropertyNode& node = *f.Node;
    const std::string& name = node.Value.Text;
    if (f.Prop->Kind == TTypeKind::Method) {
        // Methods are sought in the root's class and bound to the root, even when the event
        // belongs to an object deep inside it.
        const TMethodInfo* method = FRootClass->FindMethod(name);
        if (!method)
            Fail(node.Line, FRootClass->Name() + " has no method '" + name + "' for " + JoinedPath(node),
                "event " + JoinedPath(node) + " not bound: " + FRootClass->Name() + " has no method '" + name + "'");
        // The types must be the same, since the event will call the method with the arguments of
        // its own type.
        if (method->EventType != f.Prop->EventType)
            Fail(node.Line, "method '" + method->Name + "' does not fit " + JoinedPath(node),
                "event " + JoinedPath(node) + " not bound: method '" + method->Name + "' does not fit it");
        f.Prop->SetEvent(*f.Object, method->Bind(*FRoot));
        return;
    }
    TComponent* target = FindReferenced(node);
    bool fits = false;
    try {
        // There are two ways to be refused: false means that the target is of the wrong class, an
        // exception that the setter rejected it. The target is not null, because FindReferenced
        // throws when it finds nothing.
        fits = f.Prop->SetReference(*f.Object, target);
    } catch (const Exception& e) {
        Fail(node.Line, JoinedPath(node) + ": " + e.Message());
    }
    if (!fits)
        Fail(node.Line, "'" + name + "', a " + ClassNameOf(*target) + ", cannot be assigned to " + JoinedPath(node));
}

// A component of the root by its name, or of another form by its form's name and its own
// (FMain.ImageList1): a form the root's owner holds, the application's forms among them.
TComponent* TReader::FindReferenced(const TPropertyNode& node)
{
    const std::string& name = node.Value.Text;
    const std::string what = JoinedPath(node);
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) {
        // The root may be named as well; it is compared separately, as it is not among its own
        // components.
        TComponent* target = SameIdent(name, FRoot->Name()) ? FRoot : FRoot->FindComponent(name);
        if (!target) {
            std::string skipped;
            // Added to the lenient wording alone, because only a lenient reading skips objects. If
            // a name was skipped more than once, the last line is given.
            for (const auto& [n, line] : FSkippedNames)
                if (SameIdent(n, name))
                    skipped = " (it was skipped, line " + std::to_string(line) + ")";
            Fail(node.Line, "no component named '" + name + "' for " + what, "no component named '" + name + "' for " + what + skipped + ", left empty");
        }
        return target;
    }
    const std::string form = name.substr(0, dot);
    const std::string lenient = "reference " + name + " for " + what + " not resolved, left empty";
    // The root's own name goes before those of its siblings. A root without an owner has no
    // siblings to search, so any other form name fails.
    TComponent* holder = SameIdent(form, FRoot->Name()) ? FRoot : FRoot->Owner() ? FRoot->Owner()->FindComponent(form) : nullptr;
    if (!holder)
        Fail(node.Line, "no form named '" + form + "' for " + what + " (" + name + ")", lenient);
    TComponent* target = holder;
    // Each part is sought among the components of the one found before: for FMain.Frame1.Image1
    // that is Frame1 in FMain, then Image1 in Frame1. A part that is not found throws, so the loop
    // ends at the last part.
    for (std::size_t start = dot + 1; target;) {
        std::size_t next = name.find('.', start);
        std::string part = name.substr(start, next == std::string::npos ? std::string::npos : next - start);
        TComponent* found = target->FindComponent(part);
        if (!found)
            Fail(node.Line, "'" + target->Name() + "' has no component named '" + part + "' for " + what + " (" + name + ")", lenient);
        target = found;
        if (next == std::string::npos)
            break;
        start = next + 1;
    }
    return target;
}

void TReader::FillFields(const TObjectNode& rootNode)
{
    // Goes by the fields the root's class has registered, not by the components of the text, so a
    // component without a field is no fault.
    for (const TFieldInfo* field : FRootClass->Fields()) {
        Attempt([&] {
            TComponent* c = FRoot->FindComponent(field->Name);
            if (!c)
                Fail(rootNode.Line, FRootClass->Name() + " has a field '" + field->Name + "' but the description has no component of that name",
                    "field " + FRootClass->Name() + "." + field->Name + " left empty: the description has no component of that name");
            // Assign returns false when the component is not of the field's class.
            if (!field->Assign(*FRoot, c)) {
                const TClassInfo* wanted = FindClassOf(field->ComponentType);
                Fail(LineOf(c), "'" + field->Name + "' is a " + ClassNameOf(*c) + ", but the field " + FRootClass->Name() + "." + field->Name
                        + " holds a " + (wanted ? wanted->Name() : std::string("component of another class")));
            }
        });
    }
}

// The root comes first, then reused components, then created ones in the order of the text, so
// that a created container precedes what it holds. There is no Attempt here: a failure in Loaded
// ends the lenient reading too.
void TReader::CallLoaded()
{
    std::vector<TComponent*> all{FRoot};
    all.insert(all.end(), FReused.begin(), FReused.end());
    all.insert(all.end(), FCreated.begin(), FCreated.end());
    for (TComponent* c : all) {
        try {
            c->Loaded();
        } catch (const EScaleError& e) {
            // Scaling to the text metrics refused a value: the line of the property scaled.
            const TComponent* scaled = e.Component();
            // The component at fault may be another than the one whose Loaded is running. Its own
            // line is the fallback for a property that does not stand in the text.
            int line = LineOf(scaled);
            if (const TObjectNode* node = NodeOf(scaled))
                for (const TPropertyNode& p : node->Properties)
                    if (SameIdent(JoinedPath(p), e.Property()))
                        line = p.Line;
            std::string name = scaled->Name().empty() ? "" : " '" + scaled->Name() + "'";
            Fail(line, ClassNameOf(*scaled) + name + ": " + e.Message());
        } catch (const Exception& e) {
            Fail(LineOf(c), "Loaded of " + ClassNameOf(*c) + " '" + c->Name() + "': " + e.Message());
        }
    }
}

// Only messages look components up, so a search will do.
const TObjectNode* TReader::NodeOf(const TComponent* component) const
{
    // Null for a component that the text did not describe.
    for (auto it = FNodes.rbegin(); it != FNodes.rend(); ++it)
        if (it->first == component)
            return it->second;
    return nullptr;
}

// After a failure: what was made goes, the root keeps no dangling field and stops loading.
void TReader::Cleanup()
{
    // The fields are emptied before the components they point to are deleted.
    if (FRootClass)
        for (const TFieldInfo* field : FRootClass->Fields())
            field->Assign(*FRoot, nullptr);
    // Newest first: a child is made after its container, so it is gone before the container is.
    // Reused components are not in this list and stay.
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it)
        delete *it;
    FCreated.clear();
    // These entries point to components that were just deleted.
    FLines.clear();
    FRoot->SetLoading(false);
}

void ReadComponent(TComponent* root, std::string_view text)
{
    TReader(root).Read(text);
}

// ---------------------------------------------------------------------------------------------
// Resources

EDescriptionError::EDescriptionError(std::string className, std::string resourceName, int line, std::string fault)
    : EReadError(className + " (resource " + resourceName + ")" + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": "
        + fault)
    , FFormClass(std::move(className))
    , FResourceName(std::move(resourceName))
    , FLine(line)
    , FFault(std::move(fault))
{
}

namespace {

// "line 40: what" as every message of the lexer, the parser and the reader begins.
std::pair<int, std::string> SplitLine(const std::string& message)
{
    if (message.rfind("line ", 0) == 0) {
        std::size_t i = 5;
        int line = 0;
        // Stopping at 100000000 allows nine digits at most, so the number cannot overflow an int.
        // A longer one leaves a digit where ": " is expected and counts as no line.
        while (i < message.size() && message[i] >= '0' && message[i] <= '9' && line < 100000000)
            line = line * 10 + (message[i++] - '0');
        if (i > 5 && message.compare(i, 2, ": ") == 0)
            return {line, message.substr(i + 2)};
    }
    return {0, message};
}

}

// Finds the description by the class name in capitals, so TMain is sought as TMAIN; only ASCII
// letters are changed. Errors leave with the class and resource named, since a line number alone
// would not tell which form failed.
void ReadComponentResource(TComponent* root)
{
    const TClassInfo* cls = FindClassOf(*root);
    const std::string className = cls ? cls->Name() : root->ClassName();
    std::string name = className;
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    std::span<const std::uint8_t> data;
    try {
        data = FindResourceData(HInstance, name, TResourceType::RCData);
    } catch (const EResNotFound& e) {
        throw EResNotFound(className + ": " + e.Message() + " (its description is embedded as " + name + "=RCDATA=...)");
    }
    try {
        // The resource is read in place by its size, with no copy and no need for a terminating
        // zero.
        ReadComponent(root, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    } catch (const EReadError& e) {
        // The line is split off the message so that EDescriptionError can keep it as a value and
        // word the text with class and resource in front.
        auto [line, fault] = SplitLine(e.Message());
        throw EDescriptionError(className, name, line, fault);
    }
    // Reached only after a complete reading, so the form has its properties and components by
    // then; a root that is no form needs no such step.
    if (auto* form = dynamic_cast<TCustomForm*>(root))
        form->AfterConstruction();
}
