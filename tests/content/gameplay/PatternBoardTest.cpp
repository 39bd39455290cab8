// The shot pattern view: a board ahead of the player takes one shot of the weapon in hand, and the
// view shows where the pellets struck it.
#include "tests/content/gameplay/GamePlayTest.h"

namespace rw::test {
namespace {

class PatternView : public GamePlayTest {};

// "pellets P board B circle C" -> {P, B, C}
std::vector<int> Counts(const std::string& reply) {
    std::istringstream in(reply);
    std::string word;
    std::vector<int> out;
    for (int n; in >> word >> n;) out.push_back(n);
    return out;
}

TEST_F(PatternView, APumpGunsPatternOpensFromFifteenToThirtyMetres) {
    Start(1, 0, 3, [] { Prefs::SetInt("WEAPONS_LOCK2", 1); });
    ASSERT_EQ(Weapons()->currentSlot(), 3);
    ASSERT_GE(Until([] { return Weapons()->currentWeapon()->canFireNow(); }, 2), 0);
    const std::vector<int> near = Counts(Run("pattern 15"));
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0], 48);
    EXPECT_EQ(near[1], 48);  // all on a 2.4 m board
    EXPECT_GE(near[2], 44);  // nearly all within the 76 cm circle at 15 m
    EXPECT_TRUE(Active(Handle<GameObject>(GameObject::Find("PatternView"))));
    EXPECT_EQ(Run("text PatternCaption"), "Reed Pump Shotgun at 15 m: 48 of 48 pellets on the board, " +
                                              std::to_string(near[2]) + " in the 76 cm circle");
    Runtime::Frames(120);
    const std::vector<int> far = Counts(Run("pattern 30"));
    ASSERT_EQ(far.size(), 3u);
    EXPECT_EQ(far[1], 48);
    EXPECT_LT(far[2], near[2]);  // twice as far, the pattern twice as wide
    EXPECT_GT(far[2], 24);
    Run("pattern off");
    Runtime::Frame();
    EXPECT_EQ(GameObject::Find("PatternView"), nullptr);
    // A weapon between shots cannot be patterned.
    ASSERT_GE(Until([] { return Weapons()->currentWeapon()->canFireNow(); }, 2), 0);
    Run("pattern 15");
    EXPECT_EQ(Status("pattern 15").rfind("error", 0), 0u);
    EXPECT_EQ(Status("pattern -3").rfind("error", 0), 0u);
}

}  // namespace
}  // namespace rw::test
