// TSpinEdit. Sections: the value; the buttons' geometry and picture; keyboard, mouse and wheel.
#include "SpinEdit.h"

#include "platform/graphics/Edges.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace {

// An arrow button of the pair: raised, or held down with a flat shadow frame and the arrow one
// pixel right and down; the arrow a small triangle, grey and embossed while disabled.
void DrawSpinButton(TCanvas* canvas, TRect r, bool up, bool enabled, bool pressed)
{
    if (r.IsEmpty())
        return;
    if (pressed)
        Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
    else
        DrawRaisedEdge(canvas, r);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    if (pressed)
        r = r.Offset(1, 1);
    int rows = std::max(1, std::min({r.Height() - 1, std::max(3, r.Height() / 4), (r.Width() + 1) / 2}));
    auto triangle = [&](int dx, int dy, TColor color) {
        canvas->Brush()->SetColor(color);
        int cx = r.Left + (r.Width() - 1) / 2 + dx;
        int top = r.Top + (r.Height() - rows) / 2 + dy;
        for (int i = 0; i < rows; ++i) {
            int half = up ? i : rows - 1 - i;
            canvas->FillRect({cx - half, top + i, cx + half + 1, top + i + 1});
        }
    };
    if (!enabled)
        triangle(1, 1, clBtnHighlight);
    triangle(0, 0, enabled ? clBtnText : clBtnShadow);
}

}

TSpinEdit::TSpinEdit(TComponent* AOwner)
    : TEdit(AOwner)
{
    SetText("0");
}

TSpinEdit::~TSpinEdit()
{
    StopTimer(FRepeatTimer);
}

// ---------------------------------------------------------------------------------------------
// The value

int TSpinEdit::InRange(std::int64_t value) const
{
    // Clamping to the lower end first and then to the upper one would send a value back and
    // forth between them when MinValue lies above MaxValue.
    if (FMaxValue != FMinValue)
        value = std::clamp<std::int64_t>(value, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TSpinEdit::SetValue(int value)
{
    FValue = InRange(value);
    SetText(std::to_string(FValue));
}

// While a description is read the range may come in any order; Loaded puts the value in it.
void TSpinEdit::SetMaxValue(int value)
{
    FMaxValue = value;
    if (!ComponentState().Contains(csLoading))
        SetValue(FValue);
}

void TSpinEdit::SetMinValue(int value)
{
    FMinValue = value;
    if (!ComponentState().Contains(csLoading))
        SetValue(FValue);
}

bool TSpinEdit::SetAccessibleValue(int value)
{
    if (ReadOnly() || !AccessibleStates().Contains(asEnabled))
        return false;
    SetValue(value);
    return true;
}

void TSpinEdit::Loaded()
{
    TEdit::Loaded();
    SetValue(FValue);
}

// Spaces around the number are allowed, and a sign before it; a number beyond the range (or
// beyond what an int holds) is put at the nearer end; anything else brings the last value back.
bool TSpinEdit::TakeText()
{
    std::string text = Text();
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    std::string_view digits = first == std::string::npos ? std::string_view() : std::string_view(text).substr(first, last - first + 1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t parsed = 0;
    bool number = !digits.empty() && digits.front() != '+';
    if (number) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        if (error == std::errc::result_out_of_range)
            parsed = digits.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        else if (error != std::errc() || end != digits.data() + digits.size())
            number = false;
    }
    TComponentGuard alive(this);
    SetValue(number ? InRange(parsed) : FValue);
    return alive.Alive();
}

bool TSpinEdit::Step(int direction)
{
    if (ReadOnly())
        return true;
    TComponentGuard alive(this);
    if (!TakeText())
        return false;
    SetValue(InRange(std::int64_t(FValue) + std::int64_t(direction) * FIncrement));
    if (!alive.Alive())
        return false;
    if (Focused())
        SelectAll();
    return true;
}

// Digits and signs only, as a number is typed.
std::string TSpinEdit::FilterInput(std::string text) const
{
    std::erase_if(text, [](char c) { return !std::isdigit((unsigned char)c) && c != '-' && c != '+'; });
    return text;
}

// ---------------------------------------------------------------------------------------------
// The buttons' geometry and picture

TRect TSpinEdit::UpButtonRect() const
{
    TRect c = ClientRect();
    int left = std::max(c.Left, c.Right - ButtonWidth);
    return {left, c.Top, c.Right, c.Top + c.Height() / 2};
}

TRect TSpinEdit::DownButtonRect() const
{
    TRect c = ClientRect();
    int left = std::max(c.Left, c.Right - ButtonWidth);
    return {left, c.Top + c.Height() / 2, c.Right, c.Bottom};
}

TRect TSpinEdit::TextArea() const
{
    TRect area = TEdit::TextArea();
    area.Right = std::max(area.Left, UpButtonRect().Left - 1);
    return area;
}

TSpinEdit::TButtonPart TSpinEdit::PartAt(TPoint p) const
{
    if (UpButtonRect().Contains(p))
        return TButtonPart::Up;
    if (DownButtonRect().Contains(p))
        return TButtonPart::Down;
    return TButtonPart::None;
}

void TSpinEdit::Paint()
{
    TEdit::Paint();
    TCanvas* canvas = Canvas();
    bool enabled = Enabled();
    DrawSpinButton(canvas, UpButtonRect(), true, enabled, FHeld == TButtonPart::Up && FHeldHot);
    DrawSpinButton(canvas, DownButtonRect(), false, enabled, FHeld == TButtonPart::Down && FHeldHot);
}

TCursor TSpinEdit::CursorAt(TPoint p) const
{
    if (Cursor() == crDefault && PartAt(p) != TButtonPart::None)
        return crArrow;
    return TEdit::CursorAt(p);
}

// ---------------------------------------------------------------------------------------------
// Keyboard, mouse and wheel

void TSpinEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_KEYDOWN:
        // Enter takes the text, and goes on to the form's default button.
        if (Message.WParam == VK_RETURN && !TakeText())
            return;
        break;
    case WM_KILLFOCUS:
        if (!TakeText())
            return;
        break;
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
        Release();
        break;
    default:
        break;
    }
    TEdit::Dispatch(Message);
}

void TSpinEdit::KeyDown(int& Key, TShiftState Shift)
{
    if ((Key == VK_UP || Key == VK_DOWN) && !Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl)) {
        TComponentGuard alive(this);
        TCustomControl::KeyDown(Key, Shift);
        if (!alive.Alive() || Key == 0)
            return;
        int direction = Key == VK_UP ? 1 : -1;
        Key = 0;
        Step(direction);
        return;
    }
    TEdit::KeyDown(Key, Shift);
}

void TSpinEdit::KeyPressChar(std::string& Key)
{
    if (!FEditorEnabled && !Key.empty() && (unsigned char)Key[0] >= 0x20) {
        TCustomControl::KeyPressChar(Key);
        return;
    }
    TEdit::KeyPressChar(Key);
}

//   press on a button    the focus to the edit, one step, then repeats (see StartRepeat)
//   pointer leaves it    shows raised and stops stepping; back on it, goes on
//   release              lets go
void TSpinEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TButtonPart part = PartAt({X, Y});
    if (Button != mbLeft || part == TButtonPart::None) {
        TEdit::MouseDown(Button, Shift, X, Y);
        return;
    }
    TComponentGuard alive(this);
    if (!FocusByMouse())
        return;
    FHeld = part;
    FHeldHot = true;
    FPointer = {X, Y};
    Invalidate();
    if (!Step(part == TButtonPart::Up ? 1 : -1))
        return;
    StartRepeat(RepeatDelay);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TSpinEdit::StartRepeat(int delay)
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = StartTimer(delay, [this, delay] {
        if (delay != RepeatInterval)
            StartRepeat(RepeatInterval);
        if (FHeld != TButtonPart::None && PartAt(FPointer) == FHeld)
            Step(FHeld == TButtonPart::Up ? 1 : -1);
    });
}

void TSpinEdit::StopRepeat()
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = 0;
}

void TSpinEdit::Release()
{
    StopRepeat();
    if (FHeld != TButtonPart::None) {
        FHeld = TButtonPart::None;
        Invalidate();
    }
}

void TSpinEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FHeld == TButtonPart::None) {
        TEdit::MouseMove(Shift, X, Y);
        return;
    }
    FPointer = {X, Y};
    bool hot = PartAt(FPointer) == FHeld;
    if (hot != FHeldHot) {
        FHeldHot = hot;
        Invalidate();
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TSpinEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && FHeld != TButtonPart::None) {
        Release();
        TCustomControl::MouseUp(Button, Shift, X, Y);
        return;
    }
    TEdit::MouseUp(Button, Shift, X, Y);
}

// A notch of the wheel is a step, unless OnMouseWheelUp or OnMouseWheelDown took it.
bool TSpinEdit::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    if (TEdit::DoMouseWheelDown(Shift, MousePos) || !Enabled())
        return true;
    Step(-1);
    return true;
}

bool TSpinEdit::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (TEdit::DoMouseWheelUp(Shift, MousePos) || !Enabled())
        return true;
    Step(1);
    return true;
}
