/*
 * Checks that a Plural-Forms rule, written as a C-like expression in n, is parsed and then gives
 * the index of the form for a count. Parse either returns a rule or returns nothing and sets a
 * reason, and both outcomes are compared with tables. A rule built without parsing has two forms
 * and treats 1 as the singular.
 */
#include <gtest/gtest.h>

#include <string>

#include "kits/localization/PluralRule.h"

namespace rw::loc {
namespace {

TEST(PluralRule, TheShippedLanguagesRulesPickTheirForms) {
    // The teens are the hard part of the three-form rules. For 13, n%10 is 3 but n%100 is 13,
    // neither below 10 nor at least 20, so the result is 2. For 104, n%100 is 4, so it is 1; for
    // 112 it is 12, so it is 2 again.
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
    for (const Case& c : cases) {
        std::string error;
        auto rule = PluralRule::Parse(c.rule, &error);
        // The rule is dereferenced on the next line, so a failed parse has to end the test here.
        ASSERT_TRUE(rule) << c.rule << ": " << error;
        EXPECT_EQ(rule->Index(c.n), c.form) << c.rule << " n=" << c.n;
    }
    EXPECT_EQ(PluralRule().forms(), 2);
    EXPECT_EQ(PluralRule().Index(1), 0);
    EXPECT_EQ(PluralRule().Index(2), 1);
}

TEST(PluralRule, BadRulesAreRefusedWithAReason) {
    // The rows go from the outer shape inwards: a missing nplurals, a count that is no number, a
    // count of zero, and then expressions with an unclosed bracket, half a conditional or a name
    // other than n.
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
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a reason left by one case can't satisfy the next.
        std::string error;
        EXPECT_FALSE(PluralRule::Parse(c.rule, &error)) << c.rule;
        EXPECT_EQ(error, c.error) << c.rule;
    }
}

}  // namespace
}  // namespace rw::loc
