/*
 * Awake() counts copies in gMade and swaps "Duck" meshes for "DuckHen" on odd counts: 0 stays
 * drake, 1 turns hen.
 */
#include "content/art/Plumage.h"

#include "content/art/FigureArt.h"
#include "engine/core/Runtime.h"
#include "engine/visual/MeshRenderer.h"

namespace rw {

namespace {
unsigned gMade = 0;
const bool resetWithRuntime = Runtime::OnReset([] { gMade = 0; });
}  // namespace

bool Plumage::nextIsHen() { return gMade % 2 == 1; }

void Plumage::Awake() {
    // Must come before the increment, or drakes and hens trade places.
    hen_ = nextIsHen();
    ++gMade;
    if (!hen_) return;
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        if (r->mesh && r->mesh->name == "Duck") r->mesh = FigureArt::Get("DuckHen");
}

}  // namespace rw
