/*
 * Assign lets the source copy itself through AssignTo, whose base version always raises
 * EConvertError.
 */
#include "Persistent.h"

#include "SysUtils.h"

void TPersistent::Assign(const TPersistent* Source)
{
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) const
{
    std::string source = ClassName();
    // Assign with a null source passes the object itself as Dest, hence "nil".
    if (Dest == this)
        source = "nil";
    throw EConvertError("Cannot assign a " + source + " to a " + Dest->ClassName());
}
