// The splitter: drags through the headless screen's input resize the control beside it within
// MinSize, at once or on release by its resize style; a description holding a splitter and a
// track bar reads and writes back; its pictures, at rest and while dragged.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/Splitter.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/stdctrls/TrackBar.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"
#include "tests/support/Golden.h"

#include <functional>

namespace {

// A 300 x 200 window: a panel aligned `align` (100 wide or 50 high), the splitter after it, a
// client panel filling the rest; with `opposite`, a 100-wide (or 50-high) panel on the other side.
struct TSplitDesk {
    // Each panel is created at the edge it will be aligned to, so aligning it does not change its
    // place among the others. The client panel comes last and takes what is left.
    TSplitDesk(TAlign align, TResizeStyle style, bool opposite = false)
    {
        const bool across = align == alLeft || align == alRight;
        Side = Desk.Add<TPanel>(nullptr, align == alRight ? 200 : 0, align == alBottom ? 150 : 0, across ? 100 : 300, across ? 200 : 50);
        Side->SetAlign(align);
        if (opposite) {
            TAlign other = align == alLeft ? alRight : align == alRight ? alLeft : align == alTop ? alBottom : alTop;
            auto* o = Desk.Add<TPanel>(nullptr, other == alRight ? 200 : 0, other == alBottom ? 150 : 0, across ? 100 : 300, across ? 200 : 50);
            o->SetAlign(other);
        }
        Splitter = Desk.Add<TSplitter>(nullptr, 0, 0, 3, 3);
        Splitter->SetAlign(align);
        // Alignment may have moved the splitter, so it is put at the inner edge of the side panel
        // again: x 100 after a left panel, 199 before a right one starting at 200, 149 above a
        // bottom one starting at 150. Its position decides which control it resizes.
        Splitter->SetBounds(align == alRight ? 199 : 100, align == alBottom ? 149 : 50, 3, 3);
        Splitter->SetResizeStyle(style);
        // Captures `this`, which stays valid because TDesk cannot be copied and so neither can
        // this struct.
        Splitter->OnMoved = [this](TObject*) { ++Moves; };
        auto* client = Desk.Add<TPanel>(nullptr, 0, 0, 10, 10);
        client->SetAlign(alClient);
        Desk.Show();
    }
    int SideSize() const { return Side->Align() == alLeft || Side->Align() == alRight ? Side->Width() : Side->Height(); }
    // A drag of the splitter's middle by (dx, dy); `held` sees the side's size before the release.
    void Drag(int dx, int dy, int& held)
    {
        // Worked out once, before the press. With rsUpdate the splitter moves during the drag, so
        // later points must be measured from this fixed screen point and not from the splitter.
        TPoint from = Desk.At(Splitter, Splitter->Width() / 2, Splitter->Height() / 2);
        Desk.Press(from);
        // Stops halfway first, so an rsUpdate drag resizes twice. A drag of 40 must still end at
        // 140, measured from the press and not added up from each move.
        Desk.MoveTo({from.X + dx / 2, from.Y + dy / 2});
        Desk.MoveTo({from.X + dx, from.Y + dy});
        held = SideSize();
        Desk.Release({from.X + dx, from.Y + dy});
    }

    TDesk Desk{300, 200};
    TPanel* Side;
    TSplitter* Splitter;
    int Moves = 0;
};

TEST(SplitterTest, DragsResizeTheControlBesideItWithinMinSize)
{
    struct {
        const char* Name;
        TAlign Align;
        TResizeStyle Style;
        bool Opposite;
        int Dx, Dy;
        int Held, After;
    } cases[] = {
        {"rsUpdate resizes while dragging", alLeft, rsUpdate, false, 40, 0, 140, 140},
        {"rsPattern resizes on release", alLeft, rsPattern, false, 40, 0, 100, 140},
        {"rsLine resizes on release", alLeft, rsLine, false, -25, 0, 100, 75},
        {"rsNone resizes on release", alLeft, rsNone, false, 10, 0, 100, 110},
        {"not below MinSize", alLeft, rsUpdate, false, -90, 0, 30, 30},
        {"the far side keeps MinSize", alLeft, rsUpdate, false, 500, 0, 267, 267},
        {"nor past the control aligned the other way", alLeft, rsPattern, true, 500, 0, 100, 167},
        {"aligned right, dragging left grows", alRight, rsUpdate, false, -40, 0, 140, 140},
        {"aligned right, held by a left panel", alRight, rsUpdate, true, -500, 0, 167, 167},
        {"aligned top, dragging down grows", alTop, rsUpdate, false, 0, 30, 80, 80},
        {"aligned bottom, dragging up grows", alBottom, rsPattern, false, 0, -30, 50, 80},
        {"aligned bottom, not past the top", alBottom, rsUpdate, true, 0, -500, 117, 117},
        {"a drag across the axis does nothing", alLeft, rsUpdate, false, 0, 60, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSplitDesk d(c.Align, c.Style, c.Opposite);
        // Checks the layout before the drag: if the splitter had picked another neighbour, the
        // sizes below would mean nothing.
        ASSERT_EQ(d.Splitter->ResizedControl(), d.Side);
        int held = 0;
        d.Drag(c.Dx, c.Dy, held);
        EXPECT_EQ(held, c.Held) << "while held";
        EXPECT_EQ(d.SideSize(), c.After) << "after the release";
        // 100 is the starting width of the left and right panels. The top and bottom rows start at
        // 50 and each of them changes size, so the comparison holds for them too.
        EXPECT_EQ(d.Moves > 0, c.After != 100) << "OnMoved when the size changed";
        TRect s = d.Splitter->BoundsRect();
        TRect side = d.Side->BoundsRect();
        EXPECT_TRUE(s.Left == side.Right || s.Right == side.Left || s.Top == side.Bottom || s.Bottom == side.Top)
            << "the splitter stays beside the control";
        // Side panel, splitter and client make three, and the opposite panel makes four. Whatever
        // a drag shows on screen must not remain as a control.
        EXPECT_EQ(d.Desk.Window->ControlCount(), c.Opposite ? 4 : 3) << "nothing left behind by the drag";
    }
}

TEST(SplitterTest, WithoutANeighbourItMovesNothingAndItsCursorFollowsTheAxis)
{
    TDesk desk(300, 200);
    auto* lone = desk.Add<TSplitter>(nullptr, 0, 0, 3, 3);
    desk.Show();
    EXPECT_EQ(lone->Align(), alLeft);
    EXPECT_EQ(lone->ResizedControl(), nullptr);
    // Aligned left, the splitter fills the window's height, so y 50 is on it although it was
    // created 3 high.
    desk.Press(desk.At(lone, 1, 50));
    EXPECT_EQ(lone->PendingSize(), -1) << "no drag without a control to resize";
    desk.Release(desk.At(lone, 60, 50));
    EXPECT_EQ(lone->Left(), 0);
    // The Cursor property keeps its default, while CursorAt works out the shape from the
    // alignment. An explicit cursor, as set below, takes precedence.
    EXPECT_EQ(lone->Cursor(), crDefault) << "not written to descriptions";
    EXPECT_EQ(lone->CursorAt({1, 1}), crHSplit);
    lone->SetAlign(alTop);
    EXPECT_EQ(lone->CursorAt({1, 1}), crVSplit);
    lone->SetCursor(crHandPoint);
    EXPECT_EQ(lone->CursorAt({1, 1}), crHandPoint) << "a cursor set otherwise is kept";

    // The capture taken away ends the drag without applying it.
    TSplitDesk d(alLeft, rsPattern);
    TPoint from = d.Desk.At(d.Splitter, 1, 50);
    d.Desk.Press(from);
    d.Desk.MoveTo({from.X + 50, from.Y});
    // With rsPattern the new size, 100 + 50, is only pending and the panel keeps its width; -1
    // means that no drag is going on.
    EXPECT_EQ(d.Splitter->PendingSize(), 150);
    // Disabling the splitter in mid-drag is what takes the capture away. The release that follows
    // must then apply nothing.
    d.Splitter->SetEnabled(false);
    EXPECT_EQ(d.Splitter->PendingSize(), -1);
    d.Desk.Release({from.X + 50, from.Y});
    EXPECT_EQ(d.Side->Width(), 100);
    EXPECT_EQ(d.Desk.Window->ControlCount(), 3);
}

TEST(SplitterStreamingTest, ASplitterAndATrackBarReadAndWriteBack)
{
    // The reader finds classes by name, so they have to be registered before the text is read.
    RegisterPlatformClasses();
    RegisterStdControls();
    TDesk desk(300, 200);
    // The bounds already agree with the alignments: 120 + 4 leaves the track bar clear, and 197 +
    // 3 fills the height. Loading therefore moves nothing and the text can come back unchanged.
    // Splitter1 has no Align line because alLeft is a splitter's default.
    const std::string text = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 120
    Height = 197
    Align = alLeft
    TabOrder = 0
  end
  object Splitter1: TSplitter
    Left = 120
    Top = 0
    Width = 4
    Height = 197
    Beveled = True
    MinSize = 60
    ResizeStyle = rsUpdate
  end
  object Splitter2: TSplitter
    Left = 0
    Top = 197
    Width = 300
    Height = 3
    Align = alBottom
  end
  object TrackBar1: TTrackBar
    Left = 130
    Top = 8
    Width = 150
    Height = 45
    Max = 20
    Position = 5
    TabOrder = 1
    TickMarks = tmTopLeft
  end
end
)";
    // Declared after the desk, so it and the controls read into it are destroyed while the desk's
    // backend is still installed.
    TWinControl root(nullptr);
    ReadComponent(&root, text);
    auto* s = dynamic_cast<TSplitter*>(root.FindComponent("Splitter1"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->MinSize(), 60);
    EXPECT_EQ(s->ResizeStyle(), rsUpdate);
    EXPECT_EQ(s->ResizedControl(), root.FindComponent("Panel1"));
    EXPECT_EQ(WriteComponent(&root), text);
}

// Returns a painter instead of painting: the table below is built at program start, and the desk
// must not exist until a test calls the painter with its bitmap. Style and distance are captured
// by value because they outlive this call.
std::function<void(TBitmap&)> Split(TResizeStyle style, int drag)
{
    return [style, drag](TBitmap& b) {
        TDesk desk(b.Width(), b.Height());
        auto* left = desk.Add<TPanel>(nullptr, 0, 0, 60, 10);
        left->SetAlign(alLeft);
        auto* plain = desk.Add<TSplitter>(nullptr, 60, 0, 4, 10);
        plain->SetResizeStyle(style);
        auto* top = desk.Add<TPanel>(nullptr, 64, 0, 10, 40);
        top->SetAlign(alTop);
        auto* beveled = desk.Add<TSplitter>(nullptr, 64, 40, 10, 5);
        beveled->SetAlign(alTop);
        // Puts the splitter back under the 40-high top panel in case aligning it moved it.
        beveled->SetBounds(64, 40, 10, 5);
        beveled->SetBeveled(true);
        auto* client = desk.Add<TPanel>(nullptr, 0, 0, 10, 10);
        client->SetAlign(alClient);
        client->SetColor(clWindow);
        desk.Show();
        // The button is not released, so the snapshot shows the drag in progress.
        if (drag) {
            TPoint from = desk.At(plain, 2, 50);
            desk.Press(from);
            desk.MoveTo({from.X + drag / 2, from.Y});
            desk.MoveTo({from.X + drag, from.Y});
        }
        desk.Snapshot(b);
    };
}

// The left panel starts 60 wide, so the drags by 40 ask for 100 and the one by -30 for 30, the
// default MinSize. Only rsUpdate has resized the panel by the time of the picture.
const TGoldenCase SplitterGoldens[] = {
    {"splitters", 160, 100, Split(rsPattern, 0)},
    {"splitter_pattern_drag", 160, 100, Split(rsPattern, 40)},
    {"splitter_line_drag", 160, 100, Split(rsLine, -30)},
    {"splitter_update_drag", 160, 100, Split(rsUpdate, 40)},
};

}

WY_GOLDEN_TESTS(SplitterGolden, SplitterGoldens);
