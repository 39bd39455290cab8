/*
 * Chooses the plural form for a count from a gettext rule such as "nplurals=2; plural=n != 1;".
 * Parse splits out the two fields, turns the expression into tokens and runs the evaluator once to
 * check the syntax. Index runs the same tokens again with the real count. The evaluator reads
 * every operand and both branches of a '?' whatever their values, so the path through the tokens
 * does not depend on n and one trial run checks the syntax for all counts.
 */
#include "kits/localization/PluralRule.h"

#include <cctype>
#include <string>
#include <utility>

namespace rw::loc {
namespace {

using Value = unsigned long;

// Recursive descent over the tokens, evaluating as it goes; `ok` turns false on a syntax error.
class Evaluator {
public:
    // A light view of a rule token: op points at the text held by the rule's own token, which must
    // outlive the evaluator.
    struct Tok {
        int kind;  // 0 number, 1 n, 2 operator, 3 end
        Value value;
        const std::string* op;
    };
    Evaluator(std::vector<Tok> t, Value n) : t_(std::move(t)), n_(n) {}

    Value Run() {
        Value v = Ternary();
        // Tokens left over are an error too: in "n 1" the expression ends after n and the 1
        // remains.
        if (t_[i_].kind != 3) ok = false;
        return v;
    }
    // Once false it stays false; the value returned by Run then means nothing.
    bool ok = true;
    bool tooDeep = false;

private:
    bool Is(const char* op) const { return t_[i_].kind == 2 && *t_[i_].op == op; }
    // Steps forward only on a match. The end token matches no operator, so i_ never moves past it.
    bool Take(const char* op) {
        if (!Is(op)) return false;
        ++i_;
        return true;
    }
    // Each nested group, '!' and '?' goes one level down; past kMaxNesting the rule is refused, so
    // that the recursion stays a few frames deep.
    struct Down {
        // The destructor gives the level back, so only nesting adds up: "(n)+(n)" reaches level 2,
        // counting the outermost Ternary as level 1, and "((n))" reaches 3.
        Evaluator& e;
        explicit Down(Evaluator& ev) : e(ev) {
            if (++e.depth_ > PluralRule::kMaxNesting) e.ok = false, e.tooDeep = true;
        }
        ~Down() { --e.depth_; }
    };
    // Lowest precedence, and right-associative through the call for the last branch: "n==1 ? 0 :
    // n==2 ? 1 : 2" groups as "n==1 ? 0 : (n==2 ? 1 : 2)". Both branches are evaluated, since that
    // is also what moves past their tokens.
    Value Ternary() {
        Down down(*this);
        if (!ok) return 0;
        Value c = Or();
        if (!Take("?")) return c;
        Value a = Ternary();
        if (!Take(":")) ok = false;
        Value b = Ternary();
        return c ? a : b;
    }
    // And() stands left of v on purpose. Written as "v || And()", C++ would skip the call when v
    // is true, leaving the right operand's tokens unread and the syntax check failing.
    Value Or() {
        Value v = And();
        while (Take("||")) v = (And() || v) ? 1 : 0;
        return v;
    }
    // The operand call comes first for the same reason as in Or: a false v must not stop its
    // tokens from being read.
    Value And() {
        Value v = Equality();
        while (Take("&&")) v = (Equality() && v) ? 1 : 0;
        return v;
    }
    Value Equality() {
        Value v = Relation();
        for (;;) {
            if (Take("==")) v = v == Relation();
            else if (Take("!="))
                v = v != Relation();
            else
                return v;
        }
    }
    // Comparisons give 1 or 0 and chain from left to right as in C: "3 > 2 > 1" becomes "1 > 1",
    // which is 0.
    Value Relation() {
        Value v = Sum();
        for (;;) {
            if (Take("<=")) v = v <= Sum();
            else if (Take(">="))
                v = v >= Sum();
            else if (Take("<"))
                v = v < Sum();
            else if (Take(">"))
                v = v > Sum();
            else
                return v;
        }
    }
    // The arithmetic is unsigned, so "n - 1" with n = 0 wraps to the largest value; as a final
    // result Index turns that into form 0.
    Value Sum() {
        Value v = Product();
        for (;;) {
            if (Take("+")) v += Product();
            else if (Take("-"))
                v -= Product();
            else
                return v;
        }
    }
    Value Product() {
        Value v = Unary();
        for (;;) {
            if (Take("*")) {
                v *= Unary();
            } else if (Is("/") || Is("%")) {
                // The operator has to be noted before the step forward, because Is looks at the
                // current token.
                const bool modulo = Is("%");
                ++i_;
                Value d = Unary();
                v = d == 0 ? 0 : modulo ? v % d : v / d;  // no count divides by zero in a real rule
            } else {
                return v;
            }
        }
    }
    Value Unary() {
        if (Take("!")) {
            Down down(*this);
            // Returning before the next call is what ends the recursion on a long run of '!'.
            if (!ok) return 0;
            return Unary() ? 0 : 1;
        }
        return Primary();
    }
    Value Primary() {
        const Tok& t = t_[i_];
        if (t.kind == 0 || t.kind == 1) {
            ++i_;
            return t.kind == 0 ? t.value : n_;
        }
        // A group starts again at the lowest precedence, and the Ternary call counts its nesting
        // level.
        if (Take("(")) {
            Value v = Ternary();
            if (!Take(")")) ok = false;
            return v;
        }
        ok = false;
        return 0;
    }

    std::vector<Tok> t_;
    Value n_;
    size_t i_ = 0;
    int depth_ = 0;
};

// The kind numbers follow the order of Token's enumerators, so the two must change together. The
// result points into `tokens`, so it must not be given a temporary or a vector that changes during
// the run.
std::vector<Evaluator::Tok> View(const auto& tokens) {
    std::vector<Evaluator::Tok> out;
    for (const auto& t : tokens) out.push_back({static_cast<int>(t.kind), t.value, &t.op});
    return out;
}

// The casts matter: isspace is undefined for negative values, which a plain char may hold for
// non-ASCII bytes.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The value of "key=" in "nplurals=3; plural=...;", without the ';'.
std::optional<std::string_view> Field(std::string_view s, std::string_view key) {
    // A match preceded by a letter is the tail of another word. Searching "nplurals=3; plural=n;"
    // for "plural" first hits inside "nplurals", skips it and goes on to the real field.
    size_t at = s.find(key);
    while (at != std::string_view::npos && at > 0 && std::isalpha(static_cast<unsigned char>(s[at - 1])))
        at = s.find(key, at + 1);
    if (at == std::string_view::npos) return std::nullopt;
    size_t eq = s.find('=', at + key.size());
    if (eq == std::string_view::npos || !Trim(s.substr(at + key.size(), eq - at - key.size())).empty())
        return std::nullopt;
    // The last ';' may be missing; the value then runs to the end of the text.
    size_t end = s.find(';', eq);
    return Trim(s.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1));
}

}  // namespace

// The same tokens Parse would make from this expression: a count of 1 gives 0 and any other count
// gives 1.
PluralRule::PluralRule() {
    // n != 1
    tokens_ = {{Token::N, 0, ""}, {Token::Op, 0, "!="}, {Token::Number, 1, ""}, {Token::End, 0, ""}};
}

std::optional<PluralRule> PluralRule::Parse(std::string_view value, std::string* error) {
    auto fail = [error](const std::string& what) -> std::optional<PluralRule> {
        if (error) *error = what;
        return std::nullopt;
    };
    std::optional<std::string_view> count = Field(value, "nplurals"), expr = Field(value, "plural");
    if (!count || !expr) return fail("expected \"nplurals=N; plural=EXPRESSION;\"");
    if (expr->size() > kMaxExpression)
        return fail("the plural expression is longer than " + std::to_string(kMaxExpression) + " characters");
    PluralRule r;
    r.forms_ = 0;
    for (char c : *count) {
        // Testing before the multiplication keeps forms_ from overflowing on long digit strings.
        // The last digit can still take it past 100, as in "101", which the check after the loop
        // catches. An empty count leaves 0 and fails the minimum.
        if (!std::isdigit(static_cast<unsigned char>(c)) || r.forms_ > 100)
            return fail("nplurals is not a small whole number");
        r.forms_ = r.forms_ * 10 + (c - '0');
    }
    if (r.forms_ > 100) return fail("nplurals is not a small whole number");
    if (r.forms_ < 1) return fail("nplurals must be at least 1");
    // Drops the default rule's tokens, which the constructor has put in.
    r.tokens_.clear();
    // The first match wins, so two-character operators must come before their one-character
    // beginnings; otherwise "<=" would be read as "<" and then fail on "=".
    static const char* kOps[] = {"||", "&&", "==", "!=", "<=", ">=", "<", ">", "+",
                                 "-",  "*",  "/",  "%",  "!",  "?",  ":", "(", ")"};
    for (size_t i = 0; i < expr->size();) {
        const char c = (*expr)[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            Value v = 0;
            while (i < expr->size() && std::isdigit(static_cast<unsigned char>((*expr)[i])))
                v = v * 10 + ((*expr)[i++] - '0');
            r.tokens_.push_back({Token::Number, v, ""});
        } else if (c == 'n') {
            r.tokens_.push_back({Token::N, 0, ""});
            ++i;
        } else {
            const char* found = nullptr;
            for (const char* op : kOps)
                if (expr->substr(i).starts_with(op)) {
                    found = op;
                    break;
                }
            if (!found) return fail(std::string("unexpected '") + c + "' in the plural expression");
            r.tokens_.push_back({Token::Op, 0, found});
            i += std::string_view(found).size();
        }
    }
    r.tokens_.push_back({Token::End, 0, ""});
    Evaluator check(View(r.tokens_), 1);
    check.Run();
    // Tested first because excessive depth clears ok as well, and the general message would hide
    // the cause.
    if (check.tooDeep) return fail("the plural expression nests deeper than " + std::to_string(kMaxNesting));
    if (!check.ok) return fail("the plural expression does not parse");
    return r;
}

int PluralRule::Index(unsigned long n) const {
    Evaluator e(View(tokens_), n);
    Value v = e.Run();
    // A result outside the declared forms falls back to form 0: with three forms, 2 is kept and 3
    // becomes 0.
    return e.ok && v < static_cast<Value>(forms_) ? static_cast<int>(v) : 0;
}

}  // namespace rw::loc
