#include "content/boot/SceneRegistry.h"

#include "content/env/ArtStudio.h"
#include "content/env/EnvironmentScenes.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/landscape/MenuLandscapeScene.h"
#include "content/menu/MenuScene.h"
#include "content/splash/SplashScene.h"

namespace rw {

void RegisterScenes() {
    // The environments first: the gameplay scene reads their water for its failure zones.
    EnvironmentScenes::Register();
    ArtStudio::Register();
    GamePlayScene::Register();
    SplashScene::Register();
    MenuScene::Register();
    MenuLandscapeScene::Register();
}

}  // namespace rw
