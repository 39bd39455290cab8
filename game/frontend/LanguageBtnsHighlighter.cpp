/*
 * Hides every listed frame, then shows the given one; an empty handle leaves none shown.
 */
#include "game/frontend/LanguageBtnsHighlighter.h"

namespace rw {

void LanguageBtnsHighlighter::SelectHighlighter(const Handle<GameObject>& frame) {
    for (const Handle<GameObject>& h : highlighters)
        if (h) h->SetActive(false);
    if (frame) frame->SetActive(true);
}

}  // namespace rw
