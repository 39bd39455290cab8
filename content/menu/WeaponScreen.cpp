// The weapon screen (the stats, the arrows, the weapon list, the unlock buttons), its panels (the
// buy panel, not enough, unlocked), the menu's own weapon row on the mode screen and the sniper offer.
#include <string>

#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/frontend/SelectionSwipeArea.h"
#include "game/frontend/WeaponSelection.h"

namespace rw {
namespace {

using W = MenuWidgets;
using Sel = MainMenuController;
using WS = rw::WeaponSelection;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kListItem = 140;  // width of a weapon button in the list, gap included

// Runs a screen operation while the screen lives.
std::function<void()> On(WS* ws, void (WS::*fn)()) {
    // The handle is looked up again at each click. That matters for the buy panel, whose buttons
    // hang under the overlay and not under the screen's own panel, so they are not tied to the
    // life of `ws`.
    return [h = Handle<WS>(ws), fn] {
        if (WS* w = h.get()) (w->*fn)();
    };
}

// A dimmed button with a padlock in its upper right corner, clear of its caption.
GameObject* LockMark(GameObject* button, Vector2 size) {
    GameObject* lock = W::Picture("Lock", button, kCentre, {0, 0}, size, {0, 0, 0, 0.5f})->gameObject();
    // The padlock is drawn for a button whose shorter side is 300 and scaled from there. A 130 x
    // 140 list button gives s = 0.43 and puts the lock about 35 right of and 35 above the middle,
    // with the body's right edge near 58 of the 65 available.
    const float s = std::min(size.x, size.y) / 300;
    const Vector2 at{size.x * 0.5f - 70 * s, size.y * 0.5f - 80 * s};
    W::Picture("Shackle", lock, kCentre, {at.x, at.y + 22 * s}, {76 * s, 92 * s}, {0.75f, 0.75f, 0.78f, 1}, "Circle");
    // The order makes the shape: the dark circle over the light one leaves a ring, and the body,
    // made last, covers the ring's lower part so that an arch remains.
    W::Picture("ShackleHole", lock, kCentre, {at.x, at.y + 22 * s}, {46 * s, 62 * s}, {0.08f, 0.1f, 0.09f, 1},
               "Circle");
    W::Picture("Body", lock, kCentre, {at.x, at.y - 20 * s}, {110 * s, 84 * s}, {0.85f, 0.7f, 0.25f, 1});
    return lock;
}

// Returned switched off; the caller turns it on for the chosen weapon. The bar is a child of the
// tint, so one SetActive governs both.
GameObject* Highlight(GameObject* button, Vector2 size) {
    GameObject* h = W::Picture("Highlight", button, kCentre, {0, 0}, size, {0.95f, 0.72f, 0.2f, 0.25f})->gameObject();
    W::Picture("Bar", h, {0.5f, 0}, {0, 5}, {size.x, 10}, W::kAccent);
    h->SetActive(false);
    return h;
}

void Stats(const MenuBuild& b, WS* ws, GameObject* panel) {
    GameObject* card = W::Picture("WeaponStats", panel, {0, 1}, {280, -612}, {500, 300}, {0, 0, 0, 0.5f})->gameObject();
    struct Row {
        const char* caption;
        Handle<Image> WS::*bar;
        Handle<Text> WS::*per;
        const char *barName, *perName;
    };
    const Row rows[] = {{"Damage", &WS::Damage, &WS::DamagePer, "Damage", "DamagePer"},
                        {"Fire rate", &WS::FireRate, &WS::FireRatePer, "FireRate", "FireRatePer"},
                        {"Range", &WS::range, &WS::RangePer, "range", "RangePer"},
                        {"Accuracy", &WS::Accuracy, &WS::AccuracyPer, "Accuracy", "AccuracyPer"}};
    for (int k = 0; k < 4; ++k) {
        const float y = 115 - 60.0f * k;
        Text* caption = W::Label(std::string(rows[k].barName) + "Caption", card, rows[k].caption, kCentre,
                                 {-105, y + 16}, {260, 40}, 28);
        caption->alignment = Text::Alignment::MiddleLeft;
        ws->*rows[k].bar = W::Bar(rows[k].barName, card, {-35, y - 14}, {400, 18});
        Text* per = W::Label(rows[k].perName, card, "0%", kCentre, {170, y + 16}, {120, 40}, 28);
        per->localize = false;
        per->alignment = Text::Alignment::MiddleRight;
        ws->*rows[k].per = per;
    }
    for (const WS::weaponStats& s : b.data.weaponBars) ws->WeaponsValues.push_back(s);
    // Under the bars, where two aimed shots still drop a sitting duck.
    ws->EffectiveRange = b.data.weaponRanges;
    ws->EffectiveRangeText = W::Label("EffectiveRange", card, "", kCentre, {0, -123}, {480, 40}, 28);
}

// The weapon list along the bottom: a button per weapon with its name, selection and lock marks.
void List(const MenuBuild& b, WS* ws, GameObject* panel) {
    const int n = static_cast<int>(b.data.weaponNames.size());
    // The content is 10 + 140 * n wide: ten weapons make 1410, the last button ends at 10 + 140 *
    // 9 + 130 = 1400, and a margin of 10 is left at the right as at the left.
    const W::HorizontalList row = W::ScrollRow(panel, 0, 100, 30, 160, 10 + kListItem * n, 0.45f);
    RectTransform* content = row.content;
    ws->scrollRect = row.scroll;
    const Vector2 size{kListItem - 10, 140};
    for (int i = 0; i < n; ++i) {
        Handle<WS> h(ws);
        // The number alone: the name of the weapon on show is written large above the list.
        Button* button = W::MakeButton("weaponBtnClick" + std::to_string(i), content->gameObject(), "", {0, 0.5f},
                                       {10 + kListItem * i, 0}, size, [h, i] {
                                           if (WS* w = h.get()) w->weaponBtnClick(i);
                                       });
        // The child numbers noted below come from the order of creation, which is why the button
        // gets an empty caption and a Number label of its own. Adding something in between shifts
        // the numbers after it.
        GameObject* g = button->gameObject();
        // The x given above is meant for the left edge. With a centred pivot the first button, at
        // x = 10, would stick out of the content by more than half its gap to the next.
        g->GetComponent<RectTransform>()->pivot = {0, 0.5f};
        // A little left of and below the middle, clear of the padlock in the upper right corner.
        W::Label("Number", g, std::to_string(i + 1), kCentre, {-12, -10}, {110, 100}, 60)->localize = false;  // child 0
        Highlight(g, size);                                                                                   // child 1
        // Child 2: a scope ring on the sniper rifles, which deer hunting needs.
        GameObject* scope = W::Picture("SniperMark", g, kCentre, {-size.x * 0.5f + 26, size.y * 0.5f - 26}, {34, 34},
                                       {0.85f, 0.9f, 0.95f, 1}, "Circle")
                                ->gameObject();
        W::Picture("Glass", scope, kCentre, {0, 0}, {22, 22}, {0.1f, 0.2f, 0.3f, 1}, "Circle");
        // kFirstSniperWeapon counts weapons from 1 and i counts from 0, hence the + 1.
        scope->SetActive(i + 1 >= kFirstSniperWeapon);
        LockMark(g, size);  // child 3
        // Keeps WeaponsBtn[i] in step with the index that the button's own handler passes to
        // weaponBtnClick.
        ws->WeaponsBtn.push_back(g);
    }
}

void Actions(const MenuBuild& b, WS* ws, GameObject* panel) {
    // The showcase camera stands beside the weapon so that it shows midway between the arrows at
    // every aspect; the name goes over it there. Under it, the buttons on the right would cover it at 4:3.
    constexpr float kLeftArrow = 600, kRightArrow = -90, kArrowWidth = 110;
    constexpr float kBetweenArrows = (kLeftArrow + kRightArrow) / 2;
    constexpr float kNarrowestGap = 1440 + kRightArrow - kLeftArrow - kArrowWidth;  // a 4:3 canvas is 1440 wide
    ws->WeaponNameText = W::Label("WeaponName", panel, "", kCentre, {kBetweenArrows, 60}, {kNarrowestGap - 20, 60}, 46);
    // The hint stays in the middle above the list, clear of the buttons on either side.
    W::Label("WeaponHint", panel, "Drag to turn the weapon", {0.5f, 0}, {0, 214}, {700, 40}, 28);
    W::MakeButton("Left", panel, "<", {0, 0.5f}, {kLeftArrow, -20}, {kArrowWidth, 150}, On(ws, &WS::Left), 72);
    W::MakeButton("right", panel, ">", {1, 0.5f}, {kRightArrow, -20}, {kArrowWidth, 150}, On(ws, &WS::right), 72);

    const Vector2 lowerRight{1, 0};
    // The one of the two that shows (a weapon owned or not) is the screen's default.
    Button* next = W::MakeButton("WeaponsNext_BtnClick", panel, "NEXT", lowerRight, {-190, 250}, {320, 110},
                                 b.On(&Sel::WeaponsNext_BtnClick), 52);
    Button* unlock = W::MakeButton("BuyBtnClick", panel, "UNLOCK", lowerRight, {-190, 250}, {320, 110},
                                   On(ws, &WS::BuyBtnClick), 40);
    next->isDefault = unlock->isDefault = true;
    ws->NextBTn = next->gameObject();
    ws->PurchaseBTn = unlock->gameObject();
    ws->PurchaseBTn->GetComponent<Image>()->color = {0.75f, 0.5f, 0.1f, 1};
    Button* watch = W::MakeButton("watchVideoToUnlock", panel, "", lowerRight, {-190, 370}, {320, 100},
                                  On(ws, &WS::watchVideoToUnlock));
    W::Label("Caption", watch->gameObject(), "Watch videos", kCentre, {0, 18}, {300, 46}, 30);
    ws->WatchVideoTargetText = W::Label("WatchVideoTargetText", watch->gameObject(), "0/0", kCentre, {0, -22},
                                        {200, 42}, 32);
    ws->WatchVideoTargetText->localize = false;
    ws->WatchVideoTargetText->color = W::kAccent;
    ws->WatchVideoBtn = watch->gameObject();
    Handle<MainMenuController> h = b.handle;
    W::MakeButton(
        "visiShopForGuns", panel, "Shop", {0, 0}, {150, 250}, {240, 110},
        [h] {
            if (MainMenuController* m = h.get()) m->visiShopForGuns(0);
        },
        44);
}

// A message with one button that closes it through `close`.
GameObject* Notice(GameObject* canvas, const std::string& name, const std::string& title, const std::string& message,
                   std::function<void(const Handle<GameObject>&)> close) {
    GameObject* panel = nullptr;
    GameObject* card = nullptr;
    W::MessageCard(name, canvas, title, message, &panel, &card);
    Handle<GameObject> self(panel);
    W::MakeButton(
        "ClosePanel_" + name, card, "OK", {0.5f, 0}, {0, 90}, {300, 110}, [close, self] { close(self); }, 44);
    return panel;
}

void BuyPanel(WS* ws, GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* card = W::Modal("buyPanel", canvas, "UNLOCK WEAPON", {1100, 700}, &panel);
    ws->buyPanel = panel;
    // One currency of the buy panel: `kind` selects the icon (0 coins, 1 gems, 2 VC), `field`
    // receives the price label and `buy` is run by the row's button. The table's order is the
    // order on screen, from y = 120 down to -140, and does not follow `kind`.
    struct Price {
        int kind;
        const char* label;
        Handle<Text> WS::*field;
        void (WS::*buy)();
        const char* buyName;
    };
    const Price prices[] = {{2, "VcPriceText", &WS::VcPriceText, &WS::Buy_byVC, "Buy_byVC"},
                            {0, "CoinsPriceText", &WS::CoinsPriceText, &WS::Buy_byCoins, "Buy_byCoins"},
                            {1, "GemsPriceText", &WS::GemsPriceText, &WS::Buy_byGems, "Buy_byGems"}};
    for (int k = 0; k < 3; ++k) {
        const float y = 120 - 130.0f * k;
        W::Picture("PriceRow", card, kCentre, {0, y}, {860, 110}, {0, 0, 0, 0.35f});
        CurrencyIcon(card, prices[k].kind, {-350, y}, 70);
        Text* t = W::Label(prices[k].label, card, "0", kCentre, {-100, y}, {360, 90}, 52);
        t->localize = false;
        t->alignment = Text::Alignment::MiddleLeft;
        t->color = W::kAccent;
        ws->*prices[k].field = t;
        W::MakeButton(prices[k].buyName, card, "Buy", kCentre, {290, y}, {240, 90}, On(ws, prices[k].buy), 42);
    }
    Handle<WS> h(ws);
    // ClosePanel takes the panel to close, and On() binds methods without arguments, so this
    // handler is written out with the same check of the handle.
    W::MakeButton(
        "ClosePanel_buyPanel", card, "Close", {0.5f, 0}, {0, 80}, {300, 100},
        [h] {
            if (WS* w = h.get()) w->ClosePanel(w->buyPanel);
        },
        42);
}

// The menu's own quick row of weapons, on the mode screen: the unlocked ones pick the weapon.
void WeaponRow(const MenuBuild& b, GameObject* modePanel) {
    // Centred above the strip along the bottom (the house banner at the left, NEXT at the right).
    GameObject* row = W::Element("WeaponButtons", modePanel, {0.5f, 0}, {0, 218}, {1060, 90});
    W::Label("Caption", row, "Weapon", kCentre, {-420, 0}, {200, 90}, 34)->alignment = Text::Alignment::MiddleRight;
    // Buttons are 78 wide at steps of 84. The first is centred at -270, just right of the caption,
    // which ends at -320; the tenth is centred at 486 and ends at 525, inside the row's edge at
    // 530. More than ten weapons would overrun it.
    for (size_t i = 0; i < b.data.weaponNames.size(); ++i) {
        Handle<MainMenuController> h = b.handle;
        const int k = static_cast<int>(i);
        Button* button = W::MakeButton("weaponBtn_click" + std::to_string(k), row, "", kCentre, {-270.0f + 84 * k, 0},
                                       {78, 90}, [h, k] {
                                           if (MainMenuController* m = h.get()) m->weaponBtn_click(k);
                                       });
        GameObject* g = button->gameObject();
        GameObject* mark = Highlight(g, {78, 90});  // child 0
        // selectWeapon counts from 1 while k counts from 0: a value of 3 marks the button with k =
        // 2, which reads "3".
        mark->SetActive(k == Sel::selectWeapon - 1);
        LockMark(g, {78, 90})->SetActive(false);  // child 1
        // Made after the marks so that it draws over them. The order differs from List(), where
        // the number is child 0, so code that reaches children by position cannot be shared
        // between the two rows.
        W::Label("Number", g, std::to_string(k + 1), kCentre, {0, 0}, {70, 80}, 34)->localize = false;
        b.menu->WeaponButton.push_back(g);
    }
}

void SniperOffer(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* card = W::Modal("SniperUnlock_Panel", canvas, "SNIPER RIFLE OFFER", {1200, 640}, &panel);
    b.menu->SniperUnlock_Panel = panel;
    W::Label("Message", card, "Unlock a sniper rifle now and hunt deer at once.", kCentre, {0, 120}, {1060, 100}, 40);
    struct Offer {
        int kind, price;
        const char* name;
        void (Sel::*fn)();
    };
    // The prices are read from the menu controller, where BuildWeaponScreen puts them, and are
    // written into the labels once. Changing the fields after this has no effect on the text
    // shown.
    const Offer offers[] = {{0, b.menu->sniperOfferCoins, "unlockSniperWithCoins", &Sel::unlockSniperWithCoins},
                            {2, b.menu->sniperOfferVc, "unlockSniperWithVC", &Sel::unlockSniperWithVC}};
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -250.0f : 250.0f;
        Button* buy = W::MakeButton(offers[k].name, card, "", kCentre, {x, -10}, {420, 130}, b.On(offers[k].fn));
        CurrencyIcon(buy->gameObject(), offers[k].kind, {-120, 0}, 70);
        Text* t = W::Label("Price", buy->gameObject(), std::to_string(offers[k].price), kCentre, {50, 0}, {240, 100},
                           50);
        t->localize = false;
    }
    Handle<MainMenuController> h = b.handle;
    W::MakeButton(
        "ClosePanel_SniperUnlock_Panel", card, "Close", {0.5f, 0}, {0, 90}, {300, 100},
        [h] {
            if (MainMenuController* m = h.get()) m->ClosePanel(m->SniperUnlock_Panel);
        },
        42);
}

}  // namespace

// First of two steps: makes the screen's panel and its script and loads the names and prices.
// BuildWeaponPanels adds the widgets later and finds both through b.menu->WeaponSelection, so this
// has to run before it.
void BuildWeaponScreen(const MenuBuild& b, GameObject* canvas) {
    // See-through: the weapon on its stand is the screen.
    GameObject* panel = W::Panel("WeaponSelection", canvas, {0, 0, 0, 0}, false);
    W::FadeInOut(panel);
    b.menu->WeaponSelection = panel;
    panel->AddComponent<SelectionSwipeArea>();
    auto* ws = panel->AddComponent<WS>();
    ws->WeaponNames = b.data.weaponNames;
    // Splits each weapon's prices into four lists that share one index, so entry i of all four
    // describes the same weapon. The order has to match weaponNames, which also numbers the
    // buttons.
    for (const WeaponPrice& p : b.data.economy.weapons) {
        ws->CoinsPrice.push_back(p.coins);
        ws->GemsPrice.push_back(p.gems);
        ws->VcPrice.push_back(p.vc);
        ws->PlayerVideoTargets.push_back(p.videos);
    }
    b.menu->sniperOfferCoins = b.data.economy.sniperOfferCoins;
    b.menu->sniperOfferVc = b.data.economy.sniperOfferVc;
}

// Second step: puts the stats, list and buttons on the screen's panel and the pop-ups under
// `overlay`. It uses WeaponSelection and its script without a check, so BuildWeaponScreen must
// have run.
void BuildWeaponPanels(const MenuBuild& b, GameObject* overlay) {
    WS* ws = b.menu->WeaponSelection->GetComponent<WS>();
    GameObject* panel = b.menu->WeaponSelection.get();
    Stats(b, ws, panel);
    List(b, ws, panel);
    Actions(b, ws, panel);
    BuyPanel(ws, overlay);
    Handle<WS> h(ws);
    auto close = [h](const Handle<GameObject>& p) {
        if (WS* w = h.get()) w->ClosePanel(p);
    };
    ws->FailedPanel = Notice(overlay, "FailedPanel", "NOT ENOUGH",
                             "You do not have enough for this weapon yet. Hunt, or watch videos for more.", close);
    ws->successUnlockPanel = Notice(overlay, "successUnlockPanel", "UNLOCKED!", "The weapon is yours. Good hunting!",
                                    close);
    // Takes the menu's panel instead of building a second one, so the menu's field has to be set
    // before this runs.
    ws->VideoNotAvailable = b.menu->VideoNotAvailable;

    Handle<MainMenuController> m = b.handle;
    // The notices below belong to the sniper offer, which the menu controller runs, so they close
    // through it and not through the weapon screen.
    auto closeMenu = [m](const Handle<GameObject>& p) {
        if (MainMenuController* c = m.get()) c->ClosePanel(p);
    };
    SniperOffer(b, overlay);
    b.menu->NotEnoughCoins = Notice(overlay, "NotEnoughCoins", "NOT ENOUGH COINS",
                                    "You need more coins for this offer. Hunt, or watch videos for more.", closeMenu);
    b.menu->NotEnoughVc = Notice(overlay, "NotEnoughVc", "NOT ENOUGH VC",
                                 "You need more VC for this offer. Watch videos for more.", closeMenu);
    b.menu->PurchaseSuccess = Notice(overlay, "PurchaseSuccess", "UNLOCKED!",
                                     "The sniper rifle is yours. Good hunting!", closeMenu);
    // The quick row is optional: without a mode screen at this moment it is left out, and
    // WeaponButton stays as it was.
    if (b.menu->ModeSelection) WeaponRow(b, b.menu->ModeSelection.get());
}

}  // namespace rw
