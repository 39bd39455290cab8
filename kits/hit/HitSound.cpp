#include "kits/hit/HitSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace rw {

GameObject* HitSound::PlayAtPoint(const AudioClipPtr& clip, Vector3 point, float volume) {
    if (!clip) return nullptr;
    GameObject* g = GameObject::Create("HitSound");
    g->transform().SetPosition(point);
    auto* source = g->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->PlaceInWorld(10, 300);
    source->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
    // A whole frame at least, so that a zero-length clip still reaches the mixer once.
    GameObject::Destroy(g, std::max(clip->length(), 0.05f));
    return g;
}

}  // namespace rw
