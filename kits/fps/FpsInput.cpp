/*
 * Answers number-key queries by digit and resets the input frame to nothing pressed and no axis
 * movement.
 */
#include "kits/fps/FpsInput.h"

#include <cassert>

namespace rw {

bool FpsInput::selectWeapPress(int n) const {
    // Callers must keep n within 0 to 9, because builds that define NDEBUG drop this check and the
    // index is used directly.
    assert(n >= 0 && n <= 9 && "number keys are 0-9");
    // Key 0 comes first so that the digit is the index: n = 3 reads selectWeap3Press.
    const bool keys[10] = {selectWeap0Press, selectWeap1Press, selectWeap2Press, selectWeap3Press, selectWeap4Press,
                           selectWeap5Press, selectWeap6Press, selectWeap7Press, selectWeap8Press, selectWeap9Press};
    return keys[n];
}

void FpsInput::ReleaseAll() {
    // Holds pointers so the loop writes to the fields themselves. The order does not matter, but a
    // flag left out keeps its value through a release, so new flags belong here too.
    bool* const flags[] = {
        &fireHold,         &firePress,         &reloadPress,        &fireModePress,     &jumpHold,
        &jumpPress,        &crouchHold,        &proneHold,          &sprintHold,        &zoomHold,
        &zoomPress,        &leanLeftHold,      &leanRightHold,      &useHold,           &usePress,
        &usePressUp,       &toggleCameraHold,  &toggleCameraDown,   &deadzonePress,     &meleePress,
        &flashlightPress,  &holsterPress,      &dropPress,          &bulletTimePress,   &helpPress,
        &menuPress,        &pausePress,        &moveHold,           &movePress,         &throwHold,
        &selectNextPress,  &selectPrevPress,   &selectGrenPress,    &selectWeap1Press,  &selectWeap2Press,
        &selectWeap3Press, &selectWeap4Press,  &selectWeap5Press,   &selectWeap6Press,  &selectWeap7Press,
        &selectWeap8Press, &selectWeap9Press,  &selectWeap0Press,   &leftHold,          &rightHold,
        &forwardHold,      &backHold,          &xboxDpadLeftHold,   &xboxDpadRightHold, &xboxDpadUpHold,
        &xboxDpadDownHold, &xboxDpadLeftPress, &xboxDpadRightPress, &xboxDpadUpPress,   &xboxDpadDownPress};
    for (bool* f : flags) *f = false;
    for (float* a : {&mouseWheel, &moveXButton, &moveYButton, &moveX, &moveY, &lookX, &lookY}) *a = 0;
}

}  // namespace rw
