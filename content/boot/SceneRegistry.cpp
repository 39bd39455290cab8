#include "content/boot/SceneRegistry.h"

#include "content/env/EnvironmentScenes.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/menu/MenuScene.h"

namespace rw {

void RegisterScenes() {
    // The environments first: the gameplay scene reads their water for its failure zones.
    EnvironmentScenes::Register();
    GamePlayScene::Register();
    MenuScene::Register();
}

}  // namespace rw
