// Report: a check's findings as lines for people and editors (FORM:LINE: warning: ...), or as
// one JSON document with the notes and the form's event bindings for other programs.
#pragma once

#include "FormCheck.h"
#include "FormFile.h"

#include <string>

// `severity` is the word after FORM:LINE: (warning, or error for builds).
std::string ReportText(const TFormFile& file, const TCheckReport& report, const std::string& severity = "warning");
// A lenient reading's warnings, FORM:LINE: warning: ... one a line.
std::string ReadingWarningsText(const TFormFile& file);
std::string ReportJson(const TFormFile& file, const TCheckReport& report);

// A string as a JSON literal; bytes of the description's Windows-1252 become their Unicode
// characters.
std::string JsonString(const std::string& text);
