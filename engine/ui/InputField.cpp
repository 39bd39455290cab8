#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace rw {

namespace {
Handle<InputField> gFocused;

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t sequenceLength(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static const uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}
}  // namespace

std::string InputField::Sanitize(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

size_t InputField::CharacterCount(std::string_view s) {
    size_t count = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

void InputField::set(std::string_view t, bool notify) {
    std::string clean = Sanitize(t);
    if (characterLimit > 0 && CharacterCount(clean) > static_cast<size_t>(characterLimit)) {
        size_t kept = 0, i = 0;
        for (; i < clean.size(); ++i)
            if ((static_cast<unsigned char>(clean[i]) & 0xC0) != 0x80 && kept++ == static_cast<size_t>(characterLimit))
                break;
        clean.resize(i);
    }
    if (clean == text_) return;
    text_ = std::move(clean);
    showText(isFocused());
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::showText(bool caret) {
    if (Text* label = textComponent.get()) {
        label->text = caret ? text_ + kCaret : text_;
        label->localize = false;  // what the player typed shows as typed
    }
}

void InputField::Update() {
    if (!isFocused()) return;
    const bool on = static_cast<int>(Time::unscaledTime() / kCaretBlinkSeconds) % 2 == 0;
    showText(on);
}

void InputField::SetText(std::string_view t) { set(t, true); }
void InputField::SetTextWithoutNotify(std::string_view t) { set(t, false); }

bool InputField::isFocused() const { return gFocused.get() == this; }
InputField* InputField::focused() { return gFocused.get(); }

void InputField::Focus() {
    if (isFocused() || !IsInteractable()) return;
    EndEditOfFocused();
    gFocused = Handle<InputField>(this);
    replaceOnType_ = !text_.empty();
    showText(true);
}

void InputField::EndEditOfFocused() {
    if (InputField* f = gFocused.get()) f->endEdit();
}

void InputField::endEdit() {
    if (!isFocused()) return;
    gFocused.reset();
    replaceOnType_ = false;
    showText(false);
    onEndEdit.Invoke(text_);
}

void InputField::Insert(std::string_view utf8) {
    if (!isFocused()) return;
    const bool replace = replaceOnType_ && !Sanitize(utf8).empty();
    if (replace) replaceOnType_ = false;
    set(replace ? std::string(utf8) : text_ + std::string(utf8), true);
}

void InputField::Backspace() {
    if (!isFocused() || text_.empty()) return;
    if (replaceOnType_) {
        replaceOnType_ = false;
        set("", true);
        return;
    }
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    set(std::string_view(text_).substr(0, i), true);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    endEdit();
}

void InputField::RemapReferences(const CloneMap& map) { textComponent = map.Remap(textComponent); }

}  // namespace rw
