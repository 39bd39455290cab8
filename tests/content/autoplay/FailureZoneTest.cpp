// A level lost by walking into its failure zone (the lake's water) ends on the failure panel and
// writes nothing: no progress, reward or counter changes. The walk is an autopilot step of the test's
// own, added in front of the hunt as content adds its rides.
#include <string>
#include <vector>

#include "content/autoplay/AutoPilot.h"
#include "tests/content/autoplay/AutoPlayRun.h"

namespace rw::test {
namespace {

class FailureZone : public AutoPlayRun {
protected:
    void SetUp() override {
        AutoPlayRun::SetUp();
        // Straight ahead from the start: the Duck Hunting stands face the lake.
        AutoPilot::AddStep("walk into the lake", [](AutoPilot& p) {
            if (p.seconds() < 3) return false;  // after the objective's OK
            p.Hold("Forward");
            return true;
        });
    }
    void TearDown() override {
        AutoPilot::RemoveStep("walk into the lake");
        AutoPlayRun::TearDown();
    }
};

TEST_F(FailureZone, WadingInFailsTheLevelAndStoresNothing) {
    const std::vector<std::string> keys = {"LEVELS_COMPLETED_DUCK1", "TOTAL_COINS_DUCK", "TOTAL_DIAMONDS_DUCK",
                                           "ACHIEVEMENTComplete5LevelOfHuntingCampaignMode",
                                           "ACHIEVEMENTShootDown50Birds"};
    std::string script = "setpref WEAPONS_LOCK6 int 1\n";
    for (size_t i = 0; i < keys.size(); ++i) script += "setpref " + keys[i] + " int " + std::to_string(i + 1) + "\n";
    script += "load GamePlay\nautoplay 120\nactive FailedPanel\nactive CompletePanel\n";
    for (const std::string& k : keys) script += "pref " + k + "\n";
    script += "quit\n";
    const std::vector<std::string> r = Run(1, 0, 7, script);
    ASSERT_EQ(status, 0) << errors;
    const size_t at = keys.size() + 2;
    ASSERT_EQ(r.size(), at + 3 + keys.size() + 1);
    EXPECT_EQ(r[at].rfind("ok failed kills 0 seconds ", 0), 0u) << r[at];
    EXPECT_EQ(r[at + 1], "ok true");
    EXPECT_EQ(r[at + 2], "ok false");
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(r[at + 3 + i], "ok int " + std::to_string(i + 1)) << keys[i];
}

}  // namespace
}  // namespace rw::test
