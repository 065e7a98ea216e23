// FormFile: the description is parsed first; then its root becomes a TForm, its event
// assignments are taken out and remembered, --set values are put in, bitmaps it names that
// wyform does not carry are taken from files beside it, and the reader loads the changed tree,
// whose nodes keep the lines of the file for the reader's messages.
#include "FormFile.h"

#include "pack/WyRegistration.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Resources.h"
#include "platform/stdctrls/ScrollBox.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Parser.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

namespace {

std::string Upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool SamePath(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return SameIdent(x, y); });
}

// The message of a parse error without its "line N: ", for values that have no line.
std::string WithoutLine(const std::string& message)
{
    if (message.rfind("line ", 0) == 0) {
        const std::size_t colon = message.find(": ");
        if (colon != std::string::npos)
            return message.substr(colon + 2);
    }
    return message;
}

// ---------------------------------------------------------------------------------------------
// Events

// Takes every event assignment out of the object and its children: the handlers belong to a
// class wyform does not have. A value that is no method name stays, for the reader to refuse.
void TakeEvents(TObjectNode& node, const TClassInfo* cls, const std::string& name, std::vector<TEventBinding>& events)
{
    if (cls) {
        auto& props = node.Properties;
        props.erase(std::remove_if(props.begin(), props.end(),
                        [&](const TPropertyNode& p) {
                            const TPropInfo* prop = p.Path.size() == 1 ? cls->FindProperty(p.Path[0]) : nullptr;
                            if (!prop || prop->Kind != TTypeKind::Method || p.Value.Kind != TValueNode::TKind::Ident)
                                return false;
                            if (!SameIdent(p.Value.Text, "nil"))
                                events.push_back({name, prop->Name, p.Value.Text, p.Line, node.Line});
                            return true;
                        }),
            props.end());
    }
    for (TObjectNode& child : node.Children)
        TakeEvents(child, FindClass(child.ClassName), child.Name, events);
}

// ---------------------------------------------------------------------------------------------
// Settings

TObjectNode* FindObject(TObjectNode& node, const std::string& name)
{
    if (!node.Name.empty() && SameIdent(node.Name, name))
        return &node;
    for (TObjectNode& child : node.Children)
        if (TObjectNode* found = FindObject(child, name))
            return found;
    return nullptr;
}

// The value is parsed as the description would parse it; the property goes where one of the
// same name stands, or joins the object's own line.
void ApplySetting(TObjectNode& doc, const TPropertySetting& setting)
{
    TObjectNode* target = FindObject(doc, setting.Component);
    if (!target)
        throw Exception("--set " + setting.Text + ": the description has no component named '" + setting.Component + "'");
    TObjectNode parsed;
    try {
        parsed = TParser("object Setting: TForm\n" + setting.Property + " = " + setting.Value + "\nend\n").ParseDocument();
    } catch (const EReadError& e) {
        throw Exception("--set " + setting.Text + ": " + WithoutLine(e.Message()));
    }
    if (parsed.Properties.size() != 1 || !parsed.Children.empty())
        throw Exception("--set " + setting.Text + ": '" + setting.Value + "' is not one value");
    TPropertyNode property = parsed.Properties.front();
    const TClassInfo* cls = FindClass(target == &doc ? "TForm" : target->ClassName);
    if (cls && !cls->FindProperty(property.Path.front()))
        throw Exception("--set " + setting.Text + ": " + cls->Name() + " has no property '" + property.Path.front() + "'");
    for (TPropertyNode& p : target->Properties)
        if (SamePath(p.Path, property.Path)) {
            p.Value = property.Value;
            p.Value.Line = p.Line;
            return;
        }
    property.Line = property.Value.Line = target->Line;
    property.Column = property.Value.Column = std::numeric_limits<int>::max();
    target->Properties.push_back(property);
}

// A scroll box's bar position moves its children, which the description stores where its own
// position put them: such a setting is made once the form is read, as a user scrolls.
bool IsScrollPosition(TObjectNode& doc, const TPropertySetting& setting)
{
    TObjectNode* target = FindObject(doc, setting.Component);
    return target && target != &doc && SameIdent(target->ClassName, "TScrollBox")
        && (SameIdent(setting.Property, "HorzScrollBar.Position") || SameIdent(setting.Property, "VertScrollBar.Position"));
}

void Scroll(TForm* form, const TPropertySetting& setting)
{
    // Any whole number scrolls as far as the box goes, however large.
    int value = 0;
    const char* end = setting.Value.data() + setting.Value.size();
    auto [at, error] = std::from_chars(setting.Value.data(), end, value);
    if (at != end || (error != std::errc() && error != std::errc::result_out_of_range))
        throw Exception("--set " + setting.Text + ": '" + setting.Value + "' is not a whole number");
    if (error == std::errc::result_out_of_range)
        value = setting.Value.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    auto* box = dynamic_cast<TScrollBox*>(form->FindComponent(setting.Component));
    if (!box)
        throw Exception("--set " + setting.Text + ": " + setting.Component + " was not read");
    const bool horizontal = SameIdent(setting.Property.substr(0, 4), "Horz");
    box->ScrollBar(horizontal ? sbHorizontal : sbVertical)->SetPosition(value);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps of the program the form belongs to

// Files stay loaded for the whole run: resources refer to their bytes.
std::vector<std::vector<std::uint8_t>>& LoadedPictures()
{
    static std::vector<std::vector<std::uint8_t>> pictures;
    return pictures;
}

// NAME.bmp in any case of letters, in the folder or below it.
std::optional<std::filesystem::path> FindBitmapFile(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code ec;
    const std::string wanted = Upper(name) + ".BMP";
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it.depth() > 3) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec) && Upper(it->path().filename().string()) == wanted)
            return it->path();
    }
    return std::nullopt;
}

// A Resource = 'NAME' that no built-in bitmap answers is looked for as NAME.bmp beside the
// description, the way the program would have built it in.
void ProvideBitmaps(const TObjectNode& node, const std::filesystem::path& folder)
{
    for (const TPropertyNode& p : node.Properties) {
        if (p.Path.size() < 2 || !SameIdent(p.Path.back(), "Resource") || p.Value.Kind != TValueNode::TKind::String)
            continue;
        const std::string& name = p.Value.Text;
        if (name.empty() || MainModule().Find(Upper(name), TResourceType::Bitmap))
            continue;
        const auto file = FindBitmapFile(folder, name);
        if (!file)
            continue; // the reader reports the missing resource with its line
        std::ifstream in(*file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Resources hold the DIB body, as rescomp stores them.
        if (bytes.size() >= 14 && bytes[0] == 'B' && bytes[1] == 'M')
            bytes.erase(bytes.begin(), bytes.begin() + 14);
        auto& kept = LoadedPictures().emplace_back(std::move(bytes));
        MainModule().Add(Upper(name), TResourceType::Bitmap, kept);
    }
    for (const TObjectNode& child : node.Children)
        ProvideBitmaps(child, folder);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}

std::string PublishedCaption(const TControl* control)
{
    const TClassInfo* cls = FindClassOf(*control);
    const TPropInfo* prop = cls ? cls->FindDeclared("Caption") : nullptr;
    return prop && prop->GetString ? prop->GetString(*control) : std::string();
}

TPropertySetting ParsePropertySetting(const std::string& text)
{
    const std::size_t eq = text.find('=');
    const std::size_t dot = text.find('.');
    if (eq == std::string::npos || dot == std::string::npos || dot > eq || dot == 0 || dot + 1 == eq)
        throw Exception("--set " + text + ": expected Name.Property=Value");
    return {text.substr(0, dot), text.substr(dot + 1, eq - dot - 1), text.substr(eq + 1), text};
}

TFormFile::TFormFile(const std::string& path, const std::vector<TPropertySetting>& settings, bool lenient)
    : FPath(path)
{
    Load(ReadFile(path), settings, lenient);
}

TFormFile::TFormFile(const std::string& path, const std::string& text, const std::vector<TPropertySetting>& settings, bool lenient)
    : FPath(path)
{
    Load(text, settings, lenient);
}

TFormFile::~TFormFile() = default;

void TFormFile::Load(const std::string& text, const std::vector<TPropertySetting>& settings, bool lenient)
{
    RegisterPlatformClasses();
    RegisterStdControls();
    RegisterPackClasses();

    TObjectNode doc = TParser(text).ParseDocument();
    FRootClass = doc.ClassName;
    doc.ClassName = "TForm";
    TakeEvents(doc, FindClass("TForm"), doc.Name, FEvents);
    std::vector<TPropertySetting> scrolls;
    for (const TPropertySetting& s : settings) {
        if (IsScrollPosition(doc, s))
            scrolls.push_back(s);
        else
            ApplySetting(doc, s);
    }
    ProvideBitmaps(doc, std::filesystem::path(FPath).parent_path().empty() ? "." : std::filesystem::path(FPath).parent_path());

    FForm = std::make_unique<TForm>(nullptr);
    TReader reader(FForm.get(), {.Lenient = lenient});
    reader.Read(doc);
    FLines[FForm.get()] = doc.Line;
    for (int i = 0; i < FForm->ComponentCount(); ++i)
        FLines[FForm->Components(i)] = reader.LineOf(FForm->Components(i));
    for (const TPropertySetting& s : scrolls)
        Scroll(FForm.get(), s);
    if (!lenient)
        return;
    // No handler of the form's program is here to bind; a lenient reading says so, one line each.
    FWarnings = reader.Warnings();
    // Events of a control that was skipped went with it.
    std::set<int> read;
    for (const auto& [component, line] : FLines)
        read.insert(line);
    for (const TEventBinding& e : FEvents)
        if (std::none_of(FWarnings.begin(), FWarnings.end(), [&](const TReadWarning& w) { return w.Line == e.Line; }) && read.count(e.ObjectLine))
            FWarnings.push_back({e.Line, "event " + e.Event + " not bound (" + e.Method + ")"});
    std::stable_sort(FWarnings.begin(), FWarnings.end(), [](const TReadWarning& a, const TReadWarning& b) { return a.Line < b.Line; });
    FSkipped = reader.Skipped();
}

int TFormFile::LineOf(const TComponent* component) const
{
    auto it = FLines.find(component);
    return it == FLines.end() ? 0 : it->second;
}

std::string TFormFile::NameOf(const TComponent* component) const
{
    if (!component->Name().empty())
        return component->Name();
    const TClassInfo* cls = FindClassOf(*component);
    return "unnamed " + (cls ? cls->Name() : component->ClassName());
}
