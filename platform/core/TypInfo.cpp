// The registries of types and classes, and lookups in the published interface of a class.
#include "TypInfo.h"

#include "Collection.h"

#include <deque>
#include <map>
#include <memory>

// Keeps one process-wide registry of property types and classes, and answers lookups by name,
// ordinal value or C++ type. Names match without regard to ASCII case: the maps use lowered keys,
// while the lists inside a type or class are scanned with this function. A class must be
// registered after its base, because its constructor copies the base's published properties; its
// own are then added through Add or PublishDeclared. IsStored later decides, from a property's
// accessors and defaults, whether an object's value is to be written.
bool SameIdent(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

namespace {

// Folds exactly the letters SameIdent folds, so "TPanel" and "tpanel" share one map key; other
// bytes pass unchanged.
std::string Lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

// Types and Classes own their objects through unique_ptr, so the addresses handed out stay the
// same as the containers grow. ByName and ByType only point at objects in Classes, so an entry
// there must not outlive its class.
struct TRegistry {
    std::map<std::string, std::unique_ptr<TTypeInfo>> Types;
    std::deque<std::unique_ptr<TClassInfo>> Classes;
    std::map<std::string, TClassInfo*> ByName;
    std::map<std::type_index, TClassInfo*> ByType;
};

TRegistry& Registry()
{
    // Built on the first call, so code that registers during static initialization finds it ready
    // whatever the order of the source files.
    static TRegistry registry;
    return registry;
}

// A new type, or the one registered under that name before (which must be of the same kind).
TTypeInfo* NewType(TTypeKind kind, const std::string& name, bool& created)
{
    auto& types = Registry().Types;
    auto it = types.find(Lower(name));
    created = it == types.end();
    if (!created) {
        if (it->second->Kind() != kind)
            throw EComponentError("Type " + name + " is registered already as another kind of type");
        return it->second.get();
    }
    auto type = std::make_unique<TTypeInfo>(kind, name);
    // The raw pointer is taken before the move, which leaves type null.
    TTypeInfo* raw = type.get();
    types.emplace(Lower(name), std::move(type));
    return raw;
}

}

// ---------------------------------------------------------------------------------------------
// Types

const TEnumMember* TTypeInfo::FindMember(std::string_view name) const
{
    for (const TEnumMember& m : FMembers)
        if (SameIdent(m.Name, name))
            return &m;
    return nullptr;
}

// Scans in declared order, so when two members share a value the first one's name is given.
const TEnumMember* TTypeInfo::MemberOf(std::int64_t value) const
{
    for (const TEnumMember& m : FMembers)
        if (m.Value == value)
            return &m;
    return nullptr;
}

std::optional<std::string> TTypeInfo::ToIdent(std::int64_t value) const
{
    return FToIdent ? FToIdent(value) : std::nullopt;
}

std::optional<std::int64_t> TTypeInfo::FromIdent(std::string_view name) const
{
    return FFromIdent ? FFromIdent(name) : std::nullopt;
}

const TTypeInfo& IntegerType()
{
    static const TTypeInfo& type = IntegerType("Integer", nullptr, nullptr, 0);
    return type;
}

const TTypeInfo& BooleanType()
{
    // The lambda runs once. The members are filled in only if the type is new, so an existing
    // Boolean type keeps its own.
    static const TTypeInfo& type = [] () -> const TTypeInfo& {
        bool created = false;
        TTypeInfo* t = NewType(TTypeKind::Boolean, "Boolean", created);
        if (created)
            t->FMembers = {{0, "False"}, {1, "True"}};
        return *t;
    }();
    return type;
}

const TTypeInfo& IntegerType(const std::string& name, std::function<std::optional<std::string>(std::int64_t)> toIdent,
    std::function<std::optional<std::int64_t>(std::string_view)> fromIdent, int hexDigits)
{
    bool created = false;
    TTypeInfo* t = NewType(TTypeKind::Integer, name, created);
    // For a name already registered as an integer type, the converters and hexDigits passed now
    // are dropped; the first registration wins.
    if (created) {
        t->FToIdent = std::move(toIdent);
        t->FFromIdent = std::move(fromIdent);
        t->FHexDigits = hexDigits;
    }
    return *t;
}

const TTypeInfo& EnumTypeFromMembers(const std::string& name, std::vector<TEnumMember> members)
{
    bool created = false;
    TTypeInfo* t = NewType(TTypeKind::Enumeration, name, created);
    if (created)
        t->FMembers = std::move(members);
    return *t;
}

const TTypeInfo& SetType(const std::string& name, const TTypeInfo& elementType)
{
    // Checked before NewType, so a refused set leaves no entry behind under its name.
    if (elementType.Kind() != TTypeKind::Enumeration)
        throw EComponentError("Set type " + name + " needs an enumeration as its element type");
    bool created = false;
    TTypeInfo* t = NewType(TTypeKind::Set, name, created);
    if (created)
        t->FElementType = &elementType;
    return *t;
}

const TTypeInfo* FindType(const std::string& name)
{
    auto& types = Registry().Types;
    auto it = types.find(Lower(name));
    return it == types.end() ? nullptr : it->second.get();
}

const TTypeInfo& TypeInfo(const std::string& name)
{
    if (const TTypeInfo* t = FindType(name))
        return *t;
    throw EComponentError("Type " + name + " is not registered");
}

// ---------------------------------------------------------------------------------------------
// Properties

bool TPropInfo::IsStored(const TObject& object) const
{
    // Asked before Storage, so the predicate overrides even Always and Never.
    if (StoredIf)
        return StoredIf(object);
    switch (Storage) {
    case TStorage::Always:
        return true;
    case TStorage::Never:
        return false;
    case TStorage::Default:
        break;
    }
    switch (Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Enumeration:
    case TTypeKind::Boolean:
    case TTypeKind::Set:
        // Without a getter the property counts as not stored. With a default of 0, a value of 3 is
        // stored and 0 is left out.
        return GetOrdinal && GetOrdinal(object) != DefaultValue;
    case TTypeKind::String:
        return GetString && !GetString(object).empty();
    case TTypeKind::Binary:
        return GetBinary && !GetBinary(object).empty();
    case TTypeKind::StringList:
        return GetStrings && !GetStrings(object).empty();
    case TTypeKind::Method:
        return GetMethodName && !GetMethodName(object).empty();
    case TTypeKind::Float:
        // An exact comparison with no tolerance: a value that differs from the default by a
        // rounding error is stored.
        return GetFloat && GetFloat(object) != DefaultFloat;
    case TTypeKind::Collection: {
        // A const object's collection is only counted.
        auto* collection = GetObject ? dynamic_cast<const TCollection*>(GetObject(const_cast<TObject&>(object))) : nullptr;
        return collection && collection->Count() > 0;
    }
    case TTypeKind::Class:
    // Neither kind is compared with a default here, so both report true unless StoredIf or Never
    // says otherwise.
    case TTypeKind::Component:
        return true;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Classes

TClassInfo::TClassInfo(std::string name, std::type_index type, const TClassInfo* parent)
    : FName(std::move(name))
    , FType(type)
    , FParent(parent)
{
    // This is a copy of the list made once: a property the base publishes later does not reach
    // this class, so finish declaring a base before registering its descendants.
    if (parent)
        FPublished = parent->FPublished;
}

bool TClassInfo::InheritsFrom(const TClassInfo* other) const
{
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (c == other)
            return true;
    return false;
}

TPropInfo& TClassInfo::Add(TPropInfo info, bool publish)
{
    // Each property has its own heap allocation, so the pointers in FPublished, in descendants'
    // copies of it and in the builder stay valid when FOwn reallocates.
    FOwn.push_back(std::make_unique<TPropInfo>(std::move(info)));
    TPropInfo* p = FOwn.back().get();
    // Recorded even when not published, so that FindDeclared can offer it to descendants.
    FDeclared.push_back(p);
    if (publish) {
        // A property of a base class's name is replaced where the base published it.
        int index = IndexOfProperty(p->Name);
        // If the base published Align, Caption, Color, a new Caption takes index 1 and the order
        // stays the same. Only this class's list changes; the base keeps its own entry.
        if (index >= 0)
            FPublished[std::size_t(index)] = p;
        else
            FPublished.push_back(p);
    }
    return *p;
}

TPropInfo* TClassInfo::PublishDeclared(std::string_view name)
{
    // The builder stores this nullptr as its last property, so a modifier chained right after
    // raises EComponentError.
    if (FindProperty(name))
        return nullptr;
    const TPropInfo* declared = FindDeclared(name);
    if (!declared)
        throw EComponentError(FName + ": no base class declares a property '" + std::string(name) + "'");
    // Add receives a copy, so later modifiers change this class's property and leave the base's as
    // it was.
    return &Add(*declared, true);
}

int TClassInfo::IndexOfProperty(std::string_view name) const
{
    for (std::size_t i = 0; i < FPublished.size(); ++i)
        if (SameIdent(FPublished[i]->Name, name))
            return int(i);
    return -1;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const
{
    int index = IndexOfProperty(name);
    return index < 0 ? nullptr : FPublished[std::size_t(index)];
}

const TPropInfo* TClassInfo::FindDeclared(std::string_view name) const
{
    // Goes from this class up to the root, and from the newest declaration to the oldest within
    // each, so the latest redeclaration in the nearest class wins.
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (auto it = c->FDeclared.rbegin(); it != c->FDeclared.rend(); ++it)
            if (SameIdent((*it)->Name, name))
                return *it;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const
{
    // A method here hides one of the same name in a base. The result points into the FMethods
    // vector, so it holds only while no further method is added to that class.
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const TMethodInfo& m : c->FMethods)
            if (SameIdent(m.Name, name))
                return &m;
    return nullptr;
}

std::vector<const TFieldInfo*> TClassInfo::Fields() const
{
    std::vector<const TFieldInfo*> fields;
    // The recursion puts the root's fields first. A name declared again in a descendant appears
    // twice, since nothing is merged.
    if (FParent)
        fields = FParent->Fields();
    for (const TFieldInfo& f : FFields)
        fields.push_back(&f);
    return fields;
}

const TClassInfo* FindClass(std::string_view name)
{
    auto& byName = Registry().ByName;
    auto it = byName.find(Lower(name));
    return it == byName.end() ? nullptr : it->second;
}

const TClassInfo* FindClassOf(std::type_index type)
{
    auto& byType = Registry().ByType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const TClassInfo* FindClassOf(const TObject& object)
{
    // typeid of a polymorphic reference gives the dynamic type, and the match is exact: an object
    // of an unregistered descendant gives nullptr, not its registered base.
    return FindClassOf(std::type_index(typeid(object)));
}

TClassInfo& RegisterClassInfo(const std::string& name, std::type_index type, std::optional<std::type_index> base)
{
    TRegistry& r = Registry();
    // All the checks come before the first change, so a refused registration leaves the registry
    // as it was.
    if (r.ByName.count(Lower(name)))
        throw EComponentError("A class named " + name + " is registered already");
    if (r.ByType.count(type))
        throw EComponentError("The class of " + name + " is registered already under another name");
    const TClassInfo* parent = nullptr;
    if (base) {
        parent = FindClassOf(*base);
        if (!parent)
            throw EComponentError("The base class of " + name + " must be registered first");
    }
    r.Classes.push_back(std::make_unique<TClassInfo>(name, type, parent));
    TClassInfo* info = r.Classes.back().get();
    r.ByName[Lower(name)] = info;
    r.ByType.emplace(type, info);
    return *info;
}
