// TPersistent: the base of every object that can be copied with Assign and streamed.
#pragma once

#include <string>

class TPersistent {
public:
    virtual ~TPersistent() = default;

    // Copies Source into this object; raises EConvertError when the classes do not fit.
    virtual void Assign(const TPersistent* Source);
    virtual std::string ClassName() const { return "TPersistent"; }

protected:
    // Lets the source copy itself into Dest (the other half of Assign).
    virtual void AssignTo(TPersistent* Dest) const;
};
