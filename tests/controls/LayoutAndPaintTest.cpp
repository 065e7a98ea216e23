// Alignment, painting order and clipping, parent colour and font, ownership.
#include "ControlsFixture.h"

#include "platform/controls/AlignLock.h"
#include "platform/core/SysUtils.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// Builds small layouts in a window of 300 x 200 and compares the resulting bounds, surface pixels
// and screen pixels with values worked out by hand. Alignment tests add children while alignment
// is held back and then let one pass place them all. Painting tests change a control and call
// Backend->Idle() to carry out pending painting before they read the screen, while the canvas
// tests draw directly. The ownership tests at the end use plain components without a window.
// Controls created with new belong to Window, and those on the stack are taken off their parent
// before they go.
TEST_F(ControlsTest, AlignedChildrenStackByPositionAndClientTakesTheRest)
{
    // The parent is set last, so a control already has its position and alignment when it joins
    // the window.
    auto make = [&](const char* name, TAlign align, int l, int t, int w, int h) {
        auto* c = new TLoggingGraphic(Window, &Log, name);
        c->SetBounds(l, t, w, h);
        c->SetAlign(align);
        c->SetParent(Window);
        return c;
    };
    // Created out of order (as a form description would, with alignment held back until all
    // are in): alTop goes by the top coordinate, alRight from the rightmost in.
    Window->DisableAlign();
    auto* top2 = make("Top2", alTop, 0, 40, 10, 20);
    auto* top1 = make("Top1", alTop, 0, 5, 10, 30);
    auto* right1 = make("Right1", alRight, 200, 0, 50, 10);
    auto* right2 = make("Right2", alRight, 280, 0, 20, 10);
    auto* bottom = make("Bottom", alBottom, 0, 150, 10, 15);
    auto* client = make("Client", alClient, 0, 0, 1, 1);
    Window->EnableAlign();

    // Tops go first, by stored top 5 and then 40, and fill 0 to 50. The bottom takes 185 to 200,
    // which leaves a height of 135 for the rights. Right2 is stored further right, so it gets the
    // edge at 280, and Right1 goes at 280 - 50 = 230. The client fills what is left, 230 x 135.
    EXPECT_EQ(top1->BoundsRect(), Bounds(0, 0, 300, 30));
    EXPECT_EQ(top2->BoundsRect(), Bounds(0, 30, 300, 20));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 185, 300, 15));
    EXPECT_EQ(right2->BoundsRect(), Bounds(280, 50, 20, 135));
    EXPECT_EQ(right1->BoundsRect(), Bounds(230, 50, 50, 135));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 50, 230, 135));

    // Re-aligned on every size change.
    Window->SetBounds(Window->Left(), Window->Top(), 400, 300);
    EXPECT_EQ(top1->Width(), 400);
    // The rights still take 70 of the width and the tops and bottom 65 of the height: 400 - 70 =
    // 330 and 300 - 65 = 235.
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 50, 330, 235));
}

// A lock holds a container's alignment back for its block and realigns once at the block's
// end. A block that fails still turns alignment back on, and its own error is the one that
// comes out even when realigning fails too; a realignment that fails at a normal end reaches
// the caller and leaves the container able to align again.
TEST_F(ControlsTest, AlignLockRealignsOnceAtTheEndOfItsBlockAlsoWhenTheBlockFails)
{
    struct TBox : TWinControl {
        using TWinControl::TWinControl;
        int Aligned = 0;
        // Called once for a finished alignment pass, so the counter tells one realignment from
        // several.
        void ControlsAligned() override { ++Aligned; }
    };
    struct TFragile : TGraphicControl {
        using TGraphicControl::TGraphicControl;
        bool Fail = false;
        // Alignment that changes the control's size ends up here, which lets a test make a
        // realignment fail halfway.
        void Resize() override
        {
            if (Fail)
                throw EInvalidOperation("resize");
        }
    };
    auto* box = new TBox(Window);
    box->SetParent(Window);
    box->SetBounds(0, 0, 100, 100);
    auto add = [&](int top, int height) {
        auto* c = new TFragile(Window);
        c->SetBounds(0, top, 10, height);
        c->SetAlign(alTop);
        c->SetParent(box);
        return c;
    };
    // Turns the outcome of a block into text, so that a test can tell which of two possible errors
    // came out, or that none did.
    auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::string("none");
    };

    TFragile* lower = nullptr;
    TFragile* upper = nullptr;
    {
        TAlignLock lock(box);
        // Added in the wrong order on purpose: the single pass at the end of the block has to sort
        // by the stored tops 50 and 10.
        lower = add(50, 20);
        upper = add(10, 30);
        EXPECT_EQ(0, box->Aligned);
    }
    EXPECT_EQ(1, box->Aligned);
    EXPECT_EQ(upper->BoundsRect(), Bounds(0, 0, 100, 30));
    EXPECT_EQ(lower->BoundsRect(), Bounds(0, 30, 100, 20));

    // The lock realigns while the exception passes through. The count rises to 2, and the lower
    // control follows the new height of 40.
    EXPECT_EQ("block", message([&] {
        TAlignLock lock(box);
        upper->SetHeight(40);
        throw EInvalidOperation("block");
    }));
    EXPECT_EQ(2, box->Aligned);
    EXPECT_EQ(lower->Top(), 40);

    // Here two errors meet. The new width forces a resize of the lower control, which throws while
    // "block" is already on its way. An exception that left a destructor at that point would end
    // the program, so the lock has to hold the second one back.
    EXPECT_EQ("block", message([&] {
        TAlignLock lock(box);
        box->SetWidth(90);
        lower->Fail = true;
        throw EInvalidOperation("block");
    }));
    // The same failure with no other error under way. Only the lock's destructor runs at the end
    // of this block, so it must be able to throw. The width changes again to make sure that Resize
    // is called.
    EXPECT_EQ("resize", message([&] {
        TAlignLock lock(box);
        box->SetWidth(80);
    }));
    lower->Fail = false;
    // No lock here: the container aligns at once only if the failed blocks above have each given
    // back their hold on alignment.
    box->SetWidth(70);
    EXPECT_EQ(lower->BoundsRect(), Bounds(0, 40, 70, 20));
    EXPECT_EQ(upper->BoundsRect(), Bounds(0, 0, 70, 40));
}

// One aligned control of 20 pixels stored at 2, then one of the size under test stored at 0,
// in a client area of 300 x 200. A negative size is kept but empty: it takes no room, and at
// one position an empty control goes first. Aligning what alignment made moves nothing, which
// is what reading a written form does.
TEST_F(ControlsTest, AlignedControlsOfAnySizeStackInAStableOrder)
{
    // Size runs along the stacking direction, so it is a height for alTop and alBottom and a width
    // for alLeft and alRight. First is the control of 20 pixels and Second the one under test.
    struct TCase {
        TAlign Align;
        int Size;
        TRect First, Second;
    };
    // Tops and lefts are placed from the lowest stored position up, so Second at 0 pushes First
    // along by its size. Bottoms and rights are placed from the highest position down, so First at
    // 2 gets the edge. The position decides and not the far edge: at alBottom with size 500,
    // Second would reach down to 500 but is still placed after First, at 180 - 500 = -320.
    const TCase cases[] = {
        {alTop, -2, Bounds(0, 0, 300, 20), Bounds(0, 0, 300, -2)},
        {alTop, 0, Bounds(0, 0, 300, 20), Bounds(0, 0, 300, 0)},
        {alTop, 1, Bounds(0, 1, 300, 20), Bounds(0, 0, 300, 1)},
        {alTop, 500, Bounds(0, 500, 300, 20), Bounds(0, 0, 300, 500)},
        {alBottom, -2, Bounds(0, 180, 300, 20), Bounds(0, 180, 300, -2)},
        {alBottom, 0, Bounds(0, 180, 300, 20), Bounds(0, 180, 300, 0)},
        {alBottom, 1, Bounds(0, 180, 300, 20), Bounds(0, 179, 300, 1)},
        {alBottom, 500, Bounds(0, 180, 300, 20), Bounds(0, -320, 300, 500)},
        {alLeft, -2, Bounds(0, 0, 20, 200), Bounds(0, 0, -2, 200)},
        {alLeft, 0, Bounds(0, 0, 20, 200), Bounds(0, 0, 0, 200)},
        {alLeft, 1, Bounds(1, 0, 20, 200), Bounds(0, 0, 1, 200)},
        {alLeft, 500, Bounds(500, 0, 20, 200), Bounds(0, 0, 500, 200)},
        {alRight, -2, Bounds(280, 0, 20, 200), Bounds(280, 0, -2, 200)},
        {alRight, 0, Bounds(280, 0, 20, 200), Bounds(280, 0, 0, 200)},
        {alRight, 1, Bounds(280, 0, 20, 200), Bounds(279, 0, 1, 200)},
        {alRight, 500, Bounds(280, 0, 20, 200), Bounds(-220, 0, 500, 200)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("align " + std::to_string(int(c.Align)) + ", size " + std::to_string(c.Size));
        bool vertical = c.Align == alTop || c.Align == alBottom;
        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 300, 200);
        // Both controls have to be in before the first pass. Otherwise each would be aligned as it
        // arrives, and the stored positions 2 and 0 would no longer decide the order.
        parent.DisableAlign();
        TLoggingGraphic first(nullptr, &Log, "First"), second(nullptr, &Log, "Second");
        first.SetBounds(vertical ? 0 : 2, vertical ? 2 : 0, 20, 20);
        // The 10 across the stacking direction is there to be overwritten: alignment stretches it
        // to 300 or 200.
        second.SetBounds(0, 0, vertical ? 10 : c.Size, vertical ? c.Size : 10);
        for (TLoggingGraphic* g : {&first, &second}) {
            g->SetAlign(c.Align);
            g->SetParent(&parent);
        }
        parent.EnableAlign();
        EXPECT_EQ(first.BoundsRect(), c.First);
        EXPECT_EQ(second.BoundsRect(), c.Second);

        // The second pass starts from equal positions in the empty cases. At alTop with size 0
        // both controls are at 0, and the empty one must be placed first or it would move to 20.
        // At alBottom both are at 180, and the 20 pixels must be placed first or the empty one
        // would move to 200.
        parent.Realign();
        EXPECT_EQ(first.BoundsRect(), c.First) << "aligned again";
        EXPECT_EQ(second.BoundsRect(), c.Second) << "aligned again";
        // The parent does not own these controls, so they are detached before all three go out of
        // scope.
        first.SetParent(nullptr);
        second.SetParent(nullptr);
    }
}

TEST_F(ControlsTest, PaintingGoesBackgroundThenChildrenInCreationOrderClipped)
{
    auto* under = new TLoggingGraphic(Window, &Log, "Under");
    under->SetParent(Window);
    under->SetBounds(10, 10, 40, 40);
    under->Fill = clBlue;
    auto* over = new TLoggingGraphic(Window, &Log, "Over");
    over->SetParent(Window);
    over->SetBounds(30, 30, 40, 40);
    over->Fill = clLime;
    // A windowed child sits above windowless siblings, and clips its own children.
    auto* box = new TLoggingWindowed(Window, &Log, "Box");
    box->SetParent(Window);
    box->SetBounds(100, 10, 30, 30);
    box->Fill = clYellow;
    auto* inner = new TLoggingGraphic(Window, &Log, "Inner");
    inner->SetParent(box);
    // In window coordinates this covers 120 to 160 across and 30 to 70 down, of which only the
    // corner up to (130, 40) lies within Box.
    inner->SetBounds(20, 20, 40, 40);
    inner->Fill = clFuchsia;
    ShowWindow();

    // The probes sit on both sides of the edges. (35, 35) lies in both graphics and shows the
    // later one. (69, 69) is the last pixel of Over, and (70, 70) is already outside, since right
    // and bottom edges are exclusive. (131, 35) and (125, 41) would be Inner's if Box did not clip
    // it.
    struct TProbe {
        int X, Y;
        TColor Expected;
    } probes[] = {
        {5, 5, clWhite}, {15, 15, clBlue}, {35, 35, clLime}, {69, 69, clLime}, {70, 70, clWhite},
        {105, 15, clYellow}, {125, 35, clFuchsia}, {131, 35, clWhite}, {125, 41, clWhite},
    };
    for (const TProbe& p : probes)
        EXPECT_EQ(ScreenColor(p.X, p.Y), p.Expected) << p.X << "," << p.Y;
}

TEST_F(ControlsTest, InvalidatingAWindowlessControlRepaintsWhatLiesBehindIt)
{
    struct THalf : TLoggingGraphic {
        using TLoggingGraphic::TLoggingGraphic;
        bool Wide = true;
        // Does the counting and filling itself, since it can leave its right half unpainted.
        // Nothing but a repaint of the sibling behind can then clear the old red there.
        void Paint() override
        {
            ++Paints;
            Canvas()->Brush()->SetColor(clRed);
            Canvas()->FillRect({0, 0, Wide ? Width() : Width() / 2, Height()});
        }
    };
    auto* back = new TLoggingGraphic(Window, &Log, "Back");
    back->SetParent(Window);
    back->SetBounds(0, 0, 100, 100);
    back->Fill = clBlue;
    auto* half = new THalf(Window, &Log, "Half");
    half->SetParent(Window);
    half->SetBounds(10, 10, 40, 20);
    ShowWindow();
    EXPECT_EQ(ScreenColor(45, 15), clRed);

    // The half now covers x from 10 to 30 only, so the probe at 45 falls in the part it gives up
    // and the one at 15 in the part it keeps.
    half->Wide = false;
    int backPaints = back->Paints;
    half->Invalidate();
    Backend->Idle();
    // What the control no longer covers shows the sibling beneath again.
    EXPECT_EQ(ScreenColor(45, 15), clBlue);
    EXPECT_EQ(ScreenColor(15, 15), clRed);
    // Exactly one more: the sibling behind is painted for this invalidation, and only once.
    EXPECT_EQ(back->Paints, backPaints + 1);
}

// A windowless control moved, made smaller or freed gives back the area it left: the sibling
// beneath shows there again, the control where it now is.
TEST_F(ControlsTest, MovingShrinkingOrFreeingAWindowlessControlRepaintsTheAreaItLeft)
{
    struct TCase {
        const char* Name;
        TRect Bounds; // the new bounds, from (10, 10, 50, 30); empty: the control is freed
    };
    // The rectangles are given by their edges, so "moved right" keeps the size of 40 x 20. "Moved
    // down a little" overlaps the old place, where only the strip from y = 10 to 20 is given back.
    const TCase cases[] = {
        {"moved right", {60, 10, 100, 30}},
        {"moved down a little", {10, 20, 50, 40}},
        {"narrower", {10, 10, 20, 30}},
        {"shorter", {10, 10, 50, 15}},
        {"freed", {}},
    };
    auto* back = new TLoggingGraphic(Window, &Log, "Back");
    back->SetParent(Window);
    back->SetBounds(0, 0, 120, 60);
    back->Fill = clBlue;
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* front = new TLoggingGraphic(Window, &Log, "Front");
        front->SetParent(Window);
        front->SetBounds(10, 10, 40, 20);
        front->Fill = clRed;
        Backend->Idle();
        // Without red on the screen first, the blue found after the change would prove nothing.
        ASSERT_EQ(ScreenColor(15, 15), clRed);
        if (c.Bounds.IsEmpty())
            delete front;
        else
            front->SetBoundsRect(c.Bounds);
        Backend->Idle();
        // The grid covers every old and new place plus a margin, so it catches red left behind as
        // well as blue damage to the control.
        for (int y = 5; y < 45; y += 2)
            for (int x = 5; x < 105; x += 2)
                ASSERT_EQ(ScreenColor(x, y), c.Bounds.Contains(TPoint{x, y}) ? clRed : clBlue) << x << "," << y;
        // Back is shared by all cases, so Front has to go before the next one starts. The "freed"
        // case has already deleted it.
        if (!c.Bounds.IsEmpty())
            delete front;
        Backend->Idle();
    }
}

TEST_F(ControlsTest, OnlyChangedAreasArePresented)
{
    auto* a = new TLoggingGraphic(Window, &Log, "A");
    a->SetParent(Window);
    a->SetBounds(0, 0, 100, 23);
    ShowWindow();
    // Showing the window presents all of it, and those pixels must not count.
    Backend->ResetCounters();
    a->Canvas()->Brush()->SetColor(clGreen);
    // Drawn straight onto the canvas with no Invalidate. The drawing alone has to mark its 100 x
    // 23 pixels, and nothing more, for presenting.
    a->Canvas()->FillRect({0, 0, 100, 23});
    Backend->Idle();
    EXPECT_EQ(Backend->PresentedPixels(), 100 * 23);
    EXPECT_EQ(ScreenColor(50, 10), clGreen);
}

TEST_F(ControlsTest, WindowlessControlWithoutParentCannotDraw)
{
    TLoggingGraphic orphan(nullptr, &Log, "Orphan");
    // Catches by hand because the message is checked as well: it has to name the control.
    try {
        orphan.Canvas()->FillRect({0, 0, 1, 1});
        FAIL() << "drawing without a parent must raise";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Control 'Orphan' has no parent window");
    }
}

// A canvas bound outside a paint pass follows its control: asked for again after the control's
// place on the window changed, it draws at the new place, and nothing inside a hidden parent.
TEST_F(ControlsTest, ACanvasAskedForAgainDrawsWhereTheControlIsNow)
{
    struct TFramed : TLoggingWindowed {
        using TLoggingWindowed::TLoggingWindowed;
        TRect Border;
        TRect BorderWidths() const override { return Border; }
    };
    // The two controls are made anew for each case, so a change cannot leak into the next one.
    struct TScene {
        TFramed* Box;         // at (100, 10) in the window, 60 x 60
        TLoggingGraphic* Dot; // at (10, 10) in Box, 20 x 20: (110, 20) on the surface
    };
    struct TCase {
        const char* Name;
        std::function<void(TScene&)> Before;
        std::function<void(TScene&)> Change;
        std::optional<TPoint> Reached; // a pixel the fill after the change reaches
        std::optional<TPoint> Left;    // one it no longer reaches: the fill before stays
    };
    // Each pixel follows from Dot's new place. Moved to 30 it covers x from 130 to 150, so 135 is
    // reached and 115 is not. A border of 5 shifts it to (115, 25), so (132, 42) is new and (112,
    // 22) is only in the old place. With Box at 285, Dot begins at 295, and x = 305 exists only
    // once the window is wider than 300. After the partial paint pass, (125, 35) lies outside the
    // 5 x 5 area painted, so it shows that the pass's clip is gone.
    const TCase cases[] = {
        {"the control moved", nullptr, [](TScene& s) { s.Dot->SetLeft(30); }, TPoint{135, 25}, TPoint{115, 25}},
        {"its parent moved", nullptr, [](TScene& s) { s.Box->SetLeft(150); }, TPoint{165, 25}, TPoint{115, 25}},
        {"its parent's border grew", nullptr,
            [](TScene& s) {
                // Border is a plain field, and assigning it tells nobody, so Invalidate has to
                // follow.
                s.Box->Border = {5, 5, 5, 5};
                s.Box->Invalidate();
            },
            TPoint{132, 42}, TPoint{112, 22}},
        {"it went to another parent", nullptr, [&](TScene& s) { s.Dot->SetParent(Window); }, TPoint{15, 15}, TPoint{115, 25}},
        {"its parent was hidden", nullptr, [](TScene& s) { s.Box->Hide(); }, std::nullopt, TPoint{115, 25}},
        {"the window grew", [](TScene& s) { s.Box->SetLeft(285); }, [&](TScene&) { Window->SetWidth(340); }, TPoint{305, 25}, std::nullopt},
        {"a paint pass of part of it ended", nullptr,
            [&](TScene&) {
                Window->Host()->Invalidate(Bounds(110, 20, 5, 5));
                Backend->Idle();
            },
            TPoint{125, 35}, std::nullopt},
    };
    ShowWindow();
    // Reads the window's surface and not the screen, because the fills have not been presented
    // when they are checked.
    auto pixel = [&](TPoint p) { return PixelToColor(Window->Host()->Surface().At(p.X, p.Y)); };
    // Asks for the canvas on each call. That request is what binds it to the control's current
    // place.
    auto fill = [](TLoggingGraphic* c, TColor color) {
        c->Canvas()->Brush()->SetColor(color);
        c->Canvas()->FillRect({0, 0, 20, 20});
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // One case widens the window to 340, so the width is put back for each scene.
        Window->SetWidth(300);
        TScene s;
        s.Box = new TFramed(Window, &Log, "Box");
        s.Box->SetParent(Window);
        s.Box->SetBounds(100, 10, 60, 60);
        s.Dot = new TLoggingGraphic(Window, &Log, "Dot");
        s.Dot->SetParent(s.Box);
        s.Dot->SetBounds(10, 10, 20, 20);
        if (c.Before)
            c.Before(s);
        // Carries out the painting left over from the setup. Otherwise the case that runs a paint
        // pass of its own would paint more than the small area it invalidates.
        Backend->Idle();
        fill(s.Dot, clBlue);
        // Apart from that case, nothing is painted between the two fills. The blue of the first
        // one therefore stays wherever the second does not reach.
        c.Change(s);
        fill(s.Dot, clLime);
        if (c.Reached) {
            EXPECT_EQ(pixel(*c.Reached), clLime);
        }
        if (c.Left) {
            EXPECT_EQ(pixel(*c.Left), clBlue);
        }
        delete s.Dot;
        delete s.Box;
    }
}

// A canvas kept while its control leaves the window raises, rather than drawing into a
// surface that is no longer the control's.
TEST_F(ControlsTest, ACanvasKeptWhileItsControlLeavesTheWindowCannotDraw)
{
    ShowWindow();
    auto* box = new TLoggingWindowed(Window, &Log, "Box");
    box->SetParent(Window);
    auto* dot = new TLoggingGraphic(Window, &Log, "Dot");
    dot->SetParent(box);
    auto* loose = new TLoggingGraphic(Window, &Log, "Loose");
    loose->SetParent(Window);
    TCanvas* dotCanvas = dot->Canvas();
    TCanvas* looseCanvas = loose->Canvas();
    // Both canvases draw here without raising, so the errors below come from leaving the window
    // and not from a canvas that was never bound.
    dotCanvas->FillRect({0, 0, 1, 1});
    looseCanvas->FillRect({0, 0, 1, 1});

    loose->SetParent(nullptr);
    EXPECT_THROW(looseCanvas->FillRect({0, 0, 1, 1}), EInvalidOperation) << "taken off its parent";
    // Box is only Dot's parent, and Window owns Dot. The canvas loses its window through the
    // parent, without a call on Dot itself.
    delete box;
    EXPECT_THROW(dotCanvas->FillRect({0, 0, 1, 1}), EInvalidOperation) << "its parent destroyed";
}

TEST_F(ControlsTest, ColourAndFontFollowTheParentUntilSetOwnValues)
{
    auto* panel = new TLoggingWindowed(Window, &Log, "Panel");
    panel->SetParent(Window);
    auto* child = new TLoggingGraphic(Window, &Log, "Child");
    child->SetParent(panel);
    auto* own = new TLoggingGraphic(Window, &Log, "Own");
    own->SetParent(panel);
    // A value of its own ends following for that property. The font ends as a whole: with only the
    // height set, the later change of the panel's font name no longer reaches it.
    own->SetColor(clRed);
    own->Font()->SetHeight(-20);

    panel->SetColor(clAqua);
    panel->Font()->SetName("Courier New");
    EXPECT_EQ(child->Color(), clAqua);
    EXPECT_TRUE(child->ParentColor());
    EXPECT_EQ(child->Font()->Name(), "Courier New");
    EXPECT_EQ(own->Color(), clRed);
    EXPECT_FALSE(own->ParentColor());
    EXPECT_FALSE(own->ParentFont());
    EXPECT_EQ(own->Font()->Name(), "MS Sans Serif");

    // Following starts again at once with the panel's present colour, without waiting for its next
    // change.
    own->SetParentColor(true);
    EXPECT_EQ(own->Color(), clAqua);
}

TEST(Ownership, OwnerFreesItsComponentsInReverseOrderOfCreation)
{
    TLog log;
    struct TNoisy : TComponent {
        TNoisy(TComponent* owner, TLog* log, const char* name)
            : TComponent(owner)
            , Log(log)
        {
            SetName(name);
        }
        // Logs the name on destruction, which makes the order of freeing visible.
        ~TNoisy() override { Log->push_back(Name()); }
        TLog* Log;
    };
    auto* owner = new TComponent(nullptr);
    new TNoisy(owner, &log, "First");
    auto* second = new TNoisy(owner, &log, "Second");
    new TNoisy(owner, &log, "Third");
    EXPECT_EQ(owner->FindComponent("second"), second);
    // The constructor throws from SetName, so the destructor above does not run for this object
    // and the log stays unchanged. It must not stay with the owner either: the count below is 2
    // once Second is deleted.
    EXPECT_THROW(new TNoisy(owner, &log, "Third"), EComponentError);
    EXPECT_THROW(second->SetName("First"), EComponentError);
    EXPECT_THROW(second->SetName("9lives"), EComponentError);
    // Freed directly, it has to leave its owner's list, or the owner would free it a second time.
    // The log then reads Second, followed by the remaining two in reverse order.
    delete second;
    EXPECT_EQ(owner->ComponentCount(), 2);
    delete owner;
    EXPECT_EQ(Joined(log), "Second Third First");
}

// Names are found without regard to case through renames, refusals and removals.
TEST(Ownership, OwnedComponentsAreFoundByTheirCurrentName)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Alpha");
    b->SetName("Beta");
    EXPECT_EQ(owner.FindComponent("ALPHA"), a);
    // The clash is found despite the different case, and the refusal leaves both names as they
    // were.
    EXPECT_THROW(b->SetName("alpha"), EComponentError);
    EXPECT_EQ(b->Name(), "Beta");
    EXPECT_EQ(owner.FindComponent("alpha"), a) << "a refused name stays with its holder";

    // The name found under these letters is the component's own, so this is no clash.
    a->SetName("aLPHA"); // its own name in other letters
    EXPECT_EQ(owner.FindComponent("Alpha"), a);
    a->SetName("Gamma");
    EXPECT_EQ(owner.FindComponent("alpha"), nullptr);
    EXPECT_EQ(owner.FindComponent("gamma"), a);
    // Free again since the rename to Gamma, so lookup must have dropped the old name and now lead
    // to the new holder.
    b->SetName("Alpha");
    EXPECT_EQ(owner.FindComponent("ALPHA"), b);
    b->SetName("");
    EXPECT_EQ(owner.FindComponent("Alpha"), nullptr);

    delete a;
    EXPECT_EQ(owner.FindComponent("Gamma"), nullptr);
    auto* c = new TComponent(nullptr);
    // Named before it has an owner, so InsertComponent has to make an existing name findable.
    c->SetName("Gamma");
    owner.InsertComponent(c);
    EXPECT_EQ(owner.FindComponent("gamma"), c) << "a freed name can be taken again";
}

TEST(Ownership, LoadingAndDesigningReachOwnedComponents)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    owner.SetLoading(true);
    EXPECT_TRUE(a->ComponentState().Contains(csLoading));
    owner.SetDesigning(true);
    // Created after the owner began designing, so it takes the state over on joining, while
    // csLoading above reached a component that was already there.
    auto* b = new TComponent(&owner);
    EXPECT_TRUE(b->ComponentState().Contains(csDesigning));
    a->Loaded();
    EXPECT_FALSE(a->ComponentState().Contains(csLoading));
}

}
