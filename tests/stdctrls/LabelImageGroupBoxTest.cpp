// Windowless text and pictures and the group box: the label's AutoSize, the image's placement
// of its picture, the group box's area for aligned children and its caption accelerator.
#include "StdCtrlsFixture.h"

#include "platform/controls/CustomControl.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"

namespace {

// Measures with a canvas of its own, so no window is needed. Expected widths follow the label's
// current font instead of being fixed pixel counts.
int TextWidthIn(const TFont* font, const std::string& text)
{
    TCanvas c;
    c.Font()->Assign(font);
    return c.TextWidth(text);
}

TEST(LabelTest, AutoSizeFitsTheTextAndKeepsTheAnchoredEdge)
{
    TDesk desk(300, 100);
    auto* label = desk.Add<TLabel>(nullptr, 84, 16, 10, 10);
    label->SetCaption("1st Bitmap  - Normal");
    EXPECT_EQ(label->Width(), TextWidthIn(label->Font(), "1st Bitmap  - Normal"));
    EXPECT_EQ(label->Height(), 13);
    EXPECT_EQ(label->Left(), 84);

    // The prefix character takes no room; a larger font makes the label larger.
    label->SetCaption("&Name");
    EXPECT_EQ(label->Width(), TextWidthIn(label->Font(), "Name"));
    // The change goes through the font object, not through a label setter, so the label has to
    // notice it and fit itself again.
    label->Font()->SetHeight(-16);
    EXPECT_GT(label->Height(), 13);

    // Right-aligned labels grow to the left.
    auto* right = desk.Add<TLabel>(nullptr, 100, 40, 50, 13);
    // The alignment is set before the caption so that the resize already keeps the right edge: 100
    // + 50 = 150 before and after, while Left moves.
    right->SetAlignment(taRightJustify);
    right->SetCaption("Wide enough text");
    EXPECT_EQ(right->Left() + right->Width(), 150);

    // Without AutoSize the bounds stay; an empty caption still has a line's height.
    auto* fixed = desk.Add<TLabel>(nullptr, 0, 60, 30, 20);
    // AutoSize goes off first; with it on, the caption would resize the label at once and the 30
    // pixels would be lost.
    fixed->SetAutoSize(false);
    fixed->SetCaption("A much longer caption than thirty pixels");
    EXPECT_EQ(fixed->Width(), 30);
    auto* empty = desk.Add<TLabel>(nullptr, 0, 80, 30, 5);
    // Passing through "x" makes the empty caption a real change. The height was given as 5 and
    // must end at one line, 13.
    empty->SetCaption("x");
    empty->SetCaption("");
    EXPECT_EQ(empty->Height(), 13);
}

TEST(LabelTest, AutoSizeWaitsUntilLoadingEnds)
{
    TLabel label(nullptr);
    // The flag is set by hand, as a reader would do it, before the bounds and the caption. The
    // caption then leaves the width at 94, and Loaded() makes up for the postponed fit.
    label.SetLoading(true);
    label.SetBounds(84, 16, 94, 13);
    label.SetCaption("2nd Bitmap - Disabled");
    EXPECT_EQ(label.Width(), 94) << "stored bounds stand while loading";
    label.Loaded();
    EXPECT_EQ(label.Width(), TextWidthIn(label.Font(), "2nd Bitmap - Disabled"));
}

TEST(LabelTest, OpaqueLabelsFillTheirBoundsTransparentOnesLeaveThemAlone)
{
    TDesk desk(200, 60, clGray);
    auto* opaque = desk.Add<TLabel>(nullptr, 0, 0, 10, 10);
    opaque->SetColor(clYellow);
    // Dots sit low in the line, so the corner pixel read below holds background and no ink. Both
    // labels are yellow and differ only in Transparent.
    opaque->SetCaption("...");
    auto* clear = desk.Add<TLabel>(nullptr, 0, 30, 10, 10);
    clear->SetColor(clYellow);
    clear->SetTransparent(true);
    clear->SetCaption("...");
    desk.Show();
    EXPECT_EQ(desk.Pixel(opaque, 0, 0), RGB(255, 255, 0));
    EXPECT_EQ(desk.Pixel(clear, 0, 0), RGB(128, 128, 128));
}

TEST(ImageTest, ThePictureLandsAtTheTopLeftCentredOrStretched)
{
    struct TCase {
        bool Stretch, Center;
        TRect Dest;
    };
    // The picture is 20 by 10 in an image of 100 by 50, so centring puts it at (100 - 20) / 2 = 40
    // and (50 - 10) / 2 = 20. With both flags set, stretching wins.
    const TCase cases[] = {
        {false, false, {0, 0, 20, 10}},
        {false, true, {40, 20, 60, 30}},
        {true, false, {0, 0, 100, 50}},
        {true, true, {0, 0, 100, 50}},
    };
    for (const TCase& c : cases) {
        // A fresh desk for each case keeps earlier drawing out of the pixels. The image sits at 0,
        // 0, so window and image coordinates agree.
        TDesk desk(120, 60, clWhite);
        auto* image = desk.Add<TImage>(nullptr, 0, 0, 100, 50);
        TBitmap picture(20, 10);
        picture.Surface().Fill(ColorToPixel(clRed));
        image->Picture()->SetBitmap(&picture);
        image->SetStretch(c.Stretch);
        image->SetCenter(c.Center);
        desk.Show();
        EXPECT_EQ(image->DestRect(), c.Dest);
        EXPECT_EQ(desk.Pixel(c.Dest.Left, c.Dest.Top), RGB(255, 0, 0));
        EXPECT_EQ(desk.Pixel(c.Dest.Right - 1, c.Dest.Bottom - 1), RGB(255, 0, 0));
        // Right is exclusive, so the pixel at Right must still be white. Stretched pictures end at
        // the image's own edge, 100, and have no uncovered part to look at.
        if (c.Dest.Right < 100) {
            EXPECT_EQ(desk.Pixel(c.Dest.Right, c.Dest.Top), RGB(255, 255, 255));
        }
    }
}

TEST(ImageTest, TransparentLeavesOutTheBottomLeftColourAndEmptyDrawsNothing)
{
    TDesk desk(60, 30, clGray);
    auto* image = desk.Add<TImage>(nullptr, 0, 0, 20, 10);
    TBitmap picture(20, 10);
    picture.Surface().Fill(ColorToPixel(clFuchsia));
    // The bottom-left pixel stays fuchsia, which makes fuchsia the colour left out; only this one
    // blue pixel is drawn over the gray.
    picture.Surface().At(5, 5) = ColorToPixel(clBlue);
    image->Picture()->SetBitmap(&picture);
    image->SetTransparent(true);
    auto* empty = desk.Add<TImage>(nullptr, 30, 0, 20, 10);
    desk.Show();
    EXPECT_EQ(desk.Pixel(image, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(desk.Pixel(image, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(desk.Pixel(empty, 0, 0), RGB(128, 128, 128));

    // A change made through the picture repaints the image.
    TBitmap lime(20, 10);
    lime.Surface().Fill(ColorToPixel(clLime));
    // Without this pixel lime itself would be the bottom-left colour and the whole picture would
    // vanish. The repaint is then run by Idle.
    lime.Surface().At(0, 9) = ColorToPixel(clFuchsia);
    image->Picture()->Bitmap()->Assign(&lime);
    desk.Backend->Idle();
    EXPECT_EQ(desk.Pixel(image, 0, 0), RGB(0, 255, 0));
}

TEST(GroupBoxTest, AlignedChildrenShareTheAreaInsideTheFrameAndBelowTheCaption)
{
    TDesk desk(500, 300);
    auto* box = desk.Add<TGroupBox>(nullptr, 320, 128, 129, 93);
    box->SetCaption("Transparency");
    auto* image = desk.Add<TImage>(box, 0, 0, 10, 10);
    image->SetAlign(alClient);
    // The frame takes 2 pixels at the left, right and bottom, the caption 13 + 2 = 15 at the top:
    // 129 - 4 = 125 wide, 93 - 15 - 2 = 76 high.
    EXPECT_EQ(image->BoundsRect(), Bounds(2, 15, 125, 76));
    // Non-aligned children use the box's top-left corner as origin.
    auto* free = desk.Add<TImage>(box, 13, 24, 100, 23);
    // 320 + 13 = 333 and 128 + 24 = 152: the inset for aligned children is not added here.
    EXPECT_EQ(free->ClientOriginInWindow(), (TPoint{333, 152}));
    // A larger caption font leaves less room.
    box->Font()->SetHeight(-16);
    TCanvas measure;
    measure.Font()->Assign(box->Font());
    // The font changes after the image was aligned, so the box must align its children again
    // without being asked.
    EXPECT_EQ(image->Top(), measure.TextHeight("0") + 2);
    EXPECT_GT(image->Top(), 15);
}

TEST(GroupBoxTest, TheCaptionsAcceleratorFocusesTheFirstChild)
{
    TDesk desk(300, 200);
    auto* box = desk.Add<TGroupBox>(nullptr, 10, 10, 200, 100);
    box->SetCaption("&Options");
    // Both children are tab stops, so either could take the focus; the one added first, which also
    // stands higher, must get it.
    auto* first = desk.Add<TCustomControl>(box, 10, 20, 50, 20);
    first->SetTabStop(true);
    auto* second = desk.Add<TCustomControl>(box, 10, 50, 50, 20);
    second->SetTabStop(true);
    desk.Show();
    // A lower-case 'o' has to match the capital in "&Options".
    desk.Backend->TypeAltChar('o');
    EXPECT_EQ(desk.Window->Host()->FocusedControl(), first);
}

}
