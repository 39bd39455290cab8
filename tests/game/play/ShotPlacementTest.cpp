// The shot placement card: which zone a hunt's shots light, and how the card shows it.
#include "game/play/ShotPlacement.h"

#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SceneKit.h"

namespace rw::test {
namespace {

ShotRecord Deer(HitZone zone, int taken) { return {"Scout Sniper", 90, true, "Deer", zone, taken}; }
ShotRecord Duck() { return {"Reed Pump Shotgun", 30, true, "Duck", HitZone::Wing, 1}; }
ShotRecord Miss() { return {"Scout Sniper", 0, false, "", HitZone::None, 0}; }

TEST(ShotPlacementZone, TheLastDeerTakenElseTheLastStruck) {
    const struct {
        const char* what;
        std::vector<ShotRecord> shots;
        HitZone expected;
    } cases[] = {
        {"no shot", {}, HitZone::None},
        {"misses and a duck", {Miss(), Duck()}, HitZone::None},
        {"one kill", {Miss(), Deer(HitZone::Neck, 1)}, HitZone::Neck},
        {"the last kill, a later wound notwithstanding",
         {Deer(HitZone::Body, 1), Deer(HitZone::HeartLungs, 1), Deer(HitZone::Legs, 0), Miss()},
         HitZone::HeartLungs},
        {"wounds only: the last", {Deer(HitZone::Legs, 0), Deer(HitZone::Head, 0), Duck()}, HitZone::Head},
    };
    for (const auto& c : cases) EXPECT_EQ(ShotPlacement::DeerZone(c.shots), c.expected) << c.what;
}

// The completion panel agrees with its clean-shot line: a deer taken in the heart and lungs is the
// hunt's shot, however many fell after it.
TEST(ShotPlacementZone, TheHuntsShotIsTheHeartWhenADeerFellToIt) {
    const struct {
        const char* what;
        std::vector<ShotRecord> shots;
        HitZone expected;
    } cases[] = {
        {"a clean kill before a body shot",
         {Deer(HitZone::HeartLungs, 1), Deer(HitZone::Body, 1)},
         HitZone::HeartLungs},
        {"a wound in the heart does not count", {Deer(HitZone::HeartLungs, 0), Deer(HitZone::Body, 1)}, HitZone::Body},
        {"no clean kill: the last", {Deer(HitZone::Neck, 1), Deer(HitZone::Legs, 1)}, HitZone::Legs},
        {"no deer", {Duck(), Miss()}, HitZone::None},
    };
    for (const auto& c : cases) EXPECT_EQ(ShotPlacement::HuntDeerZone(c.shots), c.expected) << c.what;
}

class ShotPlacementCard : public EngineTest {};

TEST_F(ShotPlacementCard, OnlyTheStruckZoneIsLitAndNamedAndTheHeartTellsAClean) {
    GameObject* g = Obj("Card");
    auto* card = g->AddComponent<ShotPlacement>();
    const HitZone zones[] = {HitZone::Legs, HitZone::Body, HitZone::HeartLungs,
                             HitZone::Neck, HitZone::Head, HitZone::None};
    for (HitZone z : zones) {
        auto* image = Obj("Part", g)->AddComponent<Image>();
        card->Parts.push_back({z, image});
    }
    card->ZoneText = Obj("ZoneText", g)->AddComponent<Text>();
    card->CleanLine = Obj("Clean", g);
    for (HitZone shown : zones) {
        card->Show(shown);
        EXPECT_EQ(card->shown(), shown);
        for (const auto& p : card->Parts) {
            const Color c = p.image->color;
            const Color want = shown != HitZone::None && p.zone == shown ? ShotPlacement::kStruck
                                                                         : ShotPlacement::kPlain;
            EXPECT_TRUE(c.r == want.r && c.g == want.g && c.b == want.b && c.a == want.a)
                << HitZoneName(shown) << " part " << HitZoneName(p.zone);
        }
        EXPECT_EQ(card->ZoneText->text, HitZoneCaption(shown));
        EXPECT_EQ(card->CleanLine->activeSelf(), shown == HitZone::HeartLungs) << HitZoneName(shown);
    }
}

}  // namespace
}  // namespace rw::test
