// FormFile: a form description loaded as a plain TForm of the stock and the pack's classes,
// whatever class its root names. Event bindings are remembered by name instead of bound, so
// a description of another program's form loads without that program's code.
#pragma once

#include "platform/forms/Form.h"
#include "platform/streaming/Reader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct TEventBinding {
    std::string Component; // the name of the component, or of the form
    std::string Event;     // OnClick
    std::string Method;    // the handler's name in the description
    int Line = 0;
    int ObjectLine = 0;    // the line of the object it belongs to
};

// One --set: Component.Property=Value, the value in the description's own syntax.
struct TPropertySetting {
    std::string Component;
    std::string Property; // may be dotted: Font.Color
    std::string Value;
    std::string Text;     // as given, for messages
};

// A control's Caption as published: the pack's buttons keep a caption of their own, which
// TControl::Caption does not see. Empty for a class without one.
std::string PublishedCaption(const TControl* control);

// Splits "Name.Property=Value"; raises Exception saying what is missing.
TPropertySetting ParsePropertySetting(const std::string& text);

class TFormFile {
public:
    // Reads the file. Raises EReadError ("line 12: ...") for what the reader refuses, and
    // Exception for a file that cannot be read or a setting that names nothing. `lenient`
    // reads what it can, skipping the rest with warnings (syntax errors still stop it).
    explicit TFormFile(const std::string& path, const std::vector<TPropertySetting>& settings = {}, bool lenient = false);
    // The same from text; `path` only names it.
    TFormFile(const std::string& path, const std::string& text, const std::vector<TPropertySetting>& settings, bool lenient = false);
    ~TFormFile();
    TFormFile(const TFormFile&) = delete;
    TFormFile& operator=(const TFormFile&) = delete;

    const std::string& Path() const { return FPath; }
    // The class the description's root names (TMyForm); the form itself is a TForm.
    const std::string& RootClass() const { return FRootClass; }
    TForm* Form() const { return FForm.get(); }
    const std::vector<TEventBinding>& Events() const { return FEvents; }
    // The lenient reading's warnings by line, an unbound event among them, and the controls
    // it skipped with where they would have stood.
    const std::vector<TReadWarning>& Warnings() const { return FWarnings; }
    const std::vector<TSkippedControl>& Skipped() const { return FSkipped; }

    // The line of the component's `object` in the description; 0 for one it did not create.
    int LineOf(const TComponent* component) const;
    // The component's name, or "unnamed TPage" for one without.
    std::string NameOf(const TComponent* component) const;

private:
    void Load(const std::string& text, const std::vector<TPropertySetting>& settings, bool lenient);

    std::string FPath;
    std::string FRootClass;
    std::unique_ptr<TForm> FForm;
    std::vector<TEventBinding> FEvents;
    std::map<const TComponent*, int> FLines;
    std::vector<TReadWarning> FWarnings;
    std::vector<TSkippedControl> FSkipped;
};
