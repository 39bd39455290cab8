/*
 * Reads the list of advertised apps and builds the placements that show them. Load checks every
 * entry before returning, and the banner and icon builders depend on that, since they take the
 * first app for the initial picture without testing for an empty list. Both hand their script the
 * sprites and links as parallel lists; the rectangle panel uses no apps.
 */
#include "content/services/HouseAdPanel.h"

#include "content/art/AdIconArt.h"
#include "content/services/ServiceUi.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "game/services/NativeBannerAdSCript.h"

namespace rw {
namespace {

// Works for any placement type with the lists IconAdSprites and links. Both grow together, so one
// index picks the picture and the link of the same app.
template <class T>
void Fill(T& placement, const std::vector<HouseAdPanel::App>& apps) {
    for (const auto& a : apps) {
        placement.IconAdSprites.push_back(a.sprite);
        placement.links.push_back(a.link);
    }
}

}  // namespace

std::vector<HouseAdPanel::App> HouseAdPanel::Load(const std::string& path) {
    Json root = Json::ParseFile(path);
    const Json& list = root["apps"];
    // A failure throws, here and in the checks below, so the caller gets a complete list or none
    // at all.
    if (!list.isArray() || list.size() == 0) list.fail("expected a list of at least one app");
    std::vector<App> apps;
    for (const Json& j : list.items()) {
        // All three fields are read, in this order, before any content is checked: an entry
        // without a link is refused for that even if its sprite name is wrong too.
        App a{j["sprite"].asString(), j["name"].asString(), j["link"].asString()};
        if (!AdIconArt::IsIcon(a.sprite)) j["sprite"].fail("expected an icon name starting with adicon_");
        if (a.name.empty()) j["name"].fail("must not be empty");
        if (!Application::IsOpenableAddress(a.link))
            j["link"].fail("expected an http://, https:// or market:// address");
        apps.push_back(std::move(a));
    }
    // Has to follow the loop, because it goes by what has been read: earlier, the fields of valid
    // entries would still count as unread. A misspelt extra key in an entry is caught here.
    root.refuseUnread();
    return apps;
}

CustomBannerScript* HouseAdPanel::BuildBanner(GameObject* parent, const std::vector<App>& apps, Vector2 anchor,
                                              Vector2 position) {
    DeferActivation defer;  // the lists are in place before the first activation picks an app
    Image* back = ServiceUi::Box("CustomBanner", parent, anchor, position, {620, 150}, {0.1f, 0.12f, 0.1f, 0.88f});
    GameObject* g = back->gameObject();
    g->AddComponent<Button>();
    auto* banner = g->AddComponent<CustomBannerScript>();
    Fill(*banner, apps);
    // Same order as in Fill, so an index into Names matches the sprite and link lists.
    for (const auto& a : apps) banner->Names.push_back(a.name);
    // Needs at least one app; apps[0] on an empty list is undefined behaviour.
    banner->IconImage = ServiceUi::Box("IconImage", g, {0, 0.5f}, {80, 0}, {120, 120}, {1, 1, 1, 1}, apps[0].sprite);
    // The icon lies over the banner, whose Button is on the parent; as a touch target it would
    // take the presses meant for that button.
    banner->IconImage->raycastTarget = false;
    banner->nameText = ServiceUi::Label("nameText", g, apps[0].name, {0, 0.5f}, {300, 22}, {300, 60}, 40);
    ServiceUi::Label("AdTag", g, "Our other games", {0, 0.5f}, {300, -30}, {300, 40}, 26)->color = {0.8f, 0.8f, 0.6f,
                                                                                                    1};
    ServiceUi::Label("GetIt", g, "GET", {1, 0.5f}, {-90, 0}, {164, 60}, 34)->color = {0.5f, 0.9f, 0.5f, 1};
    return banner;
}

IconAdScrpt* HouseAdPanel::BuildIcon(GameObject* parent, const std::vector<App>& apps, Vector2 anchor,
                                     Vector2 position) {
    // The script is added before its lists and its install button are set, so activation has to
    // wait until the end of the function.
    DeferActivation defer;
    GameObject* holder =
        RectTransform::CreateElement("IconAdHolder", parent, anchor, position, {200, 270})->gameObject();
    Image* icon = ServiceUi::Box("IconAd", holder, {0.5f, 1}, {0, -90}, {170, 170}, {1, 1, 1, 1}, apps[0].sprite);
    icon->gameObject()->AddComponent<Button>();
    auto* ad = icon->gameObject()->AddComponent<IconAdScrpt>();
    Fill(*ad, apps);
    // No action is given here; the placement script receives the button through this field.
    ad->InstallNowBtn = ServiceUi::MakeButton("InstallNowBtn", holder, "Install", {0.5f, 0}, {0, 35}, {180, 64},
                                              {0.16f, 0.45f, 0.22f, 1}, nullptr);
    ad->InstallNowBtn->gameObject()->GetComponentInChildren<Text>(true)->fontSize = 32;
    return ad;
}

GameObject* HouseAdPanel::BuildRectanglePanel(GameObject* parent, Vector2 anchor, Vector2 position) {
    DeferActivation defer;
    GameObject* g = RectTransform::CreateElement("RectangleAdPanel", parent, anchor, position, {640, 80})->gameObject();
    GameObject* frame =
        ServiceUi::Box("RectangleAdFrame", g, {0.5f, 0.5f}, {0, 0}, {640, 80}, {0.1f, 0.12f, 0.1f, 0.8f})->gameObject();
    ServiceUi::Label("RectangleAdHeading", frame, "Sponsored", {0.5f, 0.5f}, {0, 0}, {600, 60}, 34);
    frame->SetActive(false);  // until a rectangle shows
    // The script goes on the outer object, which is left active, and switches the child frame. On
    // the frame itself it would be inactive from the start.
    g->AddComponent<NativeBannerAdSCript>()->Frame = frame;
    return g;
}

}  // namespace rw
