// Small form descriptions for wyform's tests: a form of a class no program registered, with
// the objects of a case inside it.
#pragma once

#include "FormFile.h"

#include <string>

// The body's first line is line 7 of the description.
inline std::string FormText(const std::string& body)
{
    return "object Dialog: TMyDialog\n"
           "  ClientHeight = 120\n"
           "  ClientWidth = 240\n"
           "  Color = clBtnFace\n"
           "  Font.Height = -11\n"
           "  Font.Name = 'MS Sans Serif'\n"
        + body + "end\n";
}
