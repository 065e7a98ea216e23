// A timer in a form description: its interval, its enabled state and its handler by name;
// it starts once the description is read, and writes back what differs from the defaults.
#include "StreamingFixture.h"

#include "platform/controls/Timer.h"

TEST_F(StreamingTest, ATimerReadsRunsAndWritesBack)
{
    const std::string text = "object F: TPlainForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 0\n"
                             "  Height = 0\n"
                             "  object Blink: TTimer\n"
                             "    Interval = 250\n"
                             "    OnTimer = ShapeClick\n"
                             "  end\n"
                             "  object Idle: TTimer\n"
                             "    Enabled = False\n"
                             "    OnTimer = ShapeClick\n"
                             "  end\n"
                             "end\n";
    auto form = Read(text);
    auto* blink = dynamic_cast<TTimer*>(form->FindComponent("Blink"));
    auto* idle = dynamic_cast<TTimer*>(form->FindComponent("Idle"));
    ASSERT_TRUE(blink && idle);
    EXPECT_EQ(blink->Interval(), 250);
    EXPECT_TRUE(blink->Enabled());
    EXPECT_EQ(idle->Interval(), 1000);
    EXPECT_FALSE(idle->Enabled());
    Backend->AdvanceTime(600);
    EXPECT_EQ(form->Calls, (std::vector<std::string>{"click:Blink", "click:Blink"}));
    EXPECT_EQ(WriteComponent(form.get()), text);
}
