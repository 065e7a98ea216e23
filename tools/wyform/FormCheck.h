// FormCheck: what a careful reviewer of a dialog would catch in a form description: shared
// accelerators, weak caption contrast, captions and pictures the painter would cut, controls
// outside their parent or covering each other, more than one Default or Cancel button, controls
// a screen reader cannot name or tell apart.
#pragma once

#include "FormFile.h"

#include <string>
#include <vector>

struct TFinding {
    std::string Kind; // accelerator, contrast, cut, outside, overlap, default, cancel, glyph, name, label, samename
    std::string Control;
    int Line = 0;
    std::string Message;
    std::string State; // for notes: the button state they were measured in
};

struct TCheckReport {
    std::vector<TFinding> Findings; // ordered by line
    // Weak contrast of a pack button while hot or pressed: worth knowing, not counted as
    // findings. Disabled captions are exempt.
    std::vector<TFinding> Notes;
};

// Shows the form on a headless screen of its own for as long as the check runs.
TCheckReport CheckForm(TFormFile& file);
