#pragma once
// The language the system asks for, for a first start that has no stored choice yet: the locale
// variables as POSIX ranks them (LC_ALL, then LC_MESSAGES, then LANG; the first one set and not
// empty decides). "de_DE.UTF-8", "de_AT" and "de" all name German; "C" and "POSIX" name no language.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rw {

class SystemLanguage {
public:
    SystemLanguage() = delete;

    // Reads an environment variable; null when unset.
    using Environment = std::function<const char*(const char* name)>;

    // The index into `codes` (two-letter codes, as in data/languages.json) of the language the
    // environment asks for, or nullopt when it asks for none of them.
    static std::optional<int> Pick(const std::vector<std::string>& codes, const Environment& env);
    // The same with the process's environment.
    static std::optional<int> Pick(const std::vector<std::string>& codes);
    // The language part of a locale name: "pt_BR.UTF-8@euro" gives "pt"; "C" and "POSIX" give "".
    static std::string LanguageOf(const std::string& locale);
};

}  // namespace rw
