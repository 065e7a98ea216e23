// TObject, the root of the platform's classes, and TPersistent, the base of every object that
// can be copied with Assign and streamed.
#pragma once

#include <string>

class TObject {
public:
    virtual ~TObject() = default;
    virtual std::string ClassName() const { return "TObject"; }
};

class TPersistent : public TObject {
public:
    std::string ClassName() const override { return "TPersistent"; }

    // Copies Source into this object; raises EConvertError when the classes do not fit.
    virtual void Assign(const TPersistent* Source);

protected:
    // Lets the source copy itself into Dest (the other half of Assign).
    virtual void AssignTo(TPersistent* Dest) const;
};
