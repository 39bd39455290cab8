/*
 * Builds the loading screen from plain UI shapes and repaints it for the place being loaded. Build
 * makes the picture, the tip box and the info panel, gives the loader its bar and percentage, and
 * hooks Show to the loader's destination callback. Show chooses the texts from the current
 * selection and has paint colour the picture from a sky; Build leaves most of the picture
 * uncoloured, so it needs that call. Show reads destinations and SkyOf, which have to be filled
 * before the callback comes. Update keeps the info panel clear of a rectangle ad.
 */
#include "content/menu/LoadingCard.h"

#include <algorithm>

#include "content/menu/MenuWidgets.h"
#include "engine/core/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/ads/BannerGeometry.h"
#include "game/frontend/Loading.h"
#include "game/progress/GameMode.h"
#include "game/progress/PrefKey.h"
#include "game/progress/Selection.h"

namespace rw {

namespace {

using W = MenuWidgets;

constexpr int kSkyBands = 14;
constexpr float kHorizon = 0.42f;  // of the screen's height, from the bottom
constexpr float kShore = 0.2f;
constexpr float kInfoWidth = 1000;  // canvas units: with a rectangle ad beside it on a 4:3 screen
const Color kCream{0.96f, 0.95f, 0.88f, 1};

// Makes a strip across the full width between two fractions of the parent's height. With sizeDelta
// at zero the anchors alone set its size, so it follows any screen shape; it takes no touches.
Image* Band(const std::string& name, GameObject* parent, float from, float to) {
    RectTransform* rt = RectTransform::CreateElement(name, parent);
    rt->SetAnchors({0, from}, {1, to});
    rt->sizeDelta = {0, 0};
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->raycastTarget = false;
    return img;
}

// Scales the colour but sets alpha to 1, so shaded shapes stay opaque.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

// A key's place is its mode number, so the order must follow GameMode. The spelling differs from
// the lower-case keys of LevelTables::ModeKey.
const char* const kModeKeys[] = {"Tutorial", "DuckHunting", "BirdsHunting", "DeerHunting"};

}  // namespace

// Both loaders come through here. An empty list or an empty text fails the load, and a tip without
// "mode" keeps the mode a new Tip has.
std::vector<LoadingCard::Tip> LoadingCard::ReadTips(const Json& root) {
    const Json& list = root["tips"];
    if (list.size() == 0) list.fail("needs at least one tip");
    std::vector<Tip> tips;
    for (const Json& j : list.items()) {
        Tip t;
        t.text = j["text"].asString();
        if (t.text.empty()) j["text"].fail("is empty");
        if (const Json* m = j.find("mode")) {
            const auto* key = std::find(std::begin(kModeKeys), std::end(kModeKeys), m->asString());
            if (key == std::end(kModeKeys)) m->fail("must be Tutorial, DuckHunting, BirdsHunting or DeerHunting");
            // The distance from the array's start is the mode: "BirdsHunting" gives 2.
            t.mode = static_cast<int>(key - std::begin(kModeKeys));
        }
        tips.push_back(std::move(t));
    }
    root.refuseUnread();
    return tips;
}

std::vector<LoadingCard::Tip> LoadingCard::ParseTips(const std::string& text, const std::string& fileName) {
    return ReadTips(Json::Parse(text, fileName));
}

std::vector<LoadingCard::Tip> LoadingCard::LoadTips(const std::string& path) { return ReadTips(Json::ParseFile(path)); }

// Tips with a negative mode suit every place; the others only their own. The result points into
// the caller's list, so it holds only while that list is unchanged.
const LoadingCard::Tip* LoadingCard::TipFor(const std::vector<Tip>& tips, int mode, int turn) {
    std::vector<const Tip*> suit;
    for (const Tip& t : tips)
        if (t.mode < 0 || t.mode == mode) suit.push_back(&t);
    // Has to come before the remainder below, which would divide by zero with no suitable tip.
    if (suit.empty()) return nullptr;
    const int n = static_cast<int>(suit.size());
    // In C++ the remainder keeps the sign of turn, so n is added and the remainder taken again.
    // With 3 tips, turn 7 gives 1 and turn -1 gives 2.
    return suit[static_cast<size_t>(((turn % n) + n) % n)];
}

LoadingCard* LoadingCard::Build(GameObject* screen, Loading& loader) {
    // Scales the canvas by height alone. Update counts on this when it turns pixels into canvas
    // units.
    if (auto* canvas = screen->GetComponent<Canvas>()) canvas->matchWidthOrHeight = 1;
    auto* card = screen->AddComponent<LoadingCard>();

    // The picture: bands of sky to the horizon, two rows of hills, the water and the near shore.
    GameObject* picture = RectTransform::CreateElement("LoadingPicture", screen)->gameObject();
    auto* pr = picture->GetComponent<RectTransform>();
    pr->SetAnchors({0, 0}, {1, 1});
    pr->sizeDelta = {0, 0};
    for (int i = 0; i < kSkyBands; ++i) {
        // The 14 bands share the space from the top down to the horizon: the first runs from 1 to
        // about 0.959, and the last ends at 0.42.
        const float top = 1 - (1 - kHorizon) * static_cast<float>(i) / kSkyBands;
        const float bottom = 1 - (1 - kHorizon) * static_cast<float>(i + 1) / kSkyBands;
        // The extra 0.002 lets each band overlap the one above, so rounding leaves no line between
        // them.
        card->sky.emplace_back(Band("Sky" + std::to_string(i), picture, bottom, top + 0.002f));
    }
    struct Hill {
        float x, width, height;
    };
    // The circles are centred on the horizon, and the water made after them covers their lower
    // halves. The tallest reaches 190 units below it, less than the water's depth of about 238 on
    // a canvas 1080 high.
    for (Hill h : {Hill{0.1f, 1100, 330}, Hill{0.45f, 1300, 250}, Hill{0.8f, 1200, 380}, Hill{1.05f, 900, 300}})
        card->farHills.emplace_back(
            W::Picture("FarHillCircle", picture, {h.x, kHorizon}, {0, 0}, {h.width, h.height}, {}, "Circle"));
    for (Hill h : {Hill{-0.05f, 1000, 220}, Hill{0.3f, 900, 170}, Hill{0.62f, 1100, 200}, Hill{0.95f, 800, 240}})
        card->nearHills.emplace_back(
            W::Picture("NearHillCircle", picture, {h.x, kHorizon}, {0, 0}, {h.width, h.height}, {}, "Circle"));
    card->water = Band("Water", picture, kShore, kHorizon);
    card->shine = Band("WaterShine", picture, kHorizon - 0.012f, kHorizon - 0.006f);
    card->land = Band("Shore", picture, 0, kShore);
    // Reeds at the water's edge, in the corners the card leaves free.
    for (float x : {0.02f, 0.035f, 0.05f, 0.07f, 0.09f, 0.91f, 0.93f, 0.95f, 0.965f, 0.98f}) {
        // The height comes from x, so the reeds look uneven but the same on every load: x 0.05
        // gives 50 % 7 = 1 and a height of 165, within a range of 150 to 240. The offset h / 2 -
        // 30 sets each foot 30 below the shore line.
        const float h = 150 + 90 * ((static_cast<int>(x * 1000) % 7) / 6.0f);
        card->reeds.emplace_back(
            W::Picture("ReedCircle", picture, {x, kShore}, {0, h * 0.5f - 30}, {16, h}, {}, "Circle"));
    }

    // The tip, across the sky, under the strip a banner may take at the top.
    GameObject* tipBox = W::Element("LoadingTipBox", screen, {0.5f, 1}, {0, -250}, {1300, 150});
    tipBox->AddComponent<Image>()->color = {0.02f, 0.05f, 0.04f, 0.6f};
    tipBox->GetComponent<Image>()->sprite = "panel";
    Text* tipHeading = W::Label("LoadingTipHeading", tipBox, "Hunting tip", {0.5f, 1}, {0, -30}, {1200, 50}, 34);
    tipHeading->color = W::kAccent;
    // Stays a direct child of the box: Show hides the box, heading included, through this label's
    // parent.
    card->tip = W::Label("LoadingTip", tipBox, "", {0.5f, 0.5f}, {0, -18}, {1240, 96}, 32);
    card->tip->color = kCream;

    // Where the player goes, and how far the way is done.
    GameObject* info = W::Element("LoadingInfo", screen, {0.5f, 0}, {0, 210}, {kInfoWidth, 360});
    info->AddComponent<Image>()->color = {0.02f, 0.05f, 0.04f, 0.82f};
    info->GetComponent<Image>()->sprite = "panel";
    card->info = info;
    const float inner = kInfoWidth - 60;
    card->heading = W::Label("LoadingHeading", info, "", {0.5f, 1}, {0, -48}, {inner, 76}, 60);
    card->heading->color = W::kAccent;
    card->level = W::Label("LoadingLevel", info, "", {0.5f, 1}, {0, -112}, {inner, 52}, 40);
    card->level->color = kCream;
    card->objective = W::Label("LoadingObjective", info, "", {0.5f, 1}, {0, -190}, {inner, 100}, 34);
    card->objective->color = kCream;
    // The bar is 200 narrower than the inner width, which leaves the percentage its 160 on the
    // right.
    loader.LoadingBar = W::Bar("LoadingBar", info, {-70, -130}, {inner - 200, 30});
    loader.LoadingText = W::Label("LoadingText", info, "0%", {0.5f, 0.5f}, {inner / 2 - 70, -130}, {160, 60}, 44);
    loader.LoadingText->color = kCream;
    loader.LoadingText->wrap = false;
    // The loader keeps the callback, so it captures a handle and does nothing if the card is gone.
    Handle<LoadingCard> self(card);
    loader.onDestination = [self](const std::string& scene, bool continued) {
        if (LoadingCard* c = self.get()) c->Show(scene, continued);
    };
    return card;
}

// Any scene other than the gameplay scene counts as the menu. The mode and level come from
// Selection, which must be set before the load is announced.
void LoadingCard::Show(const std::string& scene, bool continued) {
    const bool toLevel = scene == PrefKey::GamePlaySceneName;
    // For the menu -1 makes known false, so no level record is looked up and only general tips
    // suit.
    const int mode = toLevel ? Selection::SelectedMode : -1;
    const int lvl = Selection::SelectedLevel;
    const bool known = mode >= 0 && mode < GameMode::Count;
    if (heading)
        heading->text = known && static_cast<size_t>(mode) < destinations.modeNames.size()
                            ? destinations.modeNames[static_cast<size_t>(mode)]
                            : std::string(toLevel ? "" : "MAIN MENU");
    // The menu has no level: its own line, as its title screen says it.
    if (level) level->text = toLevel ? "Level " + std::to_string(lvl + 1) : "Hunting by the lake";
    const Level* record = nullptr;
    // The tests run from left to right: known guards the index into levels, and lvl >= 0 guards
    // the cast to an unsigned size.
    if (known && lvl >= 0 && static_cast<size_t>(lvl) < destinations.levels[static_cast<size_t>(mode)].size())
        record = &destinations.levels[static_cast<size_t>(mode)][static_cast<size_t>(lvl)];
    if (objective) objective->text = record ? record->objective : "";
    // A continued load keeps the tip already shown; a new one moves on. A negative turn moves up
    // even when continued.
    if (!continued || tipTurn_ < 0) ++tipTurn_;
    const Tip* t = TipFor(destinations.tips, mode, tipTurn_);
    if (tip) tip->text = t ? t->text : "";
    // Without a suitable tip the whole box goes, so its heading does not stand over nothing.
    if (tip && tip->transform().parent()) tip->transform().parent()->gameObject()->SetActive(t != nullptr);
    // The level's own sky comes first, then the mode's from SkyOf, which is also asked with -1 for
    // the menu. With no SkyOf set, a default Look is painted.
    if (record && record->sky) paint(LookUnder(*record->sky));
    else
        paint(SkyOf ? LookUnder(SkyOf(mode)) : Look{});
}

LoadingCard::Look LoadingCard::LookUnder(const SkyMaterial& sky) {
    Look l;
    l.zenith = {sky.zenith.r, sky.zenith.g, sky.zenith.b, 1};
    l.horizon = {sky.horizon.r, sky.horizon.g, sky.horizon.b, 1};
    // The ground's grass and the woods' green, under the sky's ambient light (about 0.5 at noon).
    auto lit = [&sky](Color c) {
        // Ambient 0.5 leaves a colour as it is, and 0.25 halves it, so the land's green of 0.46
        // becomes 0.23. The cap at 1 holds bright skies in range.
        return Color{std::min(1.0f, c.r * sky.ambient.r * 2), std::min(1.0f, c.g * sky.ambient.g * 2),
                     std::min(1.0f, c.b * sky.ambient.b * 2), 1};
    };
    l.land = lit({0.34f, 0.46f, 0.2f, 1});
    l.hills = lit({0.2f, 0.34f, 0.2f, 1});
    // Water takes its light from the zenith colour, 45 percent of the way from a dark blue-green,
    // and not from the ambient light.
    l.water = Color::Lerp({0.08f, 0.2f, 0.24f, 1}, l.zenith, 0.45f);
    return l;
}

void LoadingCard::Update() {
    // The network's rectangle stands in the lower left while the screen is up: the card steps aside
    // and the "Sponsored" frame sits on the rectangle's top edge.
    const AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    // Stays null while there is no ads manager or no rectangle banner; the card then keeps to the
    // middle.
    const ads::BannerView* rect = ads && ads->Rect_Banner ? ads->Rect_Banner.get() : nullptr;
    const bool beside = rect && rect->isOnScreen();
    const Vector2 screen = Canvas::screenSize();
    if (info) {
        auto* rt = info->GetComponent<RectTransform>();
        // Set on every update, so the panel returns to the middle when the ad goes. Beside an ad
        // it is anchored to the right, its middle half a width plus 40 from the edge.
        rt->anchorMin = rt->anchorMax = beside ? Vector2{1, 0} : Vector2{0.5f, 0};
        rt->anchoredPosition = {beside ? -kInfoWidth / 2 - 40 : 0, 210};
    }
    // Comes after the panel has been moved, since that must happen without an ad too. It also
    // keeps a zero screen height out of the division below.
    if (!beside || screen.y <= 0) return;
    Transform* panel = transform().Find("RectangleAdPanel");
    if (!panel) return;
    const UiRect px = ads::BannerGeometry::Rect(rect->size(), rect->position(), screen);
    // On a screen 720 pixels high a pixel is 1.5 units, so an ad 300 pixels wide needs a frame of
    // 450.
    const float units = 1080 / screen.y;  // canvas units a pixel, the canvas keeping its height
    auto* rt = panel->gameObject()->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    // The frame is 80 high and its middle stands 40 above the ad's top edge, so its lower side
    // rests on that edge.
    rt->anchoredPosition = {px.center().x * units, px.yMax() * units + 40};
    rt->sizeDelta = {px.width * units, 80};
    // Children have sizes of their own and do not follow the frame, so they get the same width and
    // height.
    for (auto& child : panel->gameObject()->children())
        if (auto* c = child->GetComponent<RectTransform>()) c->sizeDelta = {px.width * units, 80};
}

void LoadingCard::paint(const Look& look) {
    for (size_t i = 0; i < sky.size(); ++i)
        if (sky[i]) {
            // Runs from 0 at the top band to 1 at the lowest. Squaring it holds the zenith colour
            // longer: band 7 of 14 has t 0.54 but is only 29 percent towards the horizon. The max
            // avoids dividing by zero with a single band.
            const float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(1, sky.size() - 1));
            sky[i]->color = Color::Lerp(look.zenith, look.horizon, t * t);
        }
    // The far hills fade into the haze of the horizon; the near ones are the ground's own green.
    for (auto& h : farHills)
        if (h) h->color = Color::Lerp(look.hills, look.horizon, 0.45f);
    for (auto& h : nearHills)
        if (h) h->color = Shade(look.hills, 0.9f);
    if (water) water->color = look.water;
    // Leaning 60 percent towards the horizon colour makes the strip read as sky reflected on the
    // water.
    if (shine) shine->color = Color::Lerp(look.water, look.horizon, 0.6f);
    if (land) land->color = look.land;
    for (auto& r : reeds)
        if (r) r->color = Shade(look.land, 0.55f);
}

}  // namespace rw
