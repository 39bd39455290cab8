#include "game/util/SingleCharacotrDisplay.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"

namespace rw {
namespace {

// 0.05f is a hair more than three 1/60 s frames; without slack every pause would take a fourth.
constexpr double kClockTolerance = 1e-6;

// Code points of UTF-8 text; a malformed sequence reads as U+FFFD so a bad line still types.
std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (ok && (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

void appendUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One step per UTF-16 code unit: what to append at that step (nothing for a pair's first half).
std::vector<std::string> typingSteps(const std::string& line) {
    std::vector<std::string> steps;
    for (char32_t cp : decodeUtf8(line)) {
        std::string piece;
        appendUtf8(piece, cp);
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
