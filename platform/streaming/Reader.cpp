// Sections: messages; reading; properties; binding by name; resources.
#include "Reader.h"

#include "platform/controls/AlignLock.h"
#include "platform/controls/Component.h"
#include "platform/controls/WinControl.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Resources.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Messages

namespace {

[[noreturn]] void Fail(int line, const std::string& what)
{
    throw EReadError("line " + std::to_string(line) + ": " + what);
}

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

std::string ClassNameOf(const TObject& object)
{
    const TClassInfo* cls = FindClassOf(object);
    return cls ? cls->Name() : object.ClassName();
}

std::string Described(const TValueNode& v)
{
    switch (v.Kind) {
    case TValueNode::TKind::Integer:
        return std::to_string(v.Integer);
    case TValueNode::TKind::String:
        return "a string";
    case TValueNode::TKind::Ident:
        return "'" + v.Text + "'";
    case TValueNode::TKind::Set:
        return "a set";
    case TValueNode::TKind::List:
        return "a list";
    case TValueNode::TKind::Binary:
        return "binary data";
    }
    return "?";
}

std::string Expected(const TPropInfo& prop)
{
    switch (prop.Kind) {
    case TTypeKind::Integer:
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
    }
    return "?";
}

// "Font.Name = ...", or "Glyph.Data = ... or Glyph.Resource = ...": properties that the object
// held by `prop` has, its Name if it has one.
std::string ExampleProperties(TObject& object, const TPropInfo& prop, const std::string& path)
{
    const TClassInfo* cls = nullptr;
    try {
        if (TObject* inner = prop.GetObject(object))
            cls = FindClassOf(*inner);
    } catch (const Exception&) {
    }
    std::vector<std::string> names;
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

[[noreturn]] void WrongType(const TPropInfo& prop, const TPropertyNode& node)
{
    Fail(node.Line, JoinedPath(node) + " expects " + Expected(prop) + ", not " + Described(node.Value));
}

}

// ---------------------------------------------------------------------------------------------
// Reading

TReader::TReader(TComponent* root)
    : FRoot(root)
{
}

void TReader::Read(std::string_view text)
{
    // The whole text is parsed first: a syntax error creates nothing.
    TObjectNode doc = TParser(text).ParseDocument();

    FRootClass = FindClassOf(*FRoot);
    if (!FRootClass)
        Fail(doc.Line, "the class of the root, " + FRoot->ClassName() + ", is not registered");
    if (!SameIdent(doc.ClassName, FRootClass->Name()))
        Fail(doc.Line, "the description holds a " + doc.ClassName + ", not a " + FRootClass->Name());

    // Every object of the text is looked up by its component from here on.
    std::size_t objects = 0;
    auto count = [&](auto& self, const TObjectNode& n) -> void {
        ++objects;
        for (const TObjectNode& c : n.Children)
            self(self, c);
    };
    count(count, doc);
    FNodes.reserve(objects);
    FCreated.reserve(objects);

    FRoot->SetLoading(true);
    try {
        if (!doc.Name.empty()) {
            if (IsReservedName(doc.Name))
                Fail(doc.Line, "'" + doc.Name + "' cannot name a component");
            try {
                FRoot->SetName(doc.Name);
            } catch (const Exception& e) {
                Fail(doc.Line, e.Message());
            }
        }
        FNodes.push_back({FRoot, &doc});
        ReadObject(FRoot, *FRootClass, doc);
        ResolveFixups();
        FillFields(doc);
        CallLoaded();
    } catch (...) {
        Cleanup();
        throw;
    }
    FRoot->SetLoading(false);
}

// Properties first, in published order; then the children, with the parent's alignment held
// back until the last of them is in place.
void TReader::ReadObject(TComponent* component, const TClassInfo& cls, const TObjectNode& node)
{
    std::vector<TAssignment> assignments;
    for (const TPropertyNode& p : node.Properties)
        assignments.push_back({&p, 0});
    Apply(*component, cls, assignments);

    if (node.Children.empty())
        return;
    TAlignLock lock(dynamic_cast<TWinControl*>(component));
    for (const TObjectNode& childNode : node.Children) {
        TComponent* child = CreateComponent(childNode, component);
        ReadObject(child, *FindClass(childNode.ClassName), childNode);
    }
    try {
        lock.Release();
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        Fail(LineOf(component), "aligning the controls of " + component->Name() + ": " + e.Message());
    }
}

TComponent* TReader::CreateComponent(const TObjectNode& node, TComponent* container)
{
    const TClassInfo* cls = FindClass(node.ClassName);
    if (!cls)
        Fail(node.Line, "unknown class '" + node.ClassName + "'");
    if (!cls->CanCreate())
        Fail(node.Line, cls->Name() + " is not a component that a description can create");
    if (!node.Name.empty()) {
        if (IsReservedName(node.Name))
            Fail(node.Line, "'" + node.Name + "' cannot name a component");
        if (SameIdent(node.Name, FRoot->Name()))
            Fail(node.Line, "duplicate name '" + node.Name + "' (line " + std::to_string(LineOf(FRoot)) + ")");
        if (TComponent* other = FRoot->FindComponent(node.Name)) {
            const TObjectNode* firstNode = NodeOf(other);
            std::string first = firstNode ? " (line " + std::to_string(firstNode->Line) + ")" : "";
            Fail(node.Line, "duplicate name '" + node.Name + "'" + first);
        }
    }

    TComponent* component = nullptr;
    try {
        component = cls->Create(FRoot);
    } catch (const Exception& e) {
        Fail(node.Line, "creating a " + cls->Name() + ": " + e.Message());
    }
    FCreated.push_back(component);
    FNodes.push_back({component, &node});
    component->SetLoading(true);
    auto what = [&] { return cls->Name() + (node.Name.empty() ? "" : " '" + node.Name + "'"); };
    try {
        component->SetName(node.Name);
    } catch (const Exception& e) {
        Fail(node.Line, e.Message());
    }

    // A control joins its parent before any of its properties is read.
    if (auto* control = dynamic_cast<TControl*>(component)) {
        auto* parent = dynamic_cast<TWinControl*>(container);
        if (!parent)
            Fail(node.Line, what() + " needs a windowed control to hold it, and " + ClassNameOf(*container) + " is none");
        try {
            control->SetParent(parent);
        } catch (const Exception& e) {
            Fail(node.Line, "placing " + what() + ": " + e.Message());
        }
    } else if (container != FRoot) {
        Fail(node.Line, what() + " is not a control; it belongs directly in the root object");
    }
    return component;
}

// ---------------------------------------------------------------------------------------------
// Properties

// Assigns the properties of one object (at one level of their dotted names) in the class's
// published order; the text's order does not matter.
void TReader::Apply(TObject& object, const TClassInfo& cls, const std::vector<TAssignment>& assignments)
{
    // Each assignment with its property's index, in published order; one property's together.
    struct TItem {
        int Index;
        TAssignment Assignment;
    };
    std::vector<TItem> items;
    items.reserve(assignments.size());
    for (const TAssignment& a : assignments) {
        const std::string& name = a.Node->Path[a.Depth];
        int index = cls.IndexOfProperty(name);
        if (index < 0)
            Fail(a.Node->Line, cls.Name() + " has no property '" + name + "'");
        items.push_back({index, a});
    }
    std::stable_sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) { return a.Index < b.Index; });

    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        while (end < items.size() && items[end].Index == items[first].Index)
            ++end;
        const TPropInfo& prop = *cls.Properties()[std::size_t(items[first].Index)];
        std::vector<TAssignment> nested;
        const TPropertyNode* leaf = nullptr;
        for (std::size_t i = first; i < end; ++i) {
            const TAssignment& a = items[i].Assignment;
            bool isLeaf = a.Depth + 1 == a.Node->Path.size();
            if (!isLeaf) {
                if (prop.Kind != TTypeKind::Class)
                    Fail(a.Node->Line, prop.Name + " has no properties of its own ('" + JoinedPath(*a.Node) + "')");
                nested.push_back({a.Node, a.Depth + 1});
                continue;
            }
            if (prop.Kind == TTypeKind::Class)
                Fail(a.Node->Line, JoinedPath(*a.Node) + " is an object: set its properties, as in " + ExampleProperties(object, prop, JoinedPath(*a.Node)));
            if (leaf)
                Fail(a.Node->Line, JoinedPath(*a.Node) + " is set twice (line " + std::to_string(leaf->Line) + ")");
            leaf = a.Node;
        }
        if (leaf) {
            ApplyValue(object, prop, *leaf);
            continue;
        }
        // An owned object: its properties go through the getter's object, in its own order.
        int line = nested.front().Node->Line;
        TObject* inner = nullptr;
        try {
            inner = prop.GetObject(object);
        } catch (const Exception& e) {
            Fail(line, prop.Name + ": " + e.Message());
        }
        if (!inner)
            Fail(line, prop.Name + " holds no object to set properties of");
        const TClassInfo* innerClass = FindClassOf(*inner);
        if (!innerClass)
            Fail(line, prop.Name + " is a " + inner->ClassName() + ", whose properties are not registered");
        Apply(*inner, *innerClass, nested);
    }
}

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
                auto named = prop.Type->FromIdent(v.Text);
                if (!named)
                    Fail(node.Line, "'" + v.Text + "' is not a known " + prop.Type->Name());
                value = *named;
            } else {
                WrongType(prop, node);
            }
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
            const TTypeInfo* element = prop.Type->ElementType();
            std::uint64_t bits = 0;
            for (const std::string& item : v.Items) {
                const TEnumMember* m = element->FindMember(item);
                if (!m)
                    Fail(node.Line, "'" + item + "' is not a member of " + element->Name());
                if (m->Value < 0 || m->Value > 63)
                    Fail(node.Line, "'" + item + "' cannot be a set member");
                bits |= std::uint64_t(1) << m->Value;
            }
            prop.SetOrdinal(object, std::int64_t(bits));
            return;
        }
        case TTypeKind::String:
            if (v.Kind != K::String)
                WrongType(prop, node);
            prop.SetString(object, v.Text);
            return;
        case TTypeKind::Component:
            if (v.Kind != K::Ident)
                WrongType(prop, node);
            if (SameIdent(v.Text, "nil")) {
                prop.SetReference(object, nullptr);
                return;
            }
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
        case TTypeKind::StringList:
            if (v.Kind != K::List)
                WrongType(prop, node);
            prop.SetStrings(object, v.Items);
            return;
        case TTypeKind::Class:
            WrongType(prop, node);
        }
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        // A setter refused the value.
        Fail(node.Line, JoinedPath(node) + ": " + e.Message());
    }
}

// ---------------------------------------------------------------------------------------------
// Binding by name

void TReader::ResolveFixups()
{
    for (const TFixup& f : FFixups) {
        const TPropertyNode& node = *f.Node;
        const std::string& name = node.Value.Text;
        if (f.Prop->Kind == TTypeKind::Method) {
            const TMethodInfo* method = FRootClass->FindMethod(name);
            if (!method)
                Fail(node.Line, FRootClass->Name() + " has no method '" + name + "' for " + JoinedPath(node));
            if (method->EventType != f.Prop->EventType)
                Fail(node.Line, "method '" + method->Name + "' does not fit " + JoinedPath(node));
            f.Prop->SetEvent(*f.Object, method->Bind(*FRoot));
            continue;
        }
        TComponent* target = SameIdent(name, FRoot->Name()) ? FRoot : FRoot->FindComponent(name);
        if (!target)
            Fail(node.Line, "no component named '" + name + "' for " + JoinedPath(node));
        bool fits = false;
        try {
            fits = f.Prop->SetReference(*f.Object, target);
        } catch (const Exception& e) {
            Fail(node.Line, JoinedPath(node) + ": " + e.Message());
        }
        if (!fits)
            Fail(node.Line, "'" + name + "', a " + ClassNameOf(*target) + ", cannot be assigned to " + JoinedPath(node));
    }
}

void TReader::FillFields(const TObjectNode& rootNode)
{
    for (const TFieldInfo* field : FRootClass->Fields()) {
        TComponent* c = FRoot->FindComponent(field->Name);
        if (!c)
            Fail(rootNode.Line, FRootClass->Name() + " has a field '" + field->Name + "' but the description has no component of that name");
        if (!field->Assign(*FRoot, c)) {
            const TClassInfo* wanted = FindClassOf(field->ComponentType);
            Fail(LineOf(c), "'" + field->Name + "' is a " + ClassNameOf(*c) + ", but the field " + FRootClass->Name() + "." + field->Name
                    + " holds a " + (wanted ? wanted->Name() : std::string("component of another class")));
        }
    }
}

void TReader::CallLoaded()
{
    std::vector<TComponent*> all{FRoot};
    all.insert(all.end(), FCreated.begin(), FCreated.end());
    for (TComponent* c : all) {
        try {
            c->Loaded();
        } catch (const EScaleError& e) {
            // Scaling to the text metrics refused a value: the line of the property scaled.
            const TComponent* scaled = e.Component();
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
    for (auto it = FNodes.rbegin(); it != FNodes.rend(); ++it)
        if (it->first == component)
            return it->second;
    return nullptr;
}

int TReader::LineOf(const TComponent* component) const
{
    const TObjectNode* node = NodeOf(component);
    return node ? node->Line : 0;
}

// After a failure: what was made goes, the root keeps no dangling field and stops loading.
void TReader::Cleanup()
{
    if (FRootClass)
        for (const TFieldInfo* field : FRootClass->Fields())
            field->Assign(*FRoot, nullptr);
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it)
        delete *it;
    FCreated.clear();
    FRoot->SetLoading(false);
}

void ReadComponent(TComponent* root, std::string_view text)
{
    TReader(root).Read(text);
}

// ---------------------------------------------------------------------------------------------
// Resources

void ReadComponentResource(TComponent* root)
{
    const TClassInfo* cls = FindClassOf(*root);
    std::string name = cls ? cls->Name() : root->ClassName();
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    auto data = FindResourceData(HInstance, name, TResourceType::RCData);
    ReadComponent(root, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}
