#pragma once
// A typewriter text box: writes a line into `textComponent` one character at a time, `timeLapse`
// seconds of game time apart, with an optional typing sound per character and an optional voice clip
// at the start. 3 seconds after the last character of a dialogue line `IsTextComplete` turns true.
//   StartText(line, clip, isPlayer)  a dialogue line: shows the box, sets the speaker icon, clears
//                                    the flag, then types (with the voice clip)
//   StartObjectieText(line)          the objective bar: types, leaving box, icon, clip and flag alone
// Either stops a line still typing and clears the label first; a completion already scheduled by an
// earlier line still comes due. Characters are UTF-16 code units, one per pause; the two halves of a
// surrogate pair take a pause each and the character shows with its second half, so the label always
// holds valid UTF-8. Switching the box off stops the typing. Main thread only.
// A line is translated whole before it is typed (a prefix would find no translation), and the label
// then shows what is typed as it is. A language change re-translates the line on the spot: a typed
// line shows whole in the new language, one still typing goes on from the same character.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class SingleCharacotrDisplay : public Component {
    RW_COMPONENT(SingleCharacotrDisplay)
public:
    static constexpr float kCompletionDelay = 3;  // seconds of game time after the last character

    Handle<Text> textComponent;
    float timeLapse = 0.05f;  // seconds of game time after each character
    Handle<Image> IconImage;
    std::string fatherIcon;  // sprite names
    std::string PlayerIcon;
    Handle<GameObject> ObjectToACtive;  // optional: switched on with the last character
    AudioClipPtr TypeSound;             // optional: one play per character
    Handle<rw::AudioSource> AudioSource;
    bool IsTextComplete = false;

    void StartText(const std::string& line, AudioClipPtr clip, bool isPlayer);
    void StartObjectieText(const std::string& line);
    Routine BuildText();
    void TextCompleted() { IsTextComplete = true; }
    void LateUpdate() override;

    void RemapReferences(const CloneMap& map) override;

private:
    void TranslateLine();
    void ShowSteps();

    std::string text;  // the source line
    AudioClipPtr Clip_Text;
    std::vector<std::string> steps_;  // what each pause appends, of the translated line
    size_t shown_ = 0;                // steps on the label
    uint64_t generation_ = 0;         // translations the steps were made with
};

}  // namespace rw
