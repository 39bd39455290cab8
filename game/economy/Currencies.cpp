/*
 * Reads and writes the balances straight in Prefs under the key for each currency, so nothing here
 * is cached and every caller sees the last stored amount.
 */
#include "game/economy/Currencies.h"

#include "engine/prefs/Prefs.h"
#include "game/progress/Balance.h"
#include "game/progress/PrefKey.h"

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

int Currencies::Balance(Currency c) { return Prefs::GetInt(Key(c), 0); }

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

}  // namespace rw
