/*
 * Checks how a language is picked from the environment without touching the real one. Each case is
 * a small map of locale variables; a lookup over that map goes to the picker, and the answer is
 * compared with a position in a fixed code list, or with no answer at all.
 */
#include "game/frontend/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rw {
namespace {

// The expected numbers are positions in this list, so reordering it breaks the cases: "pt" sits at
// 5, "ru" at 7.
const std::vector<std::string> kCodes = {"en", "de", "fr", "es", "it", "pt", "pl", "ru"};

// The locale variables as a case sets them; the rest are unset.
std::optional<int> PickWith(const std::map<std::string, std::string>& vars) {
    return SystemLanguage::Pick(kCodes, [&vars](const char* name) -> const char* {
        auto it = vars.find(name);
        // Null means unset, which differs from a variable set to "", as in the LC_ALL case.
        return it == vars.end() ? nullptr : it->second.c_str();
    });
}

TEST(SystemLanguageTest, TheFirstLocaleVariableSetNamesTheLanguage) {
    struct Case {
        std::map<std::string, std::string> vars;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, 1},
        {{{"LANG", "pt_BR.UTF-8@euro"}}, 5},
        {{{"LANG", "RU"}}, 7},
        {{{"LANG", "de"}}, 1},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, 2},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "pl_PL"}, {"LANG", "es_ES"}}, 6},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE"}}, std::nullopt},  // the first set decides
        {{{"LANG", "C.UTF-8"}}, std::nullopt},
        {{{"LANG", "POSIX"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& [k, v] : c.vars) trace += k + "=" + v + " ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(PickWith(c.vars), c.expected);
    }
}

}  // namespace
}  // namespace rw
