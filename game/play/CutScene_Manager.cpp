/*
 * Publishes the scene's manager as Instance and withdraws it on destruction, unless another has
 * replaced it.
 */
#include "game/play/CutScene_Manager.h"

namespace rw {

void CutScene_Manager::Awake() { Instance = this; }

void CutScene_Manager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

}  // namespace rw
