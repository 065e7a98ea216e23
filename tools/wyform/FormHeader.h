// FormHeader: the C++ declaration of the form class a description names: one field per named
// component, of its registered class; one method per handler the description binds, with its
// event's signature; the class's registration and a constructor that reads the description.
#pragma once

#include "FormFile.h"

#include <string>

// `headerName` only names the file in its opening comment. Raises EReadError ("line 12: ...")
// for what cannot be declared: a root class the platform has already, a name that is a C++
// keyword, one handler bound to events of different signatures, a name used twice.
std::string FormHeader(const TFormFile& file, const std::string& headerName);
