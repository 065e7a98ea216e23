// FormHeader: fields and their types come from the registry (the class each component was made
// of), handlers and their signatures from the events the description binds, so a control class
// registered tomorrow is declared the same way.
#include "FormHeader.h"

#include "platform/controls/Control.h"
#include "platform/controls/DragObject.h"
#include "platform/core/TypInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace {

[[noreturn]] void Fail(int line, const std::string& what)
{
    throw EReadError("line " + std::to_string(line) + ": " + what);
}

// __cxa_demangle returns a buffer from malloc, so the unique_ptr releases it with std::free rather
// than delete. When demangling fails the raw type name comes back instead of an error; SignatureOf
// then refuses it, as it lacks the TEvent prefix.
std::string Demangled(std::type_index type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The parameters of the platform's events, as their declarations spell them.
const std::map<std::type_index, std::string>& KnownParameters()
{
    static const std::map<std::type_index, std::string> known = {
        {typeid(TNotifyEvent), "TObject* Sender"},
        {typeid(TMouseEvent), "TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y"},
        {typeid(TMouseMoveEvent), "TObject* Sender, TShiftState Shift, int X, int Y"},
        {typeid(TKeyEvent), "TObject* Sender, int& Key, TShiftState Shift"},
        {typeid(TKeyPressEvent), "TObject* Sender, char& Key"},
        {typeid(TDragOverEvent), "TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept"},
        {typeid(TDragDropEvent), "TObject* Sender, TObject* Source, int X, int Y"},
        {typeid(TEndDragEvent), "TObject* Sender, TObject* Target, int X, int Y"},
        {typeid(TStartDragEvent), "TObject* Sender, TDragObject*& DragObject"},
        {typeid(TCloseEvent), "TObject* Sender, TCloseAction& Action"},
        {typeid(TCloseQueryEvent), "TObject* Sender, bool& CanClose"},
    };
    return known;
}

struct TSignature {
    std::string Result;
    std::string Parameters;
};

// "TEvent<void (TObject*, int&)>" gives void and "TObject*, int&"; an event type of the
// platform's gets its parameters' names too.
TSignature SignatureOf(std::type_index eventType)
{
    const std::string text = Demangled(eventType);
    TSignature s;
    const std::string prefix = "TEvent<";
    const std::size_t open = text.find(" (");
    // The length test keeps the " (" and the ")>" from overlapping, so the subtraction for
    // Parameters cannot go below zero. The tightest case, "TEvent<void ()>", has 15 characters
    // with open at 11 and gives empty parameters.
    if (text.rfind(prefix, 0) != 0 || open == std::string::npos || text.size() < open + 4 || text.compare(text.size() - 2, 2, ")>") != 0)
        throw Exception("an event of a type wyform cannot spell: " + text);
    // Traced on the example above, 29 characters long: " (" is found at 11, so Result is the 4
    // characters from 7, and Parameters the 29 - 11 - 4 = 14 characters from 13.
    s.Result = text.substr(prefix.size(), open - prefix.size());
    s.Parameters = text.substr(open + 2, text.size() - open - 4);
    auto known = KnownParameters().find(eventType);
    // A type missing from the table costs only the parameters' names: the bare types stay, and
    // they still make a valid declaration.
    if (known != KnownParameters().end())
        s.Parameters = known->second;
    return s;
}

bool IsKeyword(const std::string& name)
{
    static const char* const keywords[] = {"alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
        "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
        "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete", "do", "double",
        "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
        "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
        "protected", "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef",
        "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};
    return std::find(std::begin(keywords), std::end(keywords), name) != std::end(keywords);
}

bool IsIdentifier(const std::string& name)
{
    // Plain ASCII ranges instead of isalpha, so the answer does not depend on the locale and an
    // accented letter of the code page is refused. The empty name is turned away before name[0] is
    // read.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    return !name.empty() && letter(name[0])
        && std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Every name the header spells comes from the description: it must be a plain identifier of
// C++, and none of its keywords or of the names the implementation keeps for itself.
void CheckName(int line, const std::string& what, const std::string& name)
{
    if (!IsIdentifier(name))
        Fail(line, what + " '" + name + "' is not a name C++ can spell (letters, digits and _)");
    if (IsKeyword(name))
        Fail(line, what + " '" + name + "' is a C++ keyword; rename it");
    if (name.rfind("__", 0) == 0 || (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z'))
        Fail(line, what + " '" + name + "' is a name C++ reserves; rename it");
}

// A file name in a comment of the header: no control character can end the comment's line.
std::string CommentText(std::string text)
{
    // The cast matters where char is signed: a byte of 0x80 or above would otherwise be negative,
    // count as below 0x20 and turn into a question mark.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

struct TField {
    std::string Name;
    std::string Type;
};

// One entry for each distinct handler. Name, Line and Binding come from the first binding that
// named it; later bindings are only compared with them.
struct THandler {
    std::string Name;
    std::type_index EventType;
    TSignature Signature;
    int Line;
    std::string Binding; // "OkButton.OnClick", for messages
};

}

// Everything is checked while the fields and handlers are collected, and the text is put together
// only afterwards. Fail throws, so the caller gets either a whole header or an exception, never
// part of one.
std::string FormHeader(const TFormFile& file, const std::string& headerName)
{
    const std::string cls = file.RootClass();
    TForm* form = file.Form();
    const int rootLine = file.LineOf(form);
    CheckName(rootLine, "the class", cls);
    if (const TClassInfo* taken = FindClass(cls))
        Fail(rootLine, "the class " + taken->Name() + " is the platform's own; a form of the program needs a class of its own");

    std::vector<TField> fields;
    std::map<std::string, int> names; // lower-case name: line, for the fields and the handlers
    // Fields and handlers become members of one class, so they share this one map. "OkButton" and
    // "okbutton" collide here. Lowering ASCII letters is enough, since CheckName has run on the
    // name first. The map keeps the first line, which is the one the message cites.
    const auto claim = [&](const std::string& name, int line, const std::string& what) {
        std::string key = name;
        for (char& c : key)
            c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        auto [it, fresh] = names.emplace(key, line);
        if (!fresh)
            Fail(line, what + " '" + name + "' has the name of a component or handler of line " + std::to_string(it->second));
    };
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* c = form->Components(i);
        // A component without a name gets no field and takes no part in the name check.
        if (c->Name().empty())
            continue;
        const int line = file.LineOf(c);
        const TClassInfo* info = FindClassOf(*c);
        std::string type = Demangled(info ? info->Type() : std::type_index(typeid(*c)));
        // Parentheses show up in the demangled name of a type local to a function, angle brackets
        // in that of a template. Only a plain class name, with or without a namespace, gets
        // through to the field line.
        if (type.find("(anonymous namespace)") != std::string::npos || type.find_first_of("<>()") != std::string::npos)
            Fail(line, "the class of '" + c->Name() + "', " + type + ", is not declared where a header can name it");
        CheckName(line, "the component", c->Name());
        claim(c->Name(), line, "the component");
        fields.push_back({c->Name(), type});
    }

    std::vector<THandler> handlers;
    for (const TEventBinding& e : file.Events()) {
        // An empty component name, or the form's own, means the form itself. An owner not found, a
        // class not registered and a property that does not exist all leave prop null and end in
        // the same message.
        TComponent* owner = e.Component.empty() || SameIdent(e.Component, form->Name()) ? form : form->FindComponent(e.Component);
        const TClassInfo* info = owner ? FindClassOf(*owner) : nullptr;
        const TPropInfo* prop = info ? info->FindProperty(e.Event) : nullptr;
        if (!prop)
            Fail(e.Line, "no event " + e.Event + " for the handler " + e.Method);
        const std::string binding = (owner == form ? cls : e.Component) + "." + prop->Name;
        // One handler may serve several events. The first binding adds it; a later one with the
        // same spelling and event type is passed over, so the method is declared and registered
        // once.
        auto same = std::find_if(handlers.begin(), handlers.end(), [&](const THandler& h) { return SameIdent(h.Name, e.Method); });
        if (same != handlers.end()) {
            if (same->Name != e.Method)
                Fail(e.Line, "the handler " + e.Method + " is spelt " + same->Name + " on line " + std::to_string(same->Line)
                        + "; C++ tells the two apart");
            if (same->EventType != prop->EventType)
                Fail(e.Line, "the handler " + e.Method + " of " + binding + " is also bound to " + same->Binding + " (line "
                        + std::to_string(same->Line) + "), an event of another signature");
            continue;
        }
        // Reached only on the first binding of a handler, so a clash in claim is with a component
        // and not with an earlier use of the same handler.
        CheckName(e.Line, "the handler", e.Method);
        claim(e.Method, e.Line, "the handler");
        handlers.push_back({e.Method, prop->EventType, SignatureOf(prop->EventType), e.Line, binding});
    }

    std::string resource = cls;
    for (char& c : resource)
        c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const std::string source = CommentText(std::filesystem::path(file.Path()).filename().string());
    const std::string headerComment = CommentText(headerName);

    std::string h;
    h += "// " + headerComment + ": the form class " + cls + " as " + source + " describes it, written by\n";
    h += "// wyform header. A change of the description writes it again: it is not edited by hand.\n";
    if (!handlers.empty())
        h += "// The program defines the handlers: void " + cls + "::" + handlers.front().Name + "(" + handlers.front().Signature.Parameters
            + ") { ... }\n";
    h += "#pragma once\n\n#include \"wybuttons.h\"\n\n";
    h += "class " + cls + " : public TForm {\npublic:\n";
    h += "    // Reads the description (resource " + resource + "): makes the components, fills the\n";
    h += "    // fields below and binds the handlers; OnCreate, when the description binds it, follows.\n";
    h += "    explicit " + cls + "(TComponent* AOwner);\n\n";
    h += "    std::string ClassName() const override { return \"" + cls + "\"; }\n\n";
    h += "    // Registers the class, its fields and its handlers for descriptions, once.\n";
    h += "    static void Register();\n";
    if (!fields.empty()) {
        h += "\n    // The description's components.\n";
        // The nullptr initialisers run after TForm's constructor and before the body of the
        // generated one. The description is read in that body, so the pointers it fills are not
        // reset.
        for (const TField& f : fields)
            h += "    " + f.Type + "* " + f.Name + " = nullptr;\n";
    }
    if (!handlers.empty()) {
        h += "\n    // The description's handlers.\n";
        for (const THandler& m : handlers)
            h += "    " + m.Signature.Result + " " + m.Name + "(" + m.Signature.Parameters + ");\n";
    }
    h += "};\n\n";
    h += "inline void " + cls + "::Register()\n{\n";
    // A static local of an inline function is one object for the whole program, however many
    // sources include the header, and its initialiser runs once even with several threads. The
    // lambda lets a series of statements serve as that initialiser.
    h += "    static const bool registered = [] {\n";
    h += "        RegisterPlatformClasses();\n        RegisterStdControls();\n        RegisterPackClasses();\n";
    h += "        RegisterClass<" + cls + ", TForm>(\"" + cls + "\")";
    // The Field and Method calls are chained to the RegisterClass expression, which stays open
    // until the semicolon written after both loops. With no fields and no handlers the semicolon
    // follows RegisterClass directly.
    for (const TField& f : fields)
        h += "\n            .Field(\"" + f.Name + "\", &" + cls + "::" + f.Name + ")";
    for (const THandler& m : handlers)
        h += "\n            .Method(\"" + m.Name + "\", &" + cls + "::" + m.Name + ")";
    h += ";\n        return true;\n    }();\n    (void)registered;\n}\n\n";
    // Register comes before ReadComponentResource, so that the classes, fields and handlers are
    // known when the description is read.
    h += "inline " + cls + "::" + cls + "(TComponent* AOwner)\n    : TForm(AOwner)\n{\n";
    h += "    Register();\n    ReadComponentResource(this);\n}\n";
    return h;
}
