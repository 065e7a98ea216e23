// TWriter: writes a root component and everything it owns as a form description, each object's
// stored properties in published order, in the text TReader reads back to the same objects.
#pragma once

#include <cstdint>
#include <string>

class TClassInfo;
class TComponent;
class TObject;
struct TPropInfo;

// Raises EWriteError for an object of an unregistered class or a value its type cannot name.
class TWriter {
public:
    explicit TWriter(TComponent* root)
        : FRoot(root)
    {
    }

    std::string Write();

private:
    void WriteObject(TComponent* component, int depth, std::int64_t index = -1);
    void WriteProperties(TObject& object, const TClassInfo& cls, const std::string& prefix, int depth);
    void WriteProperty(TObject& object, const TPropInfo& prop, const std::string& name, int depth);
    void Line(int depth, const std::string& text);

    TComponent* FRoot;
    std::string FOut;
};

std::string WriteComponent(TComponent* root);

// A string as the description writes it: printable ASCII in quotes, other bytes as #nnn.
std::string QuotedString(const std::string& value);
