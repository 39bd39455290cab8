#include "game/economy/Currencies.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/progress/Balance.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredValue.h"

namespace rw {

std::string_view Currencies::Key(Currency c) {
    switch (c) {
        case Currency::Coins: return PrefKey::TotalCoins;
        case Currency::Diamonds: return PrefKey::TotalDiamonds;
        case Currency::VC: return PrefKey::TotalVC;
    }
    // A value outside the enum falls back to the coins key.
    return PrefKey::TotalCoins;
}

// Any whole number is a balance (a test or a hand-edited file may hold a negative one); a row of
// another kind is damage, repaired to 0 with one log line instead of showing 0 and staying broken.
int Currencies::Balance(Currency c) {
    return StoredValue::Int(Key(c), 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Currencies::SeedStartingBalances(int coins, int diamonds, int vc) {
    for (auto [c, amount] : {std::pair{Currency::Coins, coins}, {Currency::Diamonds, diamonds}, {Currency::VC, vc}})
        if (!Prefs::HasKey(Key(c))) Prefs::SetInt(Key(c), amount);
}

void Currencies::Add(Currency c, int amount) { AddToBalance(Key(c), amount); }

bool Currencies::Spend(Currency c, int price) {
    const int balance = Balance(c);
    // A negative price is refused because subtracting it would raise the balance.
    if (price < 0 || balance < price) return false;
    Prefs::SetInt(Key(c), balance - price);
    return true;
}

void Currencies::WatchVideoCounter() {
    const int n = Prefs::GetInt(PrefKey::WatchVideoCounter, 0);
    // A stored 4 becomes 5; from 5 on nothing is written.
    if (n <= 4) Prefs::SetInt(PrefKey::WatchVideoCounter, n + 1);
}

std::string Currencies::ShortBalance(int amount) {
    if (amount < 0) return "0";
    if (amount < 100'000) return std::to_string(amount);
    struct Unit {
        int64_t size;
        const char* mark;
    };
    static constexpr Unit kUnits[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
    for (const Unit& u : kUnits) {
        if (amount < u.size) continue;
        const int64_t whole = amount / u.size;
        // Three figures in all: the fraction takes what the whole part leaves.
        const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
        int64_t scale = 1;
        for (int d = 0; d < decimals; ++d) scale *= 10;
        const int64_t fraction = amount % u.size * scale / u.size;
        std::string out = std::to_string(whole);
        if (decimals > 0) {
            std::string f = std::to_string(fraction);
            out += "." + std::string(static_cast<size_t>(decimals) - f.size(), '0') + f;
        }
        return out + u.mark;
    }
    return std::to_string(amount);
}

}  // namespace rw
