#include "content/boot/SceneRegistry.h"

namespace rw {

void RegisterScenes() {
    // Scene builders are added here as content grows: environments, the gameplay scene, the menu.
}

}  // namespace rw
