// TypInfo: the published interface of classes (properties, methods, fields) and the registry of
// classes by name and by dynamic type, through which form descriptions are read and written.
//
// A class declares its published properties once, after its base class's, in declaration order.
// A form description restores them in this order, whatever order its text has. The platform's
// types (ColorType(), AlignType(), AlignmentType(), CursorType()...) are in
// platform/controls/PublishedTypes.h; TControl declares Align, Caption, Color, Enabled, Font,
// ParentColor, ParentFont, PopupMenu, Visible, the mouse events and more for descendants to
// Publish() where their own order puts them.
//
//     void RegisterStockControls()   // after RegisterPlatformClasses()
//     {
//         static const TTypeInfo& bevelCut = EnumType("TBevelCut", BevelCutNames);
//         RegisterClass<TPanel, TCustomControl>("TPanel")
//             .Publish("Align")
//             .Ordinal("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, bevelCut, bvRaised)
//             .Integer("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0)
//             .Publish("Caption")
//             .Publish("Color").Default(clBtnFace)   // still stored only while ParentColor is off
//             .Publish("Font")
//             .Publish("ParentColor")
//             .Publish("TabOrder")
//             .Publish("OnClick");
//         RegisterClass<TForm2, TForm>("TForm2")
//             .Field("Panel1", &TForm2::Panel1)          // filled by name after reading
//             .Method("BtnClick", &TForm2::BtnClick);    // OnClick = BtnClick binds it
//     }
//
// Ordinals (integers, enumerations, Booleans, sets) are stored when they differ from their
// default, strings when not empty; Always(), Never() and StoredIf() change that for the property
// just added. Object() is a persistent object the owner keeps (Font.Height = -11), Reference()
// names another component of the form (resolved after reading), Event() is bound by the name of
// a published method of the form class. Float() is a double; Collection() an owned
// TCollection, written item by item (Columns = <item Width = 50 end>).
#pragma once

#include "Events.h"
#include "Persistent.h"
#include "Set.h"
#include "SysUtils.h"

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class TCollection;
class TComponent;

// Names in descriptions (classes, properties, members) compare without regard to ASCII case.
bool SameIdent(std::string_view a, std::string_view b);

// ---------------------------------------------------------------------------------------------
// Types of ordinal properties

enum class TTypeKind : std::uint8_t { Integer, Enumeration, Boolean, Set, String, Class, Component, Method, Binary, StringList, Float, Collection };

struct TEnumMember {
    std::int64_t Value;
    std::string Name;
};

class TTypeInfo {
public:
    TTypeInfo(TTypeKind kind, std::string name)
        : FKind(kind)
        , FName(std::move(name))
    {
    }

    TTypeKind Kind() const { return FKind; }
    const std::string& Name() const { return FName; }

    // Enumerations and Booleans: the members in their declared order.
    const std::vector<TEnumMember>& Members() const { return FMembers; }
    const TEnumMember* FindMember(std::string_view name) const;
    const TEnumMember* MemberOf(std::int64_t value) const;
    // Sets: the enumeration of their elements.
    const TTypeInfo* ElementType() const { return FElementType; }
    // Integers with names for some values (colours, cursors).
    std::optional<std::string> ToIdent(std::int64_t value) const;
    std::optional<std::int64_t> FromIdent(std::string_view name) const;
    bool HasIdents() const { return bool(FFromIdent); }
    // Integers written as $-prefixed hex of this many digits (literal colours); 0: decimal.
    int HexDigits() const { return FHexDigits; }

private:
    friend const TTypeInfo& BooleanType();
    friend const TTypeInfo& EnumTypeFromMembers(const std::string& name, std::vector<TEnumMember> members);
    friend const TTypeInfo& SetType(const std::string& name, const TTypeInfo& elementType);
    friend const TTypeInfo& IntegerType(const std::string& name, std::function<std::optional<std::string>(std::int64_t)> toIdent,
        std::function<std::optional<std::int64_t>(std::string_view)> fromIdent, int hexDigits);

    TTypeKind FKind;
    std::string FName;
    std::vector<TEnumMember> FMembers;
    const TTypeInfo* FElementType = nullptr;
    std::function<std::optional<std::string>(std::int64_t)> FToIdent;
    std::function<std::optional<std::int64_t>(std::string_view)> FFromIdent;
    int FHexDigits = 0;
};

// Types are registered by name once; asking again for a name gives the same object.
const TTypeInfo& IntegerType();
const TTypeInfo& BooleanType();
const TTypeInfo& IntegerType(const std::string& name, std::function<std::optional<std::string>(std::int64_t)> toIdent,
    std::function<std::optional<std::int64_t>(std::string_view)> fromIdent, int hexDigits = 0);
const TTypeInfo& EnumTypeFromMembers(const std::string& name, std::vector<TEnumMember> members);
const TTypeInfo& SetType(const std::string& name, const TTypeInfo& elementType);
// A registered type by name; raises EComponentError when there is none.
const TTypeInfo& TypeInfo(const std::string& name);
const TTypeInfo* FindType(const std::string& name);

// From an ordered table of {value, "name"} pairs (std::array<std::pair<E, std::string_view>, N>).
template<typename Table>
const TTypeInfo& EnumType(const std::string& name, const Table& table)
{
    std::vector<TEnumMember> members;
    for (const auto& [value, ident] : table)
        members.push_back({std::int64_t(value), std::string(ident)});
    return EnumTypeFromMembers(name, std::move(members));
}

// ---------------------------------------------------------------------------------------------
// Properties, methods and fields

struct TPropInfo {
    enum class TStorage : std::uint8_t { Default, Always, Never };

    std::string Name;
    TTypeKind Kind = TTypeKind::Integer;
    const TTypeInfo* Type = nullptr; // ordinal kinds

    // Ordinal kinds: the value as a 64-bit number (a set as its bits) and the range of the field.
    std::function<std::int64_t(const TObject&)> GetOrdinal;
    std::function<void(TObject&, std::int64_t)> SetOrdinal;
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    std::int64_t DefaultValue = 0;
    // Float: the value and the default it is stored apart from.
    std::function<double(const TObject&)> GetFloat;
    std::function<void(TObject&, double)> SetFloat;
    double DefaultFloat = 0;
    // String.
    std::function<std::string(const TObject&)> GetString;
    std::function<void(TObject&, const std::string&)> SetString;
    // Class: the owned object itself. Component: the referenced component. Collection: the
    // owned TCollection.
    std::function<TObject*(TObject&)> GetObject;
    // Component: false when the component is of a class the property cannot hold.
    std::function<bool(TObject&, TComponent*)> SetReference;
    // Binary.
    std::function<std::vector<std::uint8_t>(const TObject&)> GetBinary;
    std::function<void(TObject&, std::span<const std::uint8_t>)> SetBinary;
    // String list.
    std::function<std::vector<std::string>(const TObject&)> GetStrings;
    std::function<void(TObject&, const std::vector<std::string>&)> SetStrings;
    // Method: the event's type, the bound method's name ("" when none) and the binding.
    std::type_index EventType = typeid(void);
    std::function<std::string(const TObject&)> GetMethodName;
    std::function<void(TObject&, const std::any&)> SetEvent;

    TStorage Storage = TStorage::Default;
    // When set, decides alone whether the property is stored.
    std::function<bool(const TObject&)> StoredIf;

    bool IsStored(const TObject& object) const;
};

// A published method of a form class: binds itself, on the form, as an event of EventType.
struct TMethodInfo {
    std::string Name;
    std::type_index EventType = typeid(void);
    std::function<std::any(TObject& root)> Bind;
};

// A published field of a form class: takes the component of its name after reading.
struct TFieldInfo {
    std::string Name;
    std::type_index ComponentType = typeid(void);
    // False when the component is not of the field's class.
    std::function<bool(TObject& root, TComponent*)> Assign;
};

// ---------------------------------------------------------------------------------------------
// Classes

class TClassInfo {
public:
    TClassInfo(std::string name, std::type_index type, const TClassInfo* parent);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const std::string& Name() const { return FName; }
    std::type_index Type() const { return FType; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo* other) const;

    // Components of registered classes are created by name.
    bool CanCreate() const { return bool(FFactory); }
    TComponent* Create(TComponent* owner) const { return FFactory(owner); }
    void SetFactory(std::function<TComponent*(TComponent*)> factory) { FFactory = std::move(factory); }

    // Every published property, the base classes' first, in published order.
    const std::vector<const TPropInfo*>& Properties() const { return FPublished; }
    const TPropInfo* FindProperty(std::string_view name) const;
    int IndexOfProperty(std::string_view name) const;
    // Declared or published here or in a base class, published or not.
    const TPropInfo* FindDeclared(std::string_view name) const;
    const TMethodInfo* FindMethod(std::string_view name) const;
    // The fields of this class and its bases, the bases' first.
    std::vector<const TFieldInfo*> Fields() const;

private:
    template<typename C>
    friend class TClassBuilder;

    TPropInfo& Add(TPropInfo info, bool publish);
    // nullptr when the property was published already.
    TPropInfo* PublishDeclared(std::string_view name);

    std::string FName;
    std::type_index FType;
    const TClassInfo* FParent;
    std::function<TComponent*(TComponent*)> FFactory;
    std::vector<std::unique_ptr<TPropInfo>> FOwn;
    std::vector<const TPropInfo*> FPublished;
    std::vector<const TPropInfo*> FDeclared;
    std::vector<TMethodInfo> FMethods;
    std::vector<TFieldInfo> FFields;
};

// The class of that name; nullptr when it is not registered.
const TClassInfo* FindClass(std::string_view name);
// The class registered for an object's dynamic type; nullptr when there is none.
const TClassInfo* FindClassOf(const TObject& object);
const TClassInfo* FindClassOf(std::type_index type);
// For the builder: raises EComponentError when the name or the type is taken, or the base is
// not registered yet.
TClassInfo& RegisterClassInfo(const std::string& name, std::type_index type, std::optional<std::type_index> base);

// ---------------------------------------------------------------------------------------------
// Declaring a class

namespace TypInfoDetail {

template<typename T>
struct IsSet : std::false_type { };
template<typename E>
struct IsSet<TSet<E>> : std::true_type { };

template<typename V>
std::int64_t ToOrdinal(V v)
{
    if constexpr (IsSet<V>::value)
        return std::int64_t(v.Bits());
    else
        return std::int64_t(v);
}

template<typename V>
V FromOrdinal(std::int64_t v)
{
    if constexpr (IsSet<V>::value)
        return V::FromBits(std::uint64_t(v));
    else if constexpr (std::is_same_v<V, bool>)
        return v != 0;
    else
        return V(v);
}

template<typename V>
std::pair<std::int64_t, std::int64_t> Range()
{
    if constexpr (IsSet<V>::value)
        return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    else if constexpr (std::is_enum_v<V>)
        return Range<std::underlying_type_t<V>>();
    else if constexpr (std::is_same_v<V, bool>)
        return {0, 1};
    else if constexpr (sizeof(V) >= sizeof(std::int64_t))
        return {std::is_signed_v<V> ? std::numeric_limits<std::int64_t>::min() : 0, std::numeric_limits<std::int64_t>::max()};
    else
        return {std::int64_t(std::numeric_limits<V>::min()), std::int64_t(std::numeric_limits<V>::max())};
}

template<typename C>
const C& As(const TObject& o)
{
    if (auto* c = dynamic_cast<const C*>(&o))
        return *c;
    throw EInvalidCast("Invalid class typecast");
}

template<typename C>
C& As(TObject& o)
{
    if (auto* c = dynamic_cast<C*>(&o))
        return *c;
    throw EInvalidCast("Invalid class typecast");
}

template<typename F, typename C>
using GetterResult = std::decay_t<std::invoke_result_t<F, const C&>>;

// The class a reference setter takes: from its last parameter, T* or const T*.
template<typename S>
struct SetterArg;
template<typename R, typename K, typename A>
struct SetterArg<R (K::*)(A)> {
    using Type = std::remove_cv_t<std::remove_pointer_t<A>>;
};

}

template<typename C>
class TClassBuilder {
public:
    explicit TClassBuilder(TClassInfo& info)
        : FInfo(info)
    {
    }

    // An ordinal property of an integer, enumeration, Boolean or set type.
    template<typename G, typename S, typename D>
    TClassBuilder& Ordinal(std::string name, G getter, S setter, const TTypeInfo& type, D defaultValue)
    {
        using V = TypInfoDetail::GetterResult<G, C>;
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = type.Kind();
        p.Type = &type;
        p.GetOrdinal = [getter](const TObject& o) { return TypInfoDetail::ToOrdinal<V>(std::invoke(getter, TypInfoDetail::As<C>(o))); };
        p.SetOrdinal = [setter](TObject& o, std::int64_t v) { std::invoke(setter, TypInfoDetail::As<C>(o), TypInfoDetail::FromOrdinal<V>(v)); };
        auto [lo, hi] = TypInfoDetail::Range<V>();
        p.MinValue = lo;
        p.MaxValue = hi;
        p.DefaultValue = TypInfoDetail::ToOrdinal<V>(V(defaultValue));
        return Added(std::move(p));
    }
    template<typename G, typename S, typename D>
    TClassBuilder& Integer(std::string name, G getter, S setter, D defaultValue)
    {
        return Ordinal(std::move(name), getter, setter, IntegerType(), defaultValue);
    }
    template<typename G, typename S>
    TClassBuilder& Boolean(std::string name, G getter, S setter, bool defaultValue)
    {
        return Ordinal(std::move(name), getter, setter, BooleanType(), defaultValue);
    }

    // A floating-point property (double), stored when it differs from its default.
    template<typename G, typename S>
    TClassBuilder& Float(std::string name, G getter, S setter, double defaultValue)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::Float;
        p.GetFloat = [getter](const TObject& o) { return double(std::invoke(getter, TypInfoDetail::As<C>(o))); };
        p.SetFloat = [setter](TObject& o, double v) { std::invoke(setter, TypInfoDetail::As<C>(o), v); };
        p.DefaultFloat = defaultValue;
        return Added(std::move(p));
    }

    // A collection the object owns (the getter gives its TCollection or a descendant), read
    // and written item by item through the items' published properties; stored when not empty.
    template<typename G>
    TClassBuilder& Collection(std::string name, G getter)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::Collection;
        p.GetObject = [getter](TObject& o) -> TObject* { return std::invoke(getter, TypInfoDetail::As<C>(o)); };
        return Added(std::move(p));
    }

    // Stored when not empty.
    template<typename G, typename S>
    TClassBuilder& String(std::string name, G getter, S setter)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::String;
        if constexpr (!std::is_same_v<G, std::nullptr_t>)
            p.GetString = [getter](const TObject& o) { return std::string(std::invoke(getter, TypInfoDetail::As<C>(o))); };
        p.SetString = [setter](TObject& o, const std::string& v) { std::invoke(setter, TypInfoDetail::As<C>(o), v); };
        return Added(std::move(p));
    }

    // A persistent object that the object owns (a font, a bitmap, a string list): its own
    // published properties are read and written through the getter's object.
    template<typename G>
    TClassBuilder& Object(std::string name, G getter)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::Class;
        p.GetObject = [getter](TObject& o) -> TObject* { return std::invoke(getter, TypInfoDetail::As<C>(o)); };
        return Added(std::move(p));
    }

    // A reference to another component of the form, written by name. The setter's parameter
    // type is the class the property holds.
    template<typename G, typename S>
    TClassBuilder& Reference(std::string name, G getter, S setter)
    {
        using T = typename TypInfoDetail::SetterArg<S>::Type;
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::Component;
        p.GetObject = [getter](TObject& o) -> TObject* { return std::invoke(getter, TypInfoDetail::As<C>(o)); };
        p.SetReference = [setter](TObject& o, TComponent* c) {
            T* t = c ? dynamic_cast<T*>(c) : nullptr;
            if (c && !t)
                return false;
            std::invoke(setter, TypInfoDetail::As<C>(o), t);
            return true;
        };
        return Added(std::move(p));
    }

    // An event property (a TEvent data member), bound by the name of a published method.
    template<typename K, typename E>
    TClassBuilder& Event(std::string name, E K::*field)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::Method;
        p.EventType = typeid(E);
        p.GetMethodName = [field](const TObject& o) {
            const E& e = TypInfoDetail::As<C>(o).*field;
            return e ? e.MethodName() : std::string();
        };
        p.SetEvent = [field](TObject& o, const std::any& e) { TypInfoDetail::As<C>(o).*field = std::any_cast<const E&>(e); };
        return Added(std::move(p));
    }

    // Binary data, written as hex ({ 424D... }); stored when the getter gives any bytes.
    template<typename G, typename S>
    TClassBuilder& Binary(std::string name, G getter, S setter)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::Binary;
        p.GetBinary = [getter](const TObject& o) { return std::invoke(getter, TypInfoDetail::As<C>(o)); };
        p.SetBinary = [setter](TObject& o, std::span<const std::uint8_t> v) { std::invoke(setter, TypInfoDetail::As<C>(o), v); };
        return Added(std::move(p));
    }

    // A list of strings, written as ( 'a' 'b' ); stored when not empty.
    template<typename G, typename S>
    TClassBuilder& StringList(std::string name, G getter, S setter)
    {
        TPropInfo p;
        p.Name = std::move(name);
        p.Kind = TTypeKind::StringList;
        p.GetStrings = [getter](const TObject& o) { return std::invoke(getter, TypInfoDetail::As<C>(o)); };
        p.SetStrings = [setter](TObject& o, const std::vector<std::string>& v) { std::invoke(setter, TypInfoDetail::As<C>(o), v); };
        return Added(std::move(p));
    }

    // Publishes, at this place, a property that a base class declared (or published: then it
    // keeps its earlier place and this is a no-op). Modifiers after it change this class's copy.
    TClassBuilder& Publish(std::string_view name)
    {
        FLast = FInfo.PublishDeclared(name);
        return *this;
    }

    // The properties added after Declared() are known to descendants, which may publish them,
    // but are not published here; Published() switches back.
    TClassBuilder& Declared()
    {
        FPublish = false;
        return *this;
    }
    TClassBuilder& Published()
    {
        FPublish = true;
        return *this;
    }

    // Modifiers of the property added last.
    template<typename D>
    TClassBuilder& Default(D value)
    {
        Last().DefaultValue = TypInfoDetail::ToOrdinal<D>(value);
        Last().Storage = TPropInfo::TStorage::Default;
        return *this;
    }
    // Narrows the values an ordinal property takes from a description to lo..hi.
    TClassBuilder& Range(std::int64_t lo, std::int64_t hi)
    {
        Last().MinValue = lo;
        Last().MaxValue = hi;
        return *this;
    }
    TClassBuilder& Always()
    {
        Last().Storage = TPropInfo::TStorage::Always;
        return *this;
    }
    TClassBuilder& Never()
    {
        Last().Storage = TPropInfo::TStorage::Never;
        return *this;
    }
    template<typename P>
    TClassBuilder& StoredIf(P predicate)
    {
        Last().StoredIf = [predicate](const TObject& o) { return bool(predicate(TypInfoDetail::As<C>(o))); };
        return *this;
    }

    // A published method of a form class, bound by name to events of its signature.
    template<typename K, typename R, typename... A>
    TClassBuilder& Method(std::string name, R (K::*method)(A...))
    {
        using E = TEvent<R(A...)>;
        TMethodInfo m;
        m.Name = name;
        m.EventType = typeid(E);
        m.Bind = [method, name](TObject& root) -> std::any { return E(&TypInfoDetail::As<K>(root), method, name); };
        FInfo.FMethods.push_back(std::move(m));
        return *this;
    }

    // A published field of a form class (TPanel* Panel1), filled by name after reading.
    template<typename K, typename T>
    TClassBuilder& Field(std::string name, T* K::*field)
    {
        TFieldInfo f;
        f.Name = std::move(name);
        f.ComponentType = typeid(T);
        f.Assign = [field](TObject& root, TComponent* c) {
            T* t = dynamic_cast<T*>(c);
            if (c && !t)
                return false;
            TypInfoDetail::As<K>(root).*field = t;
            return true;
        };
        FInfo.FFields.push_back(std::move(f));
        return *this;
    }

    TClassInfo& Info() { return FInfo; }

private:
    TClassBuilder& Added(TPropInfo p)
    {
        FLast = &FInfo.Add(std::move(p), FPublish);
        return *this;
    }
    TPropInfo& Last()
    {
        if (!FLast)
            throw EComponentError(FInfo.Name() + ": no property to modify");
        return *FLast;
    }

    TClassInfo& FInfo;
    TPropInfo* FLast = nullptr;
    bool FPublish = true;
};

// Registers class C under `name`, after its base class B (void for a root class). Components
// that can be constructed with an owner get a factory.
template<typename C, typename B = void>
TClassBuilder<C> RegisterClass(const std::string& name)
{
    std::optional<std::type_index> base;
    if constexpr (!std::is_void_v<B>) {
        static_assert(std::is_base_of_v<B, C>, "the base class must be a base of the class");
        base = typeid(B);
    }
    TClassInfo& info = RegisterClassInfo(name, typeid(C), base);
    if constexpr (std::is_base_of_v<TComponent, C> && std::is_constructible_v<C, TComponent*> && !std::is_abstract_v<C>)
        info.SetFactory([](TComponent* owner) -> TComponent* { return new C(owner); });
    return TClassBuilder<C>(info);
}
