#include "engine/ui/Text.h"

namespace rw {
namespace {
struct Hook {
    Text::Translator translator;
    uint64_t generation = 1;  // labels start at 0, so the first read fills their cache
};
Hook& hook() {
    static Hook h;
    return h;
}
}  // namespace

void Text::SetTranslator(Translator translator) {
    hook().translator = std::move(translator);
    TranslationsChanged();
}

std::string Text::Translate(const std::string& source) {
    const Hook& h = hook();
    return h.translator ? h.translator(source) : source;
}

void Text::TranslationsChanged() { ++hook().generation; }

uint64_t Text::TranslationGeneration() { return hook().generation; }

const std::string& Text::Displayed() const {
    if (!localize) return text;
    // Labels are drawn every frame; a lookup happens only when the text or the language changed.
    const uint64_t generation = hook().generation;
    if (shownGeneration_ != generation || shownSource_ != text) {
        shown_ = Translate(text);
        shownSource_ = text;
        shownGeneration_ = generation;
    }
    return shown_;
}

}  // namespace rw
