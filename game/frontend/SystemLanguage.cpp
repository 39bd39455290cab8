/*
 * Picks a starting language from the locale variables. Pick finds the deciding variable,
 * LanguageOf cuts it down to a lower-case language part, and the match's position in the caller's
 * list is returned.
 */
#include "game/frontend/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace rw {

std::string SystemLanguage::LanguageOf(const std::string& locale) {
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // tolower is undefined for negative values, which a plain char may hold, hence the cast.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lang == "c" || lang == "posix" ? "" : lang;
}

std::optional<int> SystemLanguage::Pick(const std::vector<std::string>& codes, const Environment& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(name);
        if (!value || !*value) continue;
        // The first variable set decides, even when it names a language the game does not speak.
        const std::string lang = LanguageOf(value);
        // "C" gives an empty language, so LC_ALL=C ends in nullopt even with LANG=de_DE.
        for (size_t i = 0; i < codes.size(); ++i)
            if (!lang.empty() && codes[i] == lang) return static_cast<int>(i);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> SystemLanguage::Pick(const std::vector<std::string>& codes) {
    return Pick(codes, [](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

}  // namespace rw
