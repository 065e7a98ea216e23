// FormScreen: the headless back-end, the form shown on it, input through it and the picture.
#include "FormScreen.h"

#include "platform/controls/WindowHost.h"
#include "platform/controls/WinControl.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/stdctrls/Notebook.h"

#include <algorithm>
#include <memory>

TFormScreen::TFormScreen(TForm* form, bool design)
    : FForm(form)
{
    // Room for the window and its frame wherever the form asks to stand.
    const int width = std::max(1024, form->Left() + form->Width() + 64);
    // A form with Top 700 and Height 300 gets a screen 1064 high; a smaller one keeps the minimum
    // of 768.
    const int height = std::max(768, form->Top() + form->Height() + 64);
    // SetBackend takes ownership in the next statement; FBackend stays behind as a plain pointer
    // for sending input, valid until the destructor clears the back-end.
    FBackend = new THeadlessBackend(width, height, 32);
    SetBackend(std::unique_ptr<TBackend>(FBackend));
    if (design) {
        FForm->SetDesigning(true);
        // A designer shows a notebook's active page only; hidden pages would all paint.
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* nb = dynamic_cast<TNotebook*>(FForm->Components(i)))
                for (int p = 0; p < nb->PageCount(); ++p)
                    if (p != nb->PageIndex())
                        nb->Page(p)->SetDesigning(false);
    }
    // Shown only now, because the back-end has to be installed and the design state settled before
    // the first painting.
    FForm->Show();
    // The pointer starts off the form, so that nothing is hot until asked.
    FBackend->MoveMouse(width - 1, height - 1);
    FBackend->Idle();
}

// The form is borrowed and must outlive this object. A button still held from Press is released
// and the form hidden while the back-end is still installed; removing it comes last.
TFormScreen::~TFormScreen()
{
    if (FBackend) {
        FBackend->ReleaseMouse();
        FForm->Hide();
    }
    SetBackend(nullptr);
}

// `option` serves the messages only. The form's own name is compared first, so the form itself can
// be a target as well as its components.
TControl* TFormScreen::Find(const std::string& option, const std::string& name) const
{
    TComponent* c = SameIdent(name, FForm->Name()) ? FForm : FForm->FindComponent(name);
    if (!c)
        throw Exception(option + " " + name + ": the form has no component of that name");
    auto* control = dynamic_cast<TControl*>(c);
    if (!control)
        throw Exception(option + " " + name + ": not a control");
    if (!control->IsShowing())
        throw Exception(option + " " + name + ": the control is not showing");
    return control;
}

// Aims at the middle, so a 75 by 25 control is entered at (37, 12), converted to screen
// coordinates because the back-end is given a point, not a control.
void TFormScreen::MoveOver(TControl* control)
{
    const TPoint p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    FBackend->MoveMouse(p.X, p.Y);
}

void TFormScreen::Hover(const std::string& name)
{
    MoveOver(Find("--hover", name));
}

// The button is not released here, so a Capture that follows finds it still held.
void TFormScreen::Press(const std::string& name)
{
    MoveOver(Find("--press", name));
    FBackend->PressMouse(mbLeft);
}

void TFormScreen::Focus(const std::string& name)
{
    // The cast gives null for a control that is no TWinControl, which is refused with the same
    // message as one that cannot take the focus.
    auto* control = dynamic_cast<TWinControl*>(Find("--focus", name));
    if (!control || !control->CanFocus())
        throw Exception("--focus " + name + ": the control cannot take the focus");
    control->SetFocus();
    FBackend->Idle();
}

TBitmap TFormScreen::Capture()
{
    FBackend->Idle();
    // The client area with the window's borders around it (a menu bar above it).
    const TSurface& s = FForm->Host()->Surface();
    const TRect border = FForm->WindowBorder();
    TBitmap b(border.Left + FForm->ClientWidth() + border.Right, border.Top + FForm->ClientHeight() + border.Bottom);
    for (int y = 0; y < b.Height() && y < s.Height(); ++y)
        for (int x = 0; x < b.Width() && x < s.Width(); ++x)
            b.Surface().At(x, y) = s.At(x, y);
    return b;
}

TBitmap ScaledBitmap(const TBitmap& source, int scale)
{
    TBitmap out(source.Width() * scale, source.Height() * scale);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.Surface().At(x, y) = source.Surface().At(x / scale, y / scale);
    return out;
}
