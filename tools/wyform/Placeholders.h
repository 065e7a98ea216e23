// Placeholders: the controls a lenient reading skipped, drawn into a snapshot where they would
// have stood (a thin frame with the class and the name inside), so that the layout of a form
// of another program's controls can be seen at once.
#pragma once

#include "FormFile.h"

#include "platform/graphics/Graphics.h"

// `picture` is the form's client area as TFormScreen::Capture gives it.
void DrawPlaceholders(TBitmap& picture, const TFormFile& file);
