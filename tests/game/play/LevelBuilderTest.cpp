
/*
 * Builds levels from the shipped data file and plays them, to check that what appears in the scene
 * matches the record it came from. BuildShipped puts the built levels in the controller's table
 * for one mode and runs the first frame; each test then looks through gm at the result and
 * compares it with the same entry of tables.
 */
#include "PlayTestSupport.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/FlockMember.h"
#include "game/play/levelBirdPos.h"
#include "kits/waypoints/WaypointPath.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

class LevelBuilderTest : public PlayTest {
protected:
    LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    LevelTemplates templates;

    void BuildShipped(int mode, int level) {
        Sel::SelectedMode = mode;
        Sel::SelectedLevel = level;
        Sel::selectWeapon = 9;
        // Build calls this last, after filling every table from Level(1) and before Awake runs, so
        // the shipped levels replace those made-up entries in time for scene set-up.
        beforeAwake = [this, mode] {
            templates.bird = GameObject::CreateTemplate("Duck");
            templates.deer = {GameObject::CreateTemplate("DeerA"), GameObject::CreateTemplate("DeerB")};
            // Holds the whole mode, not just the chosen level, so that SelectedLevel keeps its
            // meaning as an index.
            std::vector<LevelData> table;
            for (size_t i = 0; i < tables.levels(mode).size(); ++i)
                table.push_back(LevelBuilder::Build(tables.levels(mode)[i], "Level" + std::to_string(i), templates));
            (mode == 1 ? gm->huntingLevelsData : mode == 2 ? gm->ThirdModeLevel : gm->DeerModeLevel) = table;
        };
        BuildAndStart(Level(1));
    }
};

TEST_F(LevelBuilderTest, ADuckLevelFromDataFliesItsFlocksAndRegistersItsSpots) {
    BuildShipped(1, 2);
    const LevelRecord& record = tables.levels(1)[2];
    gm->Init_Mode();
    // Allows 0.05 s per letter for the typewriter plus half a second: 20 letters get 1.5 s.
    Seconds(0.05f * static_cast<float>(record.objective.size()) + 0.5f);
    EXPECT_EQ(gm->CurrentLevel.Target, record.target);
    EXPECT_EQ(Objective(), record.objective);
    ASSERT_TRUE(gm->DuckFlockController);
    ASSERT_TRUE(gm->_landingSpotController);
    int birds = 0;
    for (auto* f : gm->DuckFlockController->gameObject()->GetComponentsInChildren<FlockController>())
        birds += f->memberCount();
    EXPECT_EQ(birds, record.birds.flocks[0].count + record.birds.flocks[1].count);
    EXPECT_EQ(gm->Player->transform().position(), record.player.position);
    gm->LandAll();
    Seconds(8);
    EXPECT_GT(gm->_landingSpotController->landedCount(), 0);
}

TEST_F(LevelBuilderTest, ADeerLevelFromDataSpawnsADeerPerStart) {
    BuildShipped(3, 1);
    gm->DeerHuntingLevelinit();
    Runtime::Frames(2);
    auto* script = gm->CurrentLevel.LevelObject->GetComponent<DeerHuntingLevelScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->enemiesList.size(), tables.levels(3)[1].deer.starts.size());
    // In a deer level the player stands at the deer block's own position, not the record's general
    // one.
    EXPECT_EQ(gm->Player->transform().position(), tables.levels(3)[1].deer.player.position);
}

TEST_F(LevelBuilderTest, ABottleLevelFromDataLaysOutItsPaths) {
    BuildShipped(1, 1);
    const LevelRecord& record = tables.levels(1)[1];
    ASSERT_TRUE(record.hasBottles);
    std::vector<WaypointPath*> paths = gm->CurrentLevel.LevelObject->GetComponentsInChildren<WaypointPath>(true);
    ASSERT_EQ(paths.size(), record.bottles.paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        ASSERT_EQ(paths[i]->count(), static_cast<int>(record.bottles.paths[i].size()));
        // Comparing world points shows that the level's parents add no offset to the positions in
        // the file.
        EXPECT_EQ(paths[i]->WorldPoint(paths[i]->count() - 1), record.bottles.paths[i].back());
    }
    EXPECT_EQ(gm->CurrentLevel.LevelObject->GetComponent<levelBirdPos>(), nullptr);
}

}  // namespace
}  // namespace rw::test
