#pragma once
// Gives the scene's cut-scenes their voices: a CutSceneVoice beside the CutScene_Manager holding
// every line of the built cut-scenes, and its voice source under the conversation box (so the
// voice falls silent when the box is switched off).
#include "content/story/CutSceneBuilder.h"
#include "game/play/CutSceneVoice.h"

namespace rw {

class CutSceneVoiceBuilder {
public:
    // Call inside the scene builder, after CutSceneBuilder::Build. Null when nothing was built.
    static CutSceneVoice* Build(const CutSceneObjects& cutScenes);
};

}  // namespace rw
