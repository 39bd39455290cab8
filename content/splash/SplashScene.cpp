/*
 * Puts the title screen together in code and wires it to a SplashScreen component, which then runs
 * it. Registering reads and checks the privacy link once, so a bad services file fails there and
 * not when the scene loads. The builder makes the component first, because the helpers after it
 * write into its fields or call back into it. Callbacks that touch scene objects hold them by
 * Handle, so one that fires after its object is gone does nothing.
 */
#include "content/splash/SplashScene.h"

#include <functional>

#include "content/art/FigureArt.h"
#include "content/art/SoundArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/frontend/SplashScreen.h"
#include "game/progress/GameSettings.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredKeys.h"

namespace rw {
namespace {

const Color kInk{0.96f, 0.95f, 0.88f, 1};
const Color kDim{0.78f, 0.84f, 0.76f, 1};
const Color kGreen{0.2f, 0.45f, 0.26f, 1};

// Anchors on opposite corners with a zero sizeDelta make the element as large as its parent at any
// screen shape. The image ignores the pointer, so decoration takes no clicks; a caller that wants
// them turns raycastTarget back on.
RectTransform* Stretched(const std::string& name, GameObject* parent, Color color) {
    RectTransform* rt = RectTransform::CreateElement(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = false;
    return rt;
}

RectTransform* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size, Color color,
                   const std::string& sprite = "") {
    RectTransform* rt = RectTransform::CreateElement(name, parent, anchor, at, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    img->raycastTarget = false;
    return rt;
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor, Vector2 at,
            Vector2 size, float fontSize, Color color = kInk) {
    auto* t = RectTransform::CreateElement(name, parent, anchor, at, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

// Box makes an image that ignores the pointer, so raycastTarget has to be turned on again here or
// the Button would get no clicks.
void ButtonOn(const std::string& name, GameObject* parent, const std::string& caption, Vector2 at, Vector2 size,
              Color color, std::function<void()> onClick) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, at, size, color, "Button");
    rt->gameObject()->GetComponent<Image>()->raycastTarget = true;
    rt->gameObject()->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    Label("Label", rt->gameObject(), caption, {0.5f, 0.5f}, {0, 0}, size, 40);
}

// The backdrop: dusk over a lake, in bands, so the title stands on something calmer than a flat fill.
void Backdrop(GameObject* canvas) {
    Stretched("Background", canvas, {0.09f, 0.2f, 0.24f, 1});
    // Full-width bands along the bottom edge, whatever the screen's shape.
    auto band = [canvas](const std::string& name, float y, float height, Color color) {
        RectTransform* rt = Stretched(name, canvas, color);
        // Pulls the full stretch down to the bottom edge: the width still follows the parent,
        // while both vertical anchors are 0, so sizeDelta.y becomes the real height instead of an
        // addition to the parent's.
        rt->SetAnchors({0, 0}, {1, 0});
        rt->sizeDelta = {0, height};
        rt->anchoredPosition = {0, y};
    };
    const Color bands[] = {{0.16f, 0.3f, 0.34f, 1}, {0.12f, 0.25f, 0.27f, 1}, {0.08f, 0.17f, 0.16f, 1}};
    // The y values come out as 160, 100 and 40. At a height of 120 each band overlaps the one
    // before by 60, so no strip of background shows between them.
    for (int i = 0; i < 3; ++i) band("Band" + std::to_string(i), 160.0f - 60.0f * static_cast<float>(i), 120, bands[i]);
    band("Reeds", 20, 40, {0.05f, 0.11f, 0.08f, 1});
}

void Title(GameObject* canvas) {
    Label("Title", canvas, "REEDWATER", {0.5f, 0.5f}, {0, 250}, {1400, 200}, 150);
    Label("Subtitle", canvas, "Duck, bird and deer hunting by the lake", {0.5f, 0.5f}, {0, 120}, {1400, 80}, 46, kDim);
}

// Builds the panel switched off and stores the bar and the prompt in the splash; the panel itself
// is returned for the caller to store. The prompt is off on its own account, so showing the panel
// does not show it too.
GameObject* LoadingPanel(GameObject* canvas, SplashScreen* splash) {
    GameObject* panel =
        RectTransform::CreateElement("LoadingPanel", canvas, {0.5f, 0}, {0, 300}, {900, 140})->gameObject();
    Label("LoadingLabel", panel, "Loading...", {0.5f, 0.5f}, {0, 40}, {900, 60}, 44);
    Box("LoadingTrack", panel, {0.5f, 0.5f}, {0, -30}, {800, 26}, {0, 0, 0, 0.45f}, "Bar");
    auto* bar = Box("LoadingBar", panel, {0.5f, 0.5f}, {0, -30}, {800, 26}, {0.93f, 0.76f, 0.3f, 1}, "Bar")
                    ->gameObject()
                    ->GetComponent<Image>();
    // A filled image shows just a share of its width: 0 is empty, 0.5 shows 400 of the 800 units,
    // and 1 covers the track, which has the same place and size.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    splash->LoadingBar = bar;
    Text* prompt = Label("GoOnPrompt", panel, "Press any key to continue", {0.5f, 0.5f}, {0, -85}, {900, 50}, 34, kDim);
    prompt->gameObject()->SetActive(false);
    splash->GoOnPrompt = prompt->gameObject();
    panel->SetActive(false);
    return panel;
}

// A click anywhere on the splash (behind its panels) asks to go on.
void ClickToGoOn(GameObject* canvas, SplashScreen* splash) {
    // Fully transparent, there just to give the pointer something to hit; it has to be made before
    // the panels to lie behind them.
    RectTransform* rt = Stretched("SplashGoOn", canvas, {0, 0, 0, 0});
    rt->gameObject()->GetComponent<Image>()->raycastTarget = true;
    Handle<SplashScreen> s = splash;
    rt->gameObject()->AddComponent<Button>()->onClick.AddListener([s] {
        if (SplashScreen* sp = s.get()) sp->GoOn();
    });
}

// What the menu plays from its first frame, made now so it shows at once; the music starts as
// soon as it is made, at the player's music volume.
void MenuNeeds(GameObject* root, SplashScreen* splash) {
    auto* music = GameObject::Create("SplashMusic", root)->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    Handle<AudioSource> m = music;
    // These are jobs for the splash to run, not work done here. The music job reads the volume
    // when it runs, and sets clip and volume before Play so the first sound is already right.
    splash->MenuNeeds = {
        [m] {
            if (AudioSource* a = m.get()) {
                a->clip = SoundArt::Get("MusicLake");
                a->volume = GameSettings::Float(PrefKey::MusicValue);
                a->Play();
            }
        },
        [] { SoundArt::Get("Reward"); },
        [] { FigureArt::Get("Duck"); },  // the landscape's flocks
        [] { FigureArt::Get("Bird"); },
    };
}

// Called while the consent key is missing from the prefs. The dimmed layer is the panel and the
// card with its buttons hangs under it, so switching the panel off removes the whole question.
GameObject* ConsentPanel(GameObject* canvas, SplashScreen* splash) {
    GameObject* panel = Stretched("ConsentPanel", canvas, {0, 0, 0, 0.55f})->gameObject();
    panel->GetComponent<Image>()->raycastTarget = true;  // the splash behind it is not for touching
    GameObject* card =
        Box("ConsentCard", panel, {0.5f, 0.5f}, {0, -150}, {1100, 520}, {0.96f, 0.95f, 0.9f, 1}, "Panel")->gameObject();
    Label("ConsentTitle", card, "Your privacy", {0.5f, 0.5f}, {0, 180}, {1000, 90}, 60, {0.12f, 0.2f, 0.15f, 1});
    Text* body = Label("ConsentText", card,
                       "Reedwater is free because it shows ads. We and our ad partners use a device identifier to "
                       "choose and count them. Read how in our privacy policy.",
                       {0.5f, 0.5f}, {0, 30}, {960, 200}, 38, {0.2f, 0.24f, 0.22f, 1});
    body->wrap = true;
    Handle<SplashScreen> s = splash;
    Handle<GameObject> p = panel;
    ButtonOn("PrivacyPolicy", card, "Privacy policy", {-250, -165}, {420, 110}, {0.35f, 0.42f, 0.4f, 1}, [s] {
        if (SplashScreen* sp = s.get()) sp->PrivacyPolicy();
    });
    // The splash takes the answer first, then the panel is hidden. The two handles are checked
    // apart, so the panel closes even if the splash is gone.
    ButtonOn("ConsentPanelOkBTn", card, "OK", {250, -165}, {420, 110}, kGreen, [s, p] {
        if (SplashScreen* sp = s.get()) sp->ConsentPanelOkBTn();
        if (GameObject* g = p.get()) g->SetActive(false);
    });
    return panel;
}

void Build(const std::string& privacyLink) {
    GameObject* root = GameObject::Create("SplashScreen");
    auto* splash = root->AddComponent<SplashScreen>();
    splash->privacyLink = privacyLink;
    auto* click = GameObject::Create("MainAudio", root)->AddComponent<AudioSource>();
    click->playOnAwake = false;
    splash->MainAudioSource = click;
    splash->BtnClickAudio = SoundArt::Get("Click");
    GameObject* canvas = GameObject::Create("SplashCanvas", root);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Backdrop(canvas);
    Title(canvas);
    ClickToGoOn(canvas, splash);
    MenuNeeds(root, splash);
    splash->LoadingPanel = LoadingPanel(canvas, splash);
    // Asked once: an accepted consent is not asked again on the next start.
    if (!Prefs::HasKey(StoredKeys::CosentPanel)) splash->ConsentPanel = ConsentPanel(canvas, splash);
}

}  // namespace

std::string SplashScene::LoadPrivacyLink(const std::string& path) {
    Json root = Json::ParseFile(path);
    const Json& link = root["frontend"]["privacyLink"];
    // Failing through the JSON value lets the error name the file, the line and the field.
    if (!Application::IsOpenableAddress(link.asString())) link.fail("must be a web address (http, https or market)");
    return link.asString();
}

void SplashScene::Register() {
    std::string link = LoadPrivacyLink(Application::DataPath("services.json"));
    // The link is captured by copy: it is a local here, and the builder runs after this function
    // has returned.
    SceneManager::Register(kName, [link](Scene&) { Build(link); });
}

}  // namespace rw
