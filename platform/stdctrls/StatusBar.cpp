/*
 * Draws a status bar as either one simple text or a row of beveled panels, and answers
 * accessibility queries about those panels. The panels live in a collection the bar owns; the
 * collection's OnUpdate callback and the bar's own setters both end in Invalidate, and Paint reads
 * the current state afresh rather than keeping a laid-out copy. PanelRect turns panel widths into
 * rectangles both for Paint and for the accessible bounds. The size grip takes room from the last
 * panel or the simple text only while painting.
 */
#include "StatusBar.h"

#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

constexpr int GripSize = 12;

}

void TStatusPanel::SetText(const std::string& value)
{
    FText = value;
    Changed();
}

void TStatusPanel::SetWidth(int value)
{
    FWidth = std::max(0, value);
    Changed();
}

void TStatusPanel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel value)
{
    FBevel = value;
    Changed();
}

TStatusBar::TStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FPanels(std::make_unique<TCollectionOf<TStatusPanel>>())
{
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 200, 19);
    SetColor(clBtnFace);
    SetParentColor(false);
    SetAlign(alBottom);
    FPanels->OnUpdate = [this](TCollection*, TCollectionItem*) { Invalidate(); };
}

TStatusBar::~TStatusBar()
{
    // FPanels is destroyed after this body, so the callback, which captures this, is dropped
    // first; no panel change can then call Invalidate on a bar being torn down.
    FPanels->OnUpdate = nullptr;
    Destroying();
}

void TStatusBar::SetSimplePanel(bool value)
{
    if (value == FSimplePanel)
        return;
    FSimplePanel = value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& value)
{
    if (value == FSimpleText)
        return;
    FSimpleText = value;
    Invalidate();
}

void TStatusBar::SetSizeGrip(bool value)
{
    if (value == FSizeGrip)
        return;
    FSizeGrip = value;
    Invalidate();
}

// In the bottom right corner of a window that can be resized.
bool TStatusBar::SizeGripShown() const
{
    if (!FSizeGrip || !Parent())
        return false;
    const TWinControl* top = TopLevel();
    // A bar that is its own top level has no window around it whose corner the grip could mark.
    if (!top || top == this)
        return false;
    TWindowParams params;
    top->CreateParams(params);
    return params.Sizeable && Parent() == top && Align() == alBottom;
}

TRect TStatusBar::PanelRect(int index) const
{
    if (index < 0 || index >= FPanels->Count())
        return {};
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += FPanels->Items(i)->Width() + 2;
    // Panels lie two pixels apart. With widths 50 and 80 in a bar 200 wide, the first spans 0 to
    // 50 and the last 52 to 200, its own 80 ignored.
    int right = index + 1 == FPanels->Count() ? Width() : std::min(Width(), x + FPanels->Items(index)->Width());
    return {x, 2, std::max(x, right), Height()};
}

void TStatusBar::Paint()
{
    TCanvas* c = Canvas();
    TRect client = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(client);
    c->Font()->Assign(Font());
    const bool grip = SizeGripShown();
    const int gripRoom = grip ? GripSize + 2 : 0;
    auto text = [&](TRect r, const std::string& s, TAlignment alignment) {
        unsigned format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
        format |= alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
        c->Brush()->SetStyle(bsClear);
        TRect inner{r.Left + 2, r.Top + 1, r.Right - 2, r.Bottom - 1};
        c->DrawText(inner, s, format);
        c->Brush()->SetStyle(bsSolid);
    };
    if (FSimplePanel) {
        TRect r{0, 2, client.Right - gripRoom, client.Bottom};
        text(r, FSimpleText, taLeftJustify);
    } else {
        for (int i = 0; i < FPanels->Count(); ++i) {
            TStatusPanel* panel = FPanels->Items(i);
            TRect r = PanelRect(i);
            // Only the painted rectangle shrinks; PanelRect, and so the accessible bounds, keep
            // the full width.
            if (i + 1 == FPanels->Count())
                r.Right = std::max(r.Left, r.Right - gripRoom);
            if (r.IsEmpty())
                continue;
            TRect edge = r;
            if (panel->Bevel() == pbLowered)
                Frame3D(c, edge, clBtnShadow, clBtnHighlight, 1);
            else if (panel->Bevel() == pbRaised)
                Frame3D(c, edge, clBtnHighlight, clBtnShadow, 1);
            text(r, panel->Text(), panel->Alignment());
        }
    }
    if (grip) {
        // Three pairs of diagonal lines, light above shadow, towards the corner.
        int right = client.Right - 1, bottom = client.Bottom - 1;
        for (int k = 0; k < 3; ++k) {
            // d is 3, 7 and 11, so the longest light line starts 12 pixels left of right, inside
            // the 14 pixels of gripRoom.
            int d = 3 + 4 * k;
            c->Pen()->SetColor(clBtnHighlight);
            c->MoveTo(right - d - 1, bottom);
            c->LineTo(right + 1, bottom - d - 2);
            c->Pen()->SetColor(clBtnShadow);
            c->MoveTo(right - d, bottom);
            c->LineTo(right + 1, bottom - d - 1);
            c->MoveTo(right - d + 1, bottom);
            c->LineTo(right + 1, bottom - d);
        }
    }
}

int TStatusBar::AccessibleItemCount() const
{
    return FSimplePanel ? 0 : FPanels->Count();
}

TAccessibleItem TStatusBar::AccessibleItem(int index) const
{
    TAccessibleItem item{arLabel, FPanels->Items(index)->Text(), {}};
    // A panel is reported as a plain label, so it shares the bar's states except those about
    // focus.
    item.States = AccessibleStates() - TAccessibleStates{asFocusable, asFocused};
    return item;
}
