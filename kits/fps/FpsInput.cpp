/*
 * Looks up a number key's flag by its digit, so the array must list key 0 first.
 */
#include "kits/fps/FpsInput.h"

#include <cassert>

namespace rw {

bool FpsInput::selectWeapPress(int n) const {
    assert(n >= 0 && n <= 9 && "number keys are 0-9");
    const bool keys[10] = {selectWeap0Press, selectWeap1Press, selectWeap2Press, selectWeap3Press, selectWeap4Press,
                           selectWeap5Press, selectWeap6Press, selectWeap7Press, selectWeap8Press, selectWeap9Press};
    return keys[n];
}

}  // namespace rw
