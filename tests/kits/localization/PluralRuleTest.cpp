/*
 * Checks the reading of gettext Plural-Forms rules and the choice of a form for a count. Parse
 * turns the rule text into an object whose Index gives the form number; when it refuses the text,
 * the result is empty and the reason goes into the caller's string. One test covers rules that
 * must work and the default rule, the other covers rules that must be refused, including ones too
 * long or too deeply nested.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <string>

#include "kits/localization/PluralRule.h"

namespace rw::loc {
namespace {

TEST(PluralRule, TheShippedLanguagesRulesPickTheirForms) {
    struct Case {
        const char* rule;
        unsigned long n;
        int form;
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", 1, 0},
        {"nplurals=2; plural=(n != 1);", 0, 1},
        {"nplurals=2; plural=(n != 1);", 5, 1},
        {"nplurals=2; plural=(n > 1);", 0, 0},  // French: zero is singular
        {"nplurals=2; plural=(n > 1);", 2, 1},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 1, 0},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 3, 1},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 13, 2},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 21, 2},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 22, 1},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 21,
         0},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 11,
         2},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 104,
         1},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 112,
         2},
        {"nplurals=1; plural=0;", 7, 0},
        {"nplurals=2; plural=n == 1 ? 5 : 1;", 1, 0},  // a form past the last reads as the first
    };
    // In the longest rule, 104 gives 104%10 = 4 and 104%100 = 4, so form 1. 112 ends in 2, but
    // 112%100 = 12 lies between 10 and 19, so it falls to form 2.
    for (const Case& c : cases) {
        std::string error;
        auto rule = PluralRule::Parse(c.rule, &error);
        // The ASSERT keeps a refused rule from being dereferenced on the next line.
        ASSERT_TRUE(rule) << c.rule << ": " << error;
        EXPECT_EQ(rule->Index(c.n), c.form) << c.rule << " n=" << c.n;
    }
    // A rule that was never parsed has two forms, with 1 taking the first and 2 the second.
    EXPECT_EQ(PluralRule().forms(), 2);
    EXPECT_EQ(PluralRule().Index(1), 0);
    EXPECT_EQ(PluralRule().Index(2), 1);
}

TEST(PluralRule, BadRulesAreRefusedWithAReason) {
    struct Case {
        const char* rule;
        const char* error;
    } cases[] = {
        {"plural=(n != 1);", "expected \"nplurals=N; plural=EXPRESSION;\""},
        {"nplurals=INTEGER; plural=EXPRESSION;", "nplurals is not a small whole number"},
        {"nplurals=0; plural=0;", "nplurals must be at least 1"},
        {"nplurals=2; plural=(n != 1;", "the plural expression does not parse"},
        {"nplurals=2; plural=n ? 1;", "the plural expression does not parse"},
        {"nplurals=2; plural=x != 1;", "unexpected 'x' in the plural expression"},
        {"nplurals=1000; plural=0;", "nplurals is not a small whole number"},
    };
    // 100001 characters, so the length limit of 512 refuses it before nesting matters.
    const std::string deep = std::string(50000, '(') + "n" + std::string(50000, ')');
    // At 301 characters this is within the length limit, so only the depth limit can stop the run
    // of "!".
    const std::string bang = std::string(300, '!') + "n";
    // Forty conditionals, each in the else branch of the one before: "n==0?0:n==1?1:" and so on,
    // ending in 0. The text is 311 characters long, so again depth is what refuses it: a chain
    // nests even without brackets.
    const std::string ternaries = [] {
        std::string t;
        for (int i = 0; i < 40; ++i) t += "n==" + std::to_string(i) + "?" + std::to_string(i % 2) + ":";
        return t + "0";
    }();
    const std::pair<std::string, std::string> built[] = {
        {"nplurals=2; plural=" + deep + ";", "the plural expression is longer than 512 characters"},
        {"nplurals=2; plural=" + std::string(33, '(') + "n" + std::string(33, ')') + ";",
         "the plural expression nests deeper than 32"},
        {"nplurals=2; plural=" + bang + ";", "the plural expression nests deeper than 32"},
        {"nplurals=2; plural=" + ternaries + ";", "the plural expression nests deeper than 32"},
    };
    // Failure output shows only the first 60 characters, as one of these rules runs to 100000.
    for (const auto& [rule, message] : built) {
        std::string error;
        EXPECT_FALSE(PluralRule::Parse(rule, &error)) << rule.substr(0, 60);
        EXPECT_EQ(error, message) << rule.substr(0, 60);
    }
    // At the bound it still reads.
    EXPECT_TRUE(PluralRule::Parse("nplurals=2; plural=" + std::string(31, '(') + "n" + std::string(31, ')') + ";"));
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PluralRule::Parse(c.rule, &error)) << c.rule;
        EXPECT_EQ(error, c.error) << c.rule;
    }
}

}  // namespace
}  // namespace rw::loc
