// TReader: loads a form description into a root component: creates the components it names,
// places them on their parents, assigns their properties in published order, then binds
// events, references and the root's fields by name, and calls Loaded.
#pragma once

#include "Parser.h"

#include "platform/core/SysUtils.h"
#include "platform/core/Types.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

class TClassInfo;
class TComponent;
class TObject;
class TWinControl;
struct TPropInfo;

struct TReadOptions {
    // For tools that show a description of another program: what cannot be used (an unknown
    // class with everything inside it, an unknown property, a value its property refuses, an
    // event or a reference that binds to nothing) is skipped with a warning, and the rest is
    // read. Syntax errors still stop the reading.
    bool Lenient = false;
};

struct TReadWarning {
    int Line = 0;
    std::string Message; // "unknown class TEdit, skipped with its 3 children"
};

// An object the lenient reading skipped that would have been a control with a place.
struct TSkippedControl {
    std::string ClassName;
    std::string Name;
    int Line = 0;
    TComponent* Container = nullptr; // the component read that the object stood in
    TRect Bounds;                    // in the container's client coordinates
};

// Every error raises EReadError naming the line; the components made so far are freed then,
// the root itself stays (with the properties it had taken) and is no longer loading.
class TReader {
public:
    explicit TReader(TComponent* root, TReadOptions options = {});

    void Read(std::string_view text);
    // A description parsed already (a tool may have changed it); lines are the nodes' own.
    void Read(const TObjectNode& doc);

    // The lenient reading's warnings, at most one a line, in the order found.
    const std::vector<TReadWarning>& Warnings() const { return FWarnings; }
    const std::vector<TSkippedControl>& Skipped() const { return FSkipped; }
    // The line of the component's object in the description; 0 for one the reader did not read.
    int LineOf(const TComponent* component) const;

private:
    struct TAssignment {
        const TPropertyNode* Node;
        std::size_t Depth; // index into Node->Path of the name at this level
    };
    // A reference or an event, bound once every component exists.
    struct TFixup {
        TObject* Object;
        const TPropInfo* Prop;
        const TPropertyNode* Node;
    };

    template<typename F>
    void Attempt(F&& action);
    void Warn(int line, const std::string& message);
    void ReadObject(TComponent* component, const TClassInfo& cls, const TObjectNode& node);
    TComponent* PlaceChild(const TObjectNode& node, TComponent* container);
    TComponent* CreateComponent(const TObjectNode& node, TComponent* container);
    void ReadChildren(TComponent* component, const std::vector<TObjectNode>& nodes, TPoint offset,
        std::vector<std::pair<TComponent*, const TObjectNode*>>* children);
    std::string SkippedWith(const TObjectNode& node) const;
    TPoint Skip(const TObjectNode& node, TComponent* container, TPoint offset);
    void Reorder(TComponent* container, const std::vector<std::pair<TComponent*, const TObjectNode*>>& children);
    void Apply(TObject& object, const TClassInfo& cls, const std::vector<TAssignment>& assignments);
    void ApplyGroup(TObject& object, const TPropInfo& prop, const TAssignment* first, const TAssignment* last);
    void ApplyValue(TObject& object, const TPropInfo& prop, const TPropertyNode& node);
    void ApplyCollection(TObject& object, const TPropInfo& prop, const TPropertyNode& node);
    void ResolveFixup(const TFixup& fixup);
    TComponent* FindReferenced(const TPropertyNode& node);
    void FillFields(const TObjectNode& rootNode);
    void CallLoaded();
    const TObjectNode* NodeOf(const TComponent* component) const;
    void Cleanup();

    TComponent* FRoot;
    TReadOptions FOptions;
    const TClassInfo* FRootClass = nullptr;
    std::vector<TComponent*> FCreated;
    // Components that `inherited` objects named, which the root held before reading.
    std::vector<TComponent*> FReused;
    // Every component this reading made or reused.
    std::unordered_set<const TComponent*> FRead;
    // The description of each component read, while reading, for the lines of messages.
    std::vector<std::pair<const TComponent*, const TObjectNode*>> FNodes;
    std::vector<std::pair<const TComponent*, int>> FLines;
    std::vector<TFixup> FFixups;
    std::vector<TReadWarning> FWarnings;
    std::set<int> FWarnedLines;
    bool FSideLayoutNoted = false;
    std::vector<TSkippedControl> FSkipped;
    std::vector<std::pair<std::string, int>> FSkippedNames;
};

// What ReadComponentResource raises for a description it cannot read: the message names the
// root's class, the resource and the line (a line of 0 is left out):
//   THelloDialog (resource THELLODIALOG), line 40: TWySpeedButton has no property 'Captoin'
class EDescriptionError : public EReadError {
public:
    EDescriptionError(std::string className, std::string resourceName, int line, std::string fault);

    const std::string& FormClass() const { return FFormClass; }
    const std::string& ResourceName() const { return FResourceName; }
    int Line() const { return FLine; }
    // The reader's own message without its line: "TWySpeedButton has no property 'Captoin'".
    const std::string& Fault() const { return FFault; }

private:
    std::string FFormClass;
    std::string FResourceName;
    int FLine;
    std::string FFault;
};

// Reads `text` into `root` (whose class the description must name).
void ReadComponent(TComponent* root, std::string_view text);
// Reads the RCDATA resource named after the root's class in upper case (TFORM2 for TForm2);
// EResNotFound when there is none, EDescriptionError when its description has a fault. A form
// read this way gets its OnCreate (once) when the reading is done.
void ReadComponentResource(TComponent* root);
