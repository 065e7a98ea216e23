/*
 * Keeps the attributes of a text font and converts between height in pixels and size in points.
 * Each setter here stores its value and ends in Changed, which calls OnChange if one is set, even
 * when the value is the same as before. Assign copies all the fields and notifies once.
 */
#include "Font.h"

#include <cmath>

namespace {

int MulDiv(int a, int b, int c)
{
    return int(std::lround(double(a) * b / c));
}

}

TFont::TFont() = default;

void TFont::Assign(const TPersistent* Source)
{
    if (auto* f = dynamic_cast<const TFont*>(Source)) {
        Assign(f);
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::Assign(const TFont* Source)
{
    if (!Source) {
        TPersistent::Assign(Source);
        return;
    }
    // Assigning a font to itself changes nothing and sends no notification.
    if (Source == this)
        return;
    FName = Source->FName;
    FHeight = Source->FHeight;
    FStyle = Source->FStyle;
    FColor = Source->FColor;
    FCharset = Source->FCharset;
    FPitch = Source->FPitch;
    FPixelsPerInch = Source->FPixelsPerInch;
    Changed();
}

void TFont::AssignTo(TPersistent* Dest) const
{
    if (auto* f = dynamic_cast<TFont*>(Dest)) {
        f->Assign(this);
        return;
    }
    TPersistent::AssignTo(Dest);
}

void TFont::SetName(const std::string& value)
{
    FName = value;
    Changed();
}

void TFont::SetHeight(int value)
{
    FHeight = value;
    Changed();
}

int TFont::Size() const
{
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(int value)
{
    // At 96 pixels per inch, 8 points give 8 * 96 / 72 = 10.67, stored as -11; Size turns that
    // back into 8.25, rounded to 8.
    SetHeight(-MulDiv(value, FPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles value)
{
    FStyle = value;
    Changed();
}

void TFont::SetColor(TColor value)
{
    FColor = value;
    Changed();
}

void TFont::SetCharset(TFontCharset value)
{
    FCharset = value;
    Changed();
}

void TFont::SetPitch(TFontPitch value)
{
    FPitch = value;
    Changed();
}

bool TFont::SameAs(const TFont& o) const
{
    return FName == o.FName && FHeight == o.FHeight && FStyle == o.FStyle && FColor == o.FColor && FCharset == o.FCharset && FPitch == o.FPitch;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange(this);
}
