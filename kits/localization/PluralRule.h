#pragma once
// A catalogue's plural rule, from its header's "Plural-Forms: nplurals=N; plural=EXPR;": which of
// the N translated forms a count takes. EXPR is gettext's C expression in n (?:, ||, &&, ==, !=,
// <, <=, >, >=, +, -, *, /, %, !, parentheses, whole numbers).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::loc {

class PluralRule {
public:
    // Real rules are under 150 characters and nest 4 deep; these bound a hostile header.
    static constexpr size_t kMaxExpression = 512;
    static constexpr int kMaxNesting = 32;

    // English's rule: two forms, the first for n == 1.
    PluralRule();
    // The rule of a Plural-Forms value; nullopt, with `error` set, when it does not parse.
    static std::optional<PluralRule> Parse(std::string_view value, std::string* error = nullptr);

    int forms() const { return forms_; }
    // The form for count n, 0 .. forms() - 1.
    int Index(unsigned long n) const;

private:
    struct Token {
        enum Kind { Number, N, Op, End } kind;
        unsigned long value = 0;
        std::string op;
    };
    std::vector<Token> tokens_;
    int forms_ = 2;
};

}  // namespace rw::loc
