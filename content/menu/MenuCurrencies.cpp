// The three balances in the header and the panels of the rewarded top-ups: the offers, the
// confirmations and the no-video notice.
#include <string>

#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/economy/RewardedGrant.h"

namespace rw {
namespace {

using W = MenuWidgets;
using Sel = MainMenuController;

constexpr Vector2 kCentre{0.5f, 0.5f};
// Sets both the size of a balance's pill and, with the gap, the step of 248 from one pill to the
// next.
constexpr Vector2 kItemSize{236, 76};
constexpr float kItemGap = 12;

// A button that closes `panel` (a field of the controller) once it is built.
void CloseButton(const MenuBuild& b, GameObject* card, Handle<GameObject> Sel::*panel, const std::string& panelName,
                 const std::string& caption, Vector2 at) {
    // Copied out of `b`, so the click action carries its own handle and does not depend on the
    // build state. The panel is named by a member pointer and read from the controller at the
    // click: for the coins offer, m->WatchVideoCoins.
    Handle<MainMenuController> h = b.handle;
    W::MakeButton(
        "ClosePanel_" + panelName, card, caption, {0.5f, 0}, at, {300, 110},
        [h, panel] {
            if (MainMenuController* m = h.get()) m->ClosePanel(m->*panel);
        },
        44);
}

// What differs between the currencies, so that Offer(), Added() and BuildCurrencyBar() serve all
// three. The member pointers say which controller field receives a built object and which
// operation a button runs.
struct Kind {
    const char* name;     // "Coins", "Diamonds", "VC"
    const char* offer;    // the offer panel's name
    const char* added;    // the confirmation's name
    const char* title;    // the offer's title
    const char* message;  // the offer's text
    const char* addedMessage;
    Handle<GameObject> Sel::*offerField;
    Handle<GameObject> Sel::*addedField;
    void (Sel::*show)();
    void (Sel::*watch)();
    const char* showName;
    const char* watchName;
    Handle<Text> Sel::*label;
    const char* labelName;
};

// The row's index is the kind number, 0 coins, 1 diamonds, 2 VC. Amount() and the arrays in
// CurrencyIcon() count the same way, so reordering rows here alone would pair a currency with
// another's amount and icon.
const Kind kKinds[] = {
    {"Coins", "WatchVideoCoins", "AddCoinsPanel", "MORE COINS", "Watch a short video to get more coins.",
     "The coins are yours!", &Sel::WatchVideoCoins, &Sel::AddCoinsPanel, &Sel::ShowWatchVideoPanel_coins,
     &Sel::WatchVideoToGet_Coins, "ShowWatchVideoPanel_coins", "WatchVideoToGet_Coins", &Sel::CoinsText, "CoinsText"},
    {"Diamonds", "WatchVideoDiamonds", "Add_diamondsPanel", "MORE DIAMONDS",
     "Watch a short video to get more diamonds.", "The diamonds are yours!", &Sel::WatchVideoDiamonds,
     &Sel::Add_diamondsPanel, &Sel::ShowWatchVideoPanel_Diamonds, &Sel::WatchVideoToGet_Diamonds,
     "ShowWatchVideoPanel_Diamonds", "WatchVideoToGet_Diamonds", &Sel::DiamondText, "DiamondText"},
    {"VC", "WatchVideoVC", "AddVCPanel", "MORE VC", "Watch a short video to get more VC.", "The VC is yours!",
     &Sel::WatchVideoVC, &Sel::AddVCPanel, &Sel::ShowWatchVideoPanel_VC, &Sel::WatchVideoToGet_VC,
     "ShowWatchVideoPanel_VC", "WatchVideoToGet_VC", &Sel::VcText, "VcText"},
};

int Amount(const TopUps& t, int kind) { return kind == 0 ? t.coins : kind == 1 ? t.diamonds : t.vc; }

// The amount with its currency's mark before it, centred at `at`.
void AmountLine(GameObject* parent, int kind, const std::string& text, Vector2 at, float fontSize) {
    // At font size 64 the icon is 70.4 wide and ends 34.8 left of `at`; the 260-wide label starts
    // 30 left of it, which leaves a gap of about 5.
    CurrencyIcon(parent, kind, {at.x - 70, at.y}, fontSize * 1.1f);
    Text* t = W::Label("Amount", parent, text, kCentre, {at.x + 100, at.y}, {260, fontSize * 1.6f}, fontSize);
    // The text is a number, not a phrase to look up for translation.
    t->localize = false;
    t->alignment = Text::Alignment::MiddleLeft;
    t->color = W::kAccent;
}

void Offer(const MenuBuild& b, GameObject* canvas, int k) {
    const Kind& kind = kKinds[k];
    GameObject* panel = nullptr;
    // Modal returns the card, which takes the contents, and hands out the surrounding panel
    // through its last argument. The controller keeps the panel, since that is what gets opened
    // and closed.
    GameObject* card = W::Modal(kind.offer, canvas, kind.title, {1100, 640}, &panel);
    b.menu->*kind.offerField = panel;
    W::Label("Message", card, kind.message, kCentre, {0, 110}, {960, 100}, 40);
    // The amount comes from the same top-up data that BuildCurrencyPanels() copies to the
    // controller.
    AmountLine(card, k, "+" + std::to_string(Amount(b.data.economy.topUps, k)), {0, 10}, 64);
    if (k == 2) {
        // What the player has, beside what a video adds: the VC offer opens when a price is out of reach.
        GameObject* have = W::Element("VcBalance", card, kCentre, {0, -80}, {600, 70});
        W::Label("Caption", have, "You have:", kCentre, {-140, 0}, {300, 70}, 36)->alignment =
            Text::Alignment::MiddleRight;
        CurrencyIcon(have, 2, {40, 0}, 46);
        Text* balance = W::Label("VcPanel_Text", have, "0", kCentre, {170, 0}, {180, 70}, 40);
        balance->localize = false;
        balance->alignment = Text::Alignment::MiddleLeft;
        // A second VC balance beside the header's VcText, with its own controller field; both
        // start at "0" and have to be kept up to date separately.
        b.menu->VcPanel_Text = balance;
    }
    // The two buttons share a row: this one covers -350 to -10 and Close covers 30 to 330, a gap
    // of 40.
    W::MakeButton(kind.watchName, card, "Watch video", {0.5f, 0}, {-180, 100}, {340, 110}, b.On(kind.watch), 40)
        ->isDefault = true;
    CloseButton(b, card, kind.offerField, kind.offer, "Close", {180, 100});
}

// The confirmation for a top-up, built like the offer but with a single centred button that only
// closes it.
void Added(const MenuBuild& b, GameObject* canvas, int k) {
    const Kind& kind = kKinds[k];
    GameObject* panel = nullptr;
    GameObject* card = W::Modal(kind.added, canvas, "REWARD", {1000, 560}, &panel);
    b.menu->*kind.addedField = panel;
    W::Label("Message", card, kind.addedMessage, kCentre, {0, 70}, {900, 90}, 44);
    AmountLine(card, k, "+" + std::to_string(Amount(b.data.economy.topUps, k)), {0, -30}, 64);
    CloseButton(b, card, kind.addedField, kind.added, "OK", {0, 90});
}

}  // namespace

// `kind` indexes the three arrays below, so it must be 0, 1 or 2. All parts are fractions of
// `size`, which keeps the proportions at any scale: at 48 the face is about 35.5 wide, leaving a
// rim of about 6.
void CurrencyIcon(GameObject* parent, int kind, Vector2 at, float size) {
    static constexpr Color kRims[] = {{0.78f, 0.55f, 0.1f, 1}, {0.2f, 0.55f, 0.85f, 1}, {0.15f, 0.5f, 0.25f, 1}};
    static constexpr Color kFaces[] = {{1, 0.82f, 0.25f, 1}, {0.55f, 0.88f, 1, 1}, {0.35f, 0.8f, 0.4f, 1}};
    static constexpr const char* kNames[] = {"CoinIcon", "DiamondIcon", "VcIcon"};
    GameObject* icon = W::Picture(kNames[kind], parent, kCentre, at, {size, size}, kRims[kind], "Circle")->gameObject();
    W::Picture("Face", icon, kCentre, {0, 0}, {size * 0.74f, size * 0.74f}, kFaces[kind], "Circle");
    // A small highlight, up and to the left of the middle, that sets the diamond apart from the
    // plain coin.
    if (kind == 1)
        W::Picture("Shine", icon, kCentre, {-size * 0.14f, size * 0.14f}, {size * 0.22f, size * 0.22f}, {1, 1, 1, 0.9f},
                   "Circle");
    if (kind == 2) {
        Text* vc = W::Label("Mark", icon, "VC", kCentre, {0, 0}, {size, size}, size * 0.42f);
        vc->localize = false;
        vc->color = {0.05f, 0.2f, 0.08f, 1};
    }
}

void BuildCurrencyBar(const MenuBuild& b, GameObject* row) {
    for (int k = 0; k < 3; ++k) {
        const Kind& kind = kKinds[k];
        // Counted from the row's right edge, 30 in from it, with the last kind outermost: VC is
        // centred at -148, diamonds at -396 and coins at -644.
        const float x = -kItemSize.x * 0.5f - 30 - (2 - k) * (kItemSize.x + kItemGap);
        Image* pill = W::Picture(std::string(kind.name) + "Balance", row, {1, 0.5f}, {x, 0}, kItemSize,
                                 {0, 0, 0, 0.55f});
        GameObject* g = pill->gameObject();
        // The icon, the balance and the "+" side by side: the balance has the room between them.
        CurrencyIcon(g, k, {-kItemSize.x * 0.5f + 30, 0}, 48);
        // Inside the pill, from -118 to 118, the icon ends at -64, this box covers -60 to 54 and
        // the "+" begins at 58. Widening any of them uses up the gaps of 4.
        Text* value = W::Label(kind.labelName, g, "0", kCentre, {-3, 0}, {114, kItemSize.y}, 32);
        value->localize = false;
        // Keeps a long balance on one line inside the pill.
        value->wrap = false;
        b.menu->*kind.label = value;
        // b.On() wraps the operation so that it runs only while the controller lives.
        W::MakeButton(kind.showName, g, "+", kCentre, {kItemSize.x * 0.5f - 32, 0}, {56, 56}, b.On(kind.show), 44);
    }
}

void BuildCurrencyPanels(const MenuBuild& b, GameObject* canvas) {
    // The controller takes its own copies of the top-up amounts and starting balances.
    b.menu->topUps = b.data.economy.topUps;
    b.menu->startingCoins = b.data.economy.starting.coins;
    b.menu->StartingDiamonds = b.data.economy.starting.diamonds;
    b.menu->StartingVc = b.data.economy.starting.vc;
    for (int k = 0; k < 3; ++k) {
        Offer(b, canvas, k);
        Added(b, canvas, k);
    }
    GameObject* panel = nullptr;
    GameObject* card = nullptr;
    // Unlike Modal, MessageCard returns the text, so both panel and card come back through
    // arguments. The controller keeps the text, so its wording can be changed from the not-loaded
    // message set here.
    b.menu->VideoNotAvailableText = W::MessageCard("VideoNotAvailable", canvas, "NO VIDEO",
                                                   RewardedGrant::Message(RewardedGrant::NoVideo::NotLoaded), &panel,
                                                   &card, "VideoNotAvailableMessage");
    b.menu->VideoNotAvailable = panel;
    // One notice serves all the currencies, so it has no row in kKinds and its field is named
    // directly.
    CloseButton(b, card, &Sel::VideoNotAvailable, "VideoNotAvailable", "OK", {0, 90});
}

}  // namespace rw
