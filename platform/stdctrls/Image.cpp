// TImage: follows its picture's changes and draws it into the destination rectangle.
#include "Image.h"

#include "platform/core/ScopedChange.h"

// Keeps a control in step with the picture it owns. A change to the picture reaches PictureChanged
// through OnChange, which passes on the transparency, fits the bounds when auto-sizing and asks
// for a repaint. Paint then draws into the rectangle that DestRect derives from the stretch and
// centre flags.
TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    TControlStyle style = ControlStyle();
    style.Include(csReplicatable);
    SetControlStyle(style);
    SetBounds(0, 0, 105, 105);
    FPicture = std::make_unique<TPicture>();
    FPicture->OnChange = [this](TPicture*) { PictureChanged(); };
}

TImage::~TImage()
{
    // The picture, being a member, outlives this body; its handler captured `this` and must not
    // run on a half-destroyed control.
    FPicture->OnChange = nullptr;
}

void TImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    PictureChanged();
}

void TImage::SetCenter(bool value)
{
    FCenter = value;
    Invalidate();
}

void TImage::SetPicture(const TPicture* value)
{
    if (value)
        FPicture->Assign(value);
    else
        FPicture->SetGraphic(nullptr);
}

void TImage::SetStretch(bool value)
{
    FStretch = value;
    Invalidate();
}

void TImage::SetTransparent(bool value)
{
    FTransparent = value;
    PictureChanged();
}

void TImage::PictureChanged()
{
    // Setting the graphic's flag fires the picture's change again.
    if (FSettingTransparent)
        return;
    if (TGraphic* g = FPicture->Graphic(); g && !g->Empty()) {
        if (g->Transparent() != FTransparent) {
            TScopedChange setting(FSettingTransparent, true);
            g->SetTransparent(FTransparent);
        }
        if (FAutoSize && !ComponentState().Contains(csLoading))
            SetBounds(Left(), Top(), g->Width(), g->Height());
    }
    Invalidate();
}

// Stretch wins over Center. In a control 105 wide, a centred picture 25 wide starts at 40, and one
// 205 wide at -50, so its middle stays in the middle.
TRect TImage::DestRect() const
{
    if (FStretch)
        return ClientRect();
    int w = FPicture->Width(), h = FPicture->Height();
    if (FCenter)
        return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    return Bounds(0, 0, w, h);
}

// Empty: nothing at run time, a dashed outline while designing so the control can be found.
void TImage::Paint()
{
    TCanvas* canvas = Canvas();
    // The outline goes down before the picture, so a picture that fills the control covers it.
    if (ComponentState().Contains(csDesigning)) {
        canvas->Pen()->SetStyle(psDash);
        canvas->Pen()->SetColor(clBlack);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(ClientRect());
        canvas->Pen()->SetStyle(psSolid);
    }
    TGraphic* g = FPicture->Graphic();
    if (!g || g->Empty())
        return;
    canvas->StretchDraw(DestRect(), g);
}
