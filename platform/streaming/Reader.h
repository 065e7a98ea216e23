// TReader: loads a form description into a root component: creates the components it names,
// places them on their parents, assigns their properties in published order, then binds
// events, references and the root's fields by name, and calls Loaded.
#pragma once

#include "Parser.h"

#include <utility>
#include <string_view>
#include <vector>

class TClassInfo;
class TComponent;
class TObject;
class TWinControl;
struct TPropInfo;

// Every error raises EReadError naming the line; the components made so far are freed then,
// the root itself stays (with the properties it had taken) and is no longer loading.
class TReader {
public:
    explicit TReader(TComponent* root);

    void Read(std::string_view text);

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

    void ReadObject(TComponent* component, const TClassInfo& cls, const TObjectNode& node);
    TComponent* CreateComponent(const TObjectNode& node, TComponent* container);
    void Apply(TObject& object, const TClassInfo& cls, const std::vector<TAssignment>& assignments);
    void ApplyValue(TObject& object, const TPropInfo& prop, const TPropertyNode& node);
    void ResolveFixups();
    void FillFields(const TObjectNode& rootNode);
    void CallLoaded();
    const TObjectNode* NodeOf(const TComponent* component) const;
    int LineOf(const TComponent* component) const;
    void Cleanup();

    TComponent* FRoot;
    const TClassInfo* FRootClass = nullptr;
    std::vector<TComponent*> FCreated;
    // The description of each component read, for the lines of messages after reading.
    std::vector<std::pair<const TComponent*, const TObjectNode*>> FNodes;
    std::vector<TFixup> FFixups;
};

// Reads `text` into `root` (whose class the description must name).
void ReadComponent(TComponent* root, std::string_view text);
// Reads the RCDATA resource named after the root's class in upper case (TFORM2 for TForm2);
// EResNotFound when there is none.
void ReadComponentResource(TComponent* root);
