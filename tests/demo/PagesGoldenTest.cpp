// Golden images of the form on each of its four pages, reached by clicking the page's entry
// and with the pointer moved off the form again.
#include "DemoFixture.h"

#include "tests/support/Golden.h"

#include <string>

namespace {

struct TPageCase {
    int Entry; // index into Entries()
    std::string Golden;
};

void PrintTo(const TPageCase& c, std::ostream* os) { *os << c.Golden; }

class DemoPageGolden : public DemoTest, public ::testing::WithParamInterface<TPageCase> { };

TEST_P(DemoPageGolden, Matches)
{
    Show();
    Click(Entries()[std::size_t(GetParam().Entry)]);
    MoveAway();
    EXPECT_TRUE(Golden::MatchesGolden(GetParam().Golden, Snapshot()));
}

INSTANTIATE_TEST_SUITE_P(Pages, DemoPageGolden,
    ::testing::Values(TPageCase{0, "demo_whymade"}, TPageCase{1, "demo_stanfeat"}, TPageCase{2, "demo_colgam"}, TPageCase{3, "demo_intro"}),
    [](const ::testing::TestParamInfo<TPageCase>& info) { return info.param.Golden; });

}
