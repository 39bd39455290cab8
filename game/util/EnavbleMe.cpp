/*
 * Switches the target on from Awake and skips an unset handle.
 */
#include "game/util/EnavbleMe.h"

namespace rw {

void EnavbleMe::Awake() {
    if (Object) Object->SetActive(true);
}

}  // namespace rw
