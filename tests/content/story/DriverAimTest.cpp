// The driver's `aim NAME` passes over shot quarry, so a script can aim at "Duck" kill after kill.
#include "StoryScene.h"
#include "game/field/DeadDuck.h"

namespace rw::test {
namespace {

enum class Near { Alive, Shot, MarkedDead };

class DriverAim : public StoryScene, public ::testing::WithParamInterface<Near> {};

TEST_P(DriverAim, PicksTheNearestDuckThatIsStillAlive) {
    Build(1, 0, 7);
    Runtime::Frames(2);
    HeadlessDriver driver;
    const Vector3 eye = PlayerWeapons::Active()->view->transform().position();
    // Closer than any duck of the flock, so the two are the only candidates.
    auto duck = [&](float metres) {
        GameObject* d = GameObject::Create("Duck");
        d->transform().SetPosition(eye + Vector3{0, 0, metres});
        d->AddComponent<DuckHealthDamge>();
        return d;
    };
    GameObject* near = duck(1.5f);
    duck(2.5f);
    Runtime::Frame();
    if (GetParam() == Near::Shot) near->GetComponent<DuckHealthDamge>()->getHit(1000);
    if (GetParam() == Near::MarkedDead) near->AddComponent<DeadDuck>();

    auto reply = driver.ExecuteLine("aim Duck");
    ASSERT_TRUE(reply && reply->ok()) << (reply ? reply->StatusLine() : "no reply");
    const float picked = std::stof(reply->text().substr(reply->text().rfind(' ') + 1));
    EXPECT_NEAR(picked, GetParam() == Near::Alive ? 1.5f : 2.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ducks, DriverAim, ::testing::Values(Near::Alive, Near::Shot, Near::MarkedDead),
                         [](const ::testing::TestParamInfo<Near>& info) {
                             return info.param == Near::Alive ? "NearAlive"
                                    : info.param == Near::Shot ? "NearShot"
                                                               : "NearMarkedDead";
                         });

}  // namespace
}  // namespace rw::test
