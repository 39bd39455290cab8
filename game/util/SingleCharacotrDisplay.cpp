#include "game/util/SingleCharacotrDisplay.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"

namespace rw {
namespace {

// 0.05f is a hair more than three 1/60 s frames; without slack every pause would take a fourth.
constexpr double kClockTolerance = 1e-6;

// One step per UTF-16 code unit: what to append at that step (nothing for a pair's first half).
std::vector<std::string> typingSteps(const std::string& line) {
    std::vector<std::string> steps;
    // A bad byte types as U+FFFD, so a bad line still types.
    for (size_t i = 0; i < line.size();) {
        const char32_t cp = Utf8::Next(line, i);
        std::string piece;
        Utf8::Append(piece, cp);
        if (cp >= 0x10000) steps.emplace_back();
        steps.push_back(std::move(piece));
    }
    return steps;
}

}  // namespace

void SingleCharacotrDisplay::StartText(const std::string& line, AudioClipPtr clip, bool isPlayer) {
    StopAllRoutines();
    IsTextComplete = false;
    gameObject()->SetActive(true);
    Clip_Text = std::move(clip);
    text = line;
    if (IconImage) IconImage->sprite = isPlayer ? PlayerIcon : fatherIcon;
    if (textComponent) textComponent->text.clear();
    StartRoutine(BuildText());
}

void SingleCharacotrDisplay::StartObjectieText(const std::string& line) {
    StopAllRoutines();
    text = line;
    if (textComponent) textComponent->text.clear();
    StartRoutine(BuildText());
}

void SingleCharacotrDisplay::TranslateLine() {
    steps_ = typingSteps(Text::Translate(text));
    generation_ = Text::TranslationGeneration();
}

void SingleCharacotrDisplay::ShowSteps() {
    if (!textComponent) return;
    textComponent->localize = false;  // it holds the translation already
    std::string shown;
    for (size_t i = 0; i < shown_ && i < steps_.size(); ++i) shown += steps_[i];
    textComponent->text = std::move(shown);
}

Routine SingleCharacotrDisplay::BuildText() {
    if (Clip_Text && AudioSource) AudioSource->PlayOneShot(Clip_Text);
    // Pauses are counted from the line's start, not from the frame that showed the last character,
    // so frame rounding does not pile up: character i shows i x timeLapse after the start.
    const double start = Time::timeAsDouble();
    shown_ = 0;
    TranslateLine();
    ShowSteps();
    while (shown_ < steps_.size()) {
        if (textComponent) textComponent->text += steps_[shown_];
        ++shown_;
        if (TypeSound && AudioSource) AudioSource->PlayOneShot(TypeSound);
        if (shown_ == steps_.size()) {
            if (ObjectToACtive) ObjectToACtive->SetActive(true);
            Schedule("TextCompleted", kCompletionDelay, [this] { TextCompleted(); });
        }
        const double due = start + static_cast<double>(shown_) * timeLapse;
        co_await WaitUntil([due] { return Time::timeAsDouble() + kClockTolerance >= due; });
    }
}

void SingleCharacotrDisplay::LateUpdate() {
    if (generation_ == 0 || generation_ == Text::TranslationGeneration()) return;
    const bool typing = shown_ < steps_.size();
    TranslateLine();
    // A line still typing keeps at least one step to go, so its completion still comes due.
    shown_ = typing ? std::min(shown_, steps_.empty() ? 0 : steps_.size() - 1) : steps_.size();
    ShowSteps();
}

void SingleCharacotrDisplay::RemapReferences(const CloneMap& map) {
    textComponent = map.Remap(textComponent);
    IconImage = map.Remap(IconImage);
    ObjectToACtive = map.Remap(ObjectToACtive);
    AudioSource = map.Remap(AudioSource);
}

}  // namespace rw
