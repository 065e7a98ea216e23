/*
 * Keeps an integer position inside a range and shows it as a draggable thumb on a horizontal or
 * vertical channel. Keys, wheel, mouse and accessibility requests end in SetPosition, which
 * clamps, repaints and fires OnChange; SetMin and SetMax go through Changed instead. ValueToPixel
 * and PixelToValue share one geometry built on ChannelRect, so painting, hit testing and dragging
 * agree. FDragging and FDragOffset matter from a press on the thumb until Release. An OnChange
 * handler may destroy the control, so code that still needs the object afterwards holds a
 * TComponentGuard.
 */
#include "TrackBar.h"

#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

constexpr int ChannelInset = 8; // from the ends of the control to the ends of the channel
constexpr int ThumbLength = 11; // along the channel
constexpr int ThumbBreadth = 20; // across it
constexpr int ChannelBreadth = 4;
constexpr int TickLength = 3;
constexpr int TickGap = 2; // between the thumb and its ticks
// Across the channel, the thumb starts here, leaving room for ticks on the top or left side.
constexpr int ThumbStartAlone = 8;
// The 12 pixels hold the gap of 2 and an end tick of 4, which so starts at 6.
constexpr int ThumbStartAfterTicks = 12;

}

TTrackBar::TTrackBar(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csCaptureMouse});
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
}

TTrackBar::~TTrackBar()
{
    // Here the members are still alive and virtual calls still reach this class's overrides; in a
    // base destructor neither would hold.
    Destroying();
}

// Brings the position back into a range that has just moved. Needs FMin <= FMax, which both
// callers restore first, as std::clamp is undefined otherwise. It repaints even when the position
// stays, since the thumb and ticks shift with the range.
void TTrackBar::Changed()
{
    int clamped = std::clamp(FPosition, FMin, FMax);
    Invalidate();
    if (clamped != FPosition) {
        FPosition = clamped;
        if (OnChange)
            OnChange(this);
    }
}

void TTrackBar::SetMin(int value)
{
    FMin = value;
    // With 0..10 and position 4, a new minimum of 15 gives 15..15, and Changed then moves the
    // position to 15.
    FMax = std::max(FMax, FMin);
    Changed();
}

void TTrackBar::SetMax(int value)
{
    FMax = value;
    FMin = std::min(FMin, FMax);
    Changed();
}

void TTrackBar::SetPosition(int value)
{
    // Clamped before the comparison, so a request past the end is silent when the thumb is already
    // there: at 10 of 0..10, asking for 50 fires nothing.
    value = std::clamp(value, FMin, FMax);
    if (value == FPosition)
        return;
    FPosition = value;
    Invalidate();
    // Kept last, with the new value already stored: the handler reads the new position, and
    // nothing here touches the object after it.
    if (OnChange)
        OnChange(this);
}

TAccessibleStates TTrackBar::AccessibleStates() const
{
    return TCustomControl::AccessibleStates().Include(FOrientation == trHorizontal ? asHorizontal : asVertical);
}

bool TTrackBar::SetAccessibleValue(int value)
{
    // A disabled control refuses the change and reports that, so the caller can tell it from a
    // value that was merely clamped.
    if (!AccessibleStates().Contains(asEnabled))
        return false;
    SetPosition(value);
    return true;
}

void TTrackBar::MoveBy(long long delta)
{
    // Summed in 64 bits and clamped before narrowing, so a large page near the limits of int stops
    // at Min or Max and doesn't overflow.
    SetPosition(int(std::clamp<long long>((long long)FPosition + delta, FMin, FMax)));
}

void TTrackBar::SetLineSize(int value)
{
    // A step of 0 would make the arrows do nothing, and a negative one would reverse them.
    FLineSize = std::max(1, value);
}

void TTrackBar::SetPageSize(int value)
{
    FPageSize = std::max(1, value);
}

void TTrackBar::SetFrequency(int value)
{
    // TickValues advances by this amount, and its loop would not end with a step of 0.
    value = std::max(1, value);
    if (value == FFrequency)
        return;
    FFrequency = value;
    Invalidate();
}

void TTrackBar::SetTickStyle(TTickStyle value)
{
    if (value == FTickStyle)
        return;
    FTickStyle = value;
    Invalidate();
}

void TTrackBar::SetTickMarks(TTickMark value)
{
    if (value == FTickMarks)
        return;
    FTickMarks = value;
    Invalidate();
}

void TTrackBar::SetTick(int value)
{
    // The list stays sorted and free of duplicates, which TickValues relies on for its order.
    // Values outside Min..Max are kept too and appear once the range takes them in.
    auto at = std::lower_bound(FManualTicks.begin(), FManualTicks.end(), value);
    if (at != FManualTicks.end() && *at == value)
        return;
    FManualTicks.insert(at, value);
    if (FTickStyle == tsManual)
        Invalidate();
}

void TTrackBar::ClearTicks()
{
    FManualTicks.clear();
    if (FTickStyle == tsManual)
        Invalidate();
}

void TTrackBar::SetOrientation(TTrackBarOrientation value)
{
    if (value == FOrientation)
        return;
    // Set before SetBounds, so that whatever the resize triggers already sees the new direction.
    FOrientation = value;
    // Turned on its side, the control keeps its shape turned with it, as a designer expects.
    if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csReading))
        SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

std::vector<int> TTrackBar::TickValues() const
{
    std::vector<int> ticks;
    if (FTickStyle == tsNone)
        return ticks;
    // Min comes first and Max last, and Paint counts on that to lengthen the end ticks. When both
    // are equal there is one tick.
    ticks.push_back(FMin);
    if (FTickStyle == tsAuto) {
        // Min and Max are added outside the loop, so it stops short of Max: 0..10 with a frequency
        // of 3 gives 0, 3, 6, 9 and 10. The 64-bit counter can step past the largest int without
        // wrapping.
        for (long long v = (long long)FMin + FFrequency; v < FMax; v += FFrequency)
            ticks.push_back(int(v));
    } else {
        for (int v : FManualTicks)
            if (v > FMin && v < FMax)
                ticks.push_back(v);
    }
    if (FMax != FMin)
        ticks.push_back(FMax);
    return ticks;
}

namespace {

// Start of the thumb across the channel, in the control's own across-axis.
int ThumbStart(TTickStyle style, TTickMark marks)
{
    // With tsNone the side setting has no effect, and the thumb keeps the position it has without
    // ticks.
    bool ticksBefore = style != tsNone && (marks == tmTopLeft || marks == tmBoth);
    return ticksBefore ? ThumbStartAfterTicks : ThumbStartAlone;
}

}

TRect TTrackBar::ChannelRect() const
{
    const bool across = FOrientation == trHorizontal;
    int length = across ? ClientWidth() : ClientHeight();
    int mid = ThumbStart(FTickStyle, FTickMarks) + ThumbBreadth / 2;
    // A control shorter than both insets gets an empty channel, not one whose end lies before its
    // start.
    int a = ChannelInset, b = std::max(a, length - ChannelInset);
    int c = mid - ChannelBreadth / 2, d = mid + ChannelBreadth / 2;
    return across ? TRect{a, c, b, d} : TRect{c, a, d, b};
}

int TTrackBar::ValueToPixel(int value) const
{
    const bool across = FOrientation == trHorizontal;
    TRect ch = ChannelRect();
    // These are positions of the thumb's centre, half a thumb in from each end so that it never
    // overhangs the channel. At a length of 150 the channel is 8 to 142 and the centre runs from
    // 13 to 136; value 5 of 0..10 lands on 13 + 123 * 5 / 10 = 74.
    int first = (across ? ch.Left : ch.Top) + ThumbLength / 2;
    int last = std::max(first, (across ? ch.Right : ch.Bottom) - ThumbLength / 2 - 1);
    long long range = (long long)FMax - FMin;
    if (range <= 0)
        return first;
    return first + int((last - first) * ((long long)value - FMin) / range);
}

int TTrackBar::PixelToValue(int pixel) const
{
    const bool across = FOrientation == trHorizontal;
    TRect ch = ChannelRect();
    int first = (across ? ch.Left : ch.Top) + ThumbLength / 2;
    int last = std::max(first, (across ? ch.Right : ch.Bottom) - ThumbLength / 2 - 1);
    long long range = (long long)FMax - FMin;
    // No room to slide or no range: either would put a zero into the division, here or in the
    // inverse, so the answer is Min.
    if (last == first || range <= 0)
        return FMin;
    // A pointer beyond the ends counts as being at the end. With the centre running from 13 to 136
    // over 0..10, pixel 80 gives (67 * 20 + 123) / 246 = 5 and pixel 81 gives 6.
    long long offset = std::clamp(pixel, first, last) - first;
    // Rounded to the nearest value.
    long long v = FMin + (offset * range * 2 + (last - first)) / (2LL * (last - first));
    return int(std::clamp<long long>(v, FMin, FMax));
}

TRect TTrackBar::ThumbRect() const
{
    int at = ValueToPixel(FPosition) - ThumbLength / 2;
    int start = ThumbStart(FTickStyle, FTickMarks);
    if (FOrientation == trHorizontal)
        return {at, start, at + ThumbLength, start + ThumbBreadth};
    return {start, at, start + ThumbBreadth, at + ThumbLength};
}

//   arrows          Left / Up take LineSize off, Right / Down add it
//   PageUp/PageDown PageSize off / on
//   Home / End      Min / Max
void TTrackBar::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyDown(Key, Shift);
    // The inherited handler runs first and may use up the key by zeroing it, or destroy the
    // control. Alt combinations are left alone.
    if (!alive.Alive() || Key == 0 || Shift.Contains(ssAlt))
        return;
    switch (Key) {
    case VK_LEFT:
    case VK_UP:
        MoveBy(-(long long)FLineSize);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        MoveBy(FLineSize);
        break;
    case VK_PRIOR:
        MoveBy(-(long long)FPageSize);
        break;
    case VK_NEXT:
        MoveBy(FPageSize);
        break;
    case VK_HOME:
        SetPosition(FMin);
        break;
    case VK_END:
        SetPosition(FMax);
        break;
    default:
        return;
    }
    // Marks the key as used, even when the thumb was already at its end. Key belongs to the
    // caller, so writing it is valid even if OnChange destroyed the control.
    Key = 0;
}

//   press on the thumb   drags it: the position follows the pointer along the channel
//   press beside it      PageSize toward the pointer
void TTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    if (Button == mbLeft && CanFocus() && !Focused())
        SetFocus();
    // Taking the focus can run handlers that destroy the control.
    if (!alive.Alive())
        return;
    if (Button == mbLeft) {
        const bool across = FOrientation == trHorizontal;
        int along = across ? X : Y;
        TRect thumb = ThumbRect();
        int thumbMid = ValueToPixel(FPosition);
        if (thumb.Contains({X, Y})) {
            FDragging = true;
            // Remembers where the thumb was gripped, so it doesn't jump under the pointer. Gripped
            // at 77 with its centre at 74, the offset is 3, and a move to 84 looks up pixel 81.
            FDragOffset = along - thumbMid;
            Invalidate();
        } else {
            // One page per press, wherever beside the thumb it lands. A press level with the
            // centre but off the thumb crosswise counts as forward.
            if (along < thumbMid)
                MoveBy(-(long long)FPageSize);
            else
                MoveBy(FPageSize);
            if (!alive.Alive())
                return;
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TTrackBar::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FDragging) {
        int along = FOrientation == trHorizontal ? X : Y;
        TComponentGuard alive(this);
        SetPosition(PixelToValue(along - FDragOffset));
        if (!alive.Alive())
            return;
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        Release();
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// May be called with no drag under way, as MouseUp and Dispatch do. The position stays where the
// drag left it.
void TTrackBar::Release()
{
    if (!FDragging)
        return;
    FDragging = false;
    Invalidate();
}

// A notch of the wheel is LineSize: down adds, as the Down arrow does.
bool TTrackBar::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    // A disabled control reports the notch as handled without moving, and so does one already at
    // its end.
    if (TCustomControl::DoMouseWheelDown(Shift, MousePos) || !Enabled())
        return true;
    MoveBy(FLineSize);
    return true;
}

bool TTrackBar::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelUp(Shift, MousePos) || !Enabled())
        return true;
    MoveBy(-(long long)FLineSize);
    return true;
}

void TTrackBar::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    // The focus rectangle has to appear or go.
    case WM_KILLFOCUS:
        Invalidate();
        break;
    case WM_CANCELMODE:
    // Either message can arrive with the button still down, and without this the thumb would go on
    // following the pointer.
    case CM_ENABLEDCHANGED:
        Release();
        // Release repaints only when a drag was on, but the enabled state changes the colours
        // regardless.
        Invalidate();
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

void TTrackBar::Paint()
{
    TCanvas* c = Canvas();
    const bool across = FOrientation == trHorizontal;
    const bool enabled = Enabled();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());

    // The channel: a sunken groove, white inside.
    TRect ch = ChannelRect();
    TRect inner = ch;
    DrawSunkenEdge(c, inner);
    c->Brush()->SetColor(enabled ? clWindow : clBtnFace);
    c->FillRect(inner);

    // Ticks, the end ones longer.
    std::vector<int> ticks = TickValues();
    int start = ThumbStart(FTickStyle, FTickMarks);
    c->Brush()->SetColor(enabled ? clWindowText : clBtnShadow);
    for (size_t i = 0; i < ticks.size(); ++i) {
        int at = ValueToPixel(ticks[i]);
        // Both ends get 4 pixels and the rest 3. On the top or left side the tick is placed by its
        // length, so all of them end at the same distance from the thumb.
        int len = TickLength + ((i == 0 || i + 1 == ticks.size()) ? 1 : 0);
        auto tick = [&](int from) {
            if (across)
                c->FillRect({at, from, at + 1, from + len});
            else
                c->FillRect({from, at, from + len, at + 1});
        };
        if (FTickMarks == tmBottomRight || FTickMarks == tmBoth)
            tick(start + ThumbBreadth + TickGap);
        if (FTickMarks == tmTopLeft || FTickMarks == tmBoth)
            tick(start - TickGap - len);
    }

    // The thumb: a raised block; disabled, its face is stippled.
    TRect thumb = ThumbRect();
    TRect face = thumb;
    DrawRaisedEdge(c, face);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(face);
    if (!enabled) {
        // The starting column makes x + y even on every row, which gives a checkerboard fixed to
        // the control, not to the thumb.
        for (int y = face.Top; y < face.Bottom; ++y)
            for (int x = face.Left + ((y + face.Left) & 1); x < face.Right; x += 2)
                c->SetPixels(x, y, clBtnHighlight);
    } else if (FDragging) {
        // Held, the thumb's face shows lighter, as a pressed control does.
        for (int y = face.Top; y < face.Bottom; ++y)
            for (int x = face.Left + ((y + face.Left) & 1); x < face.Right; x += 2)
                c->SetPixels(x, y, clBtnHighlight);
        c->Brush()->SetColor(clBtnFace);
        TRect core{face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1};
        c->FillRect(core);
    }

    if (Focused())
        c->DrawFocusRect(ClientRect());
}
