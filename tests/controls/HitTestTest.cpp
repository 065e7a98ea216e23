// Hit testing: the control at a point is the one a look at every child from the top finds, with
// few children and with many, on overlapping layouts, and after children move, change order,
// hide, turn disabled or leave.
#include "ControlsFixture.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A windowed control with a border of its own width on every side.
class TFramedWindow : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int Border = 0;
    TRect BorderWidths() const override { return {Border, Border, Border, Border}; }
};

// The rule, looking at every child: windowed children lie above windowless ones, later ones
// above earlier ones; invisible children are passed over (unless designing); a disabled
// windowed child takes the point from everything and gives nobody the mouse, a disabled
// windowless one lets the parent have it; a point on a windowed child's border is the child's.
TControl* FullScan(TWinControl* parent, TPoint p, bool allowDisabled)
{
    const std::vector<TControl*>& children = parent->ControlList();
    auto under = [p](TControl* c) { return (c->Visible() || c->ComponentState().Contains(csDesigning)) && c->BoundsRect().Contains(p); };
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->IsWindowed() || !under(*it))
            continue;
        auto* w = static_cast<TWinControl*>(*it);
        if (!w->InputEnabled() && !allowDisabled)
            return nullptr;
        TRect b = w->BorderWidths();
        TPoint local{p.X - w->Left() - b.Left, p.Y - w->Top() - b.Top};
        return w->ClientRect().Contains(local) ? FullScan(w, local, allowDisabled) : w;
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->IsWindowed() && under(*it) && ((*it)->InputEnabled() || allowDisabled))
            return *it;
    return parent;
}

// Children made at random over and past a parent: small and large, overlapping, some
// windowed with borders and children of their own, some hidden, disabled, designing or empty.
class TLayout {
public:
    TLayout(TWinControl* root, int count, unsigned seed)
        : FRandom(seed)
    {
        Fill(root, count, 0);
    }
    std::vector<TControl*> All;

    int Next(int n) { return int(FRandom() % unsigned(n)); }

private:
    void Fill(TWinControl* parent, int count, int depth)
    {
        const int w = std::max(1, parent->ClientWidth()), h = std::max(1, parent->ClientHeight());
        for (int i = 0; i < count; ++i) {
            TControl* c;
            if (depth < 2 && Next(12) == 0) {
                auto* framed = new TFramedWindow(parent);
                framed->Border = Next(3);
                c = framed;
            } else {
                c = new TGraphicControl(parent);
            }
            c->SetParent(parent);
            int part = Next(20) == 0 ? 2 : count > 50 ? 10 : 4; // now and then a large one
            c->SetBounds(Next(w + 20) - 10, Next(h + 20) - 10, Next(w / part + 1), Next(h / part + 1));
            switch (Next(10)) {
            case 0:
                c->Hide();
                break;
            case 1:
                c->SetEnabled(false);
                break;
            case 2:
                c->Hide();
                c->SetDesigning(true);
                break;
            default:
                break;
            }
            All.push_back(c);
            if (c->IsWindowed())
                Fill(static_cast<TWinControl*>(c), Next(3) == 0 ? 40 : Next(6), depth + 1);
        }
    }

    std::mt19937 FRandom;
};

::testing::AssertionResult SameAsFullScan(TWinControl* root)
{
    for (bool allowDisabled : {false, true})
        for (int y = -5; y < root->Height() + 5; y += 3)
            for (int x = -5; x < root->Width() + 5; x += 3) {
                TControl* found = root->ControlAtPos({x, y}, allowDisabled);
                TControl* expected = FullScan(root, {x, y}, allowDisabled);
                if (found != expected)
                    return ::testing::AssertionFailure() << "at " << x << "," << y << (allowDisabled ? " (disabled allowed)" : "") << ": "
                                                         << (found ? found->ClassName() : "none") << " instead of "
                                                         << (expected ? expected->ClassName() : "none");
            }
    return ::testing::AssertionSuccess();
}

TEST_F(ControlsTest, HitTestFindsWhatAFullScanFinds)
{
    // Children are laid out over a parent of Width x Height, which then grows to 240 x 180: the
    // points right of and below every child's bounds lie outside the grid of many children.
    struct TLayoutCase {
        const char* Name;
        int Count;
        int Width, Height;
    };
    const TLayoutCase layouts[] = {
        {"a few children", 12, 240, 180},
        {"hundreds of children", 400, 240, 180},
        {"many children in the top-left corner", 40, 100, 70},
    };
    struct TChange {
        const char* Name;
        std::function<void(TLayout&, TWinControl* root)> Apply;
    };
    const TChange changes[] = {
        {"none", [](TLayout&, TWinControl*) {}},
        {"children moved and resized",
            [](TLayout& l, TWinControl*) {
                for (int i = 0; i < 30; ++i) {
                    TControl* c = l.All[std::size_t(l.Next(int(l.All.size())))];
                    c->SetBounds(l.Next(200), l.Next(150), l.Next(60), l.Next(40));
                }
            }},
        {"brought to the front and sent to the back",
            [](TLayout& l, TWinControl*) {
                for (int i = 0; i < 30; ++i) {
                    TControl* c = l.All[std::size_t(l.Next(int(l.All.size())))];
                    if (i < 15)
                        c->BringToFront();
                    else
                        c->SendToBack();
                }
            }},
        {"hidden, shown, disabled and enabled",
            [](TLayout& l, TWinControl*) {
                for (int i = 0; i < 60; ++i) {
                    TControl* c = l.All[std::size_t(l.Next(int(l.All.size())))];
                    c->SetVisible(!c->Visible());
                    if (i % 3 == 0)
                        c->SetEnabled(!c->Enabled());
                }
            }},
        {"freed and moved to another parent",
            [](TLayout& l, TWinControl* root) {
                for (int i = 0; i < 20; ++i) {
                    std::size_t at = std::size_t(l.Next(int(l.All.size())));
                    TControl* c = l.All[at];
                    if (c->IsWindowed())
                        continue;
                    if (i % 2) {
                        c->SetParent(root);
                    } else {
                        l.All.erase(l.All.begin() + std::ptrdiff_t(at));
                        delete c;
                    }
                }
            }},
    };
    for (const TLayoutCase& layout : layouts)
        for (const TChange& change : changes) {
            SCOPED_TRACE(std::string(layout.Name) + ", changed: " + change.Name);
            TWinControl root(nullptr);
            root.SetBounds(0, 0, layout.Width, layout.Height);
            TLayout l(&root, layout.Count, 7);
            root.SetBounds(0, 0, 240, 180);
            ASSERT_TRUE(SameAsFullScan(&root)) << "before the change";
            change.Apply(l, &root);
            EXPECT_TRUE(SameAsFullScan(&root));
        }
}

}
