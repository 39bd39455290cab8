#pragma once
// The selection frames of the language buttons: exactly one is shown.
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class LanguageBtnsHighlighter : public Component {
    RW_COMPONENT(LanguageBtnsHighlighter)

public:
    std::vector<Handle<GameObject>> highlighters;

    void SelectHighlighter(const Handle<GameObject>& frame);
};

}  // namespace rw
