#pragma once
// Legacy clips played by name, one at a time, in game time. A clip set to play once ends at its
// length (isPlaying turns false; the figure holds the last pose of clipName() at time length); a
// looping clip plays until another is played or Stop. Advances in the Animation phase while active
// and enabled; switching the object off holds the clip where it is. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace rw {

class Animation : public Component {
    RW_COMPONENT(Animation)
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;

    std::vector<AnimationClip> clips;  // names unique

    // Starts the named clip from its beginning; a clip that is already playing goes on undisturbed.
    // Returns false, logs a warning and changes nothing when no clip has that name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
    // The clip played last (empty before any), and seconds into it.
    const std::string& clipName() const { return current_; }
    float time() const { return time_; }
    const AnimationClip* GetClip(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;
    // The Animation phase calls this.
    void Step(float deltaSeconds);

private:
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace rw
