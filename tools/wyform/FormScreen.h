// FormScreen: a loaded form shown on a headless screen of its own, brought into states by
// real input (the pointer over a control, the left button held on it, the focus given to it)
// and pictured as its window presents it.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Graphics.h"

#include <string>

class TFormScreen {
public:
    // Installs the headless back-end, large enough for the form, and shows the form on it;
    // `design` shows it as a design environment would, every control in csDesigning.
    TFormScreen(TForm* form, bool design = false);
    ~TFormScreen();
    TFormScreen(const TFormScreen&) = delete;
    TFormScreen& operator=(const TFormScreen&) = delete;

    // By the control's name; each raises Exception when the form has no such control or it
    // cannot be put into that state.
    void Hover(const std::string& name);
    void Press(const std::string& name);
    void Focus(const std::string& name);

    // The form's client area as it was last painted.
    TBitmap Capture();

private:
    TControl* Find(const std::string& option, const std::string& name) const;
    void MoveOver(TControl* control);

    TForm* FForm;
    THeadlessBackend* FBackend = nullptr;
};

// Every pixel `scale` times as wide and high, without smoothing.
TBitmap ScaledBitmap(const TBitmap& source, int scale);
