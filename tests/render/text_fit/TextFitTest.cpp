// Every text the player reads, in every shipped language, laid out in its box with the window's
// font and the renderer's line breaking: the real gameplay scenes are built headless and each
// label's source text is translated and measured; the texts typed into the objective bar and the
// conversation boxes come from the level and cut-scene data. A text that is wider or taller than
// its box, or that a catalogue does not translate, fails with its language, path and sizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/boot/GameBoot.h"
#include "content/levels/LevelTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/economy/Currencies.h"
#include "game/frontend/HuntJournalScreen.h"
#include "game/frontend/SettingsPanel.h"
#include "game/frontend/ShopScript.h"
#include "game/progress/GameSettings.h"
#include "game/services/SaveNotice.h"
#include "game/play/GameManager.h"
#include "kits/localization/Localization.h"
#include "render/gles/Font.h"
#include "render/gles/TextLayout.h"
#include "render/gles/UiDrawList.h"
#include "tests/support/boot/BootedTest.h"

namespace rw {
namespace {

using loc::Localization;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool HasLetters(const std::string& s) {
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return true;
    return false;
}

// A label as the scene lays it out: its path, source text, box (canvas units) and type.
struct Box {
    std::string path, source;
    float width = 0, height = 0, fontSize = 0;
    bool wrap = true;
};

void ForEachObject(GameObject* g, const std::function<void(GameObject*)>& fn) {
    fn(g);
    for (auto& c : g->children()) ForEachObject(c.get(), fn);
}

std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->rootObjects()) ForEachObject(r, [&](GameObject* g) { out.push_back(g); });
    // The consent form lives across scenes, on the run's own root.
    if (Scene* p = SceneManager::persistentScene())
        for (GameObject* r : p->rootObjects())
            if (Transform* form = r->transform().Find("ConsentForm"))
                ForEachObject(form->gameObject(), [&](GameObject* g) { out.push_back(g); });
    return out;
}

// What a run shows: labels with their boxes, and the on-screen buttons' captions.
struct Shown {
    std::vector<Box> labels;
    std::set<std::string> captions;
};

Shown Collect() {
    Shown out;
    // Inactive panels too: every canvas lays out all it holds.
    for (GameObject* g : AllObjects())
        if (Canvas* c = g->GetComponent<Canvas>()) c->UpdateLayout(Canvas::Hidden::LayOut);
    for (GameObject* g : AllObjects()) {
        if (auto* b = g->GetComponent<TouchButton>()) out.captions.insert(UiDrawList::ButtonCaption(b->buttonName));
        Text* t = g->GetComponent<Text>();
        auto* rt = g->GetComponent<RectTransform>();
        if (!t || !rt || !t->localize) continue;
        out.labels.push_back({g->path(), t->text, rt->rect().width, rt->rect().height, t->fontSize, t->wrap});
    }
    return out;
}

// The lines the level and cut-scene data type into labels at run time, by the label's name.
std::vector<std::pair<std::string, std::string>> TypedTexts() {
    std::vector<std::pair<std::string, std::string>> out;
    LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    for (int mode = 0; mode < LevelTables::kModes; ++mode)
        for (const LevelRecord& r : tables.levels(mode)) out.emplace_back("ObjectiveText", r.objective);
    // The menu's labels that its controllers rewrite, with their longest texts.
    for (const char* heading : {"MAIN MENU", "WEAPON SELECTION", "MODE SELECTION", "LEVEL SELECTION"})
        out.emplace_back("HeadingText", heading);
    out.emplace_back("PercText", "COMPLETED 100%");
    out.emplace_back("LevelNoText", "LEVEL 10");
    for (const char* title : {"RATE US", "MORE GAMES", "PRIVACY POLICY", "EXIT GAME"})
        out.emplace_back("heading", title);
    for (const char* question : {"DO YOU WANT TO RATE THIS GAME?", "DO YOU WANT TO VISIT OUR MORE GAMES",
                                 "DO YOU WANT TO VISIT OUR PRIVACY POLICY?", "DO YOU WANT TO QUIT THE GAME?"})
        out.emplace_back("description", question);
    if (std::filesystem::exists(Application::DataPath("menu.json"))) {
        const Json menu = Json::ParseFile(Application::DataPath("menu.json"));
        for (const Json& m : menu["modes"].items())
            out.emplace_back("DescriptionText", "Level 10: " + m["description"].asString());
    }
    // The hunting journal's rows, at their longest.
    for (const char* species : {"Duck", "Bird", "Crow", "Deer", "Bottle"})
        out.emplace_back("JournalSpecies", HuntJournalScreen::SpeciesName(species));
    out.emplace_back("JournalLongest", "999 m");
    out.emplace_back("JournalHuntHits", "Hits: 99/99");
    out.emplace_back("JournalHuntLevel", "Level 10");
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                              "October", "November", "December"})
        out.emplace_back("JournalWhen", std::string("28 ") + month + " 2027, 23:59");
    for (const char* line : {"No shots kept for this hunt", "Press a hunt to see its shots"})
        out.emplace_back("ShotsOfHunt", line);
    if (std::filesystem::exists(Application::DataPath("menu.json"))) {
        const Json menu = Json::ParseFile(Application::DataPath("menu.json"));
        for (const Json& m : menu["modes"].items()) out.emplace_back("JournalMode", m["name"].asString());
    }
    // The trophy lodge's plaque, its longest lines.
    for (const char* title : {"Mallard", "Buck", "Doe", "Pigeon"}) out.emplace_back("PlaqueTitle", title);
    for (const char* how : {"Take a duck in Duck Hunting: your longest shot hangs here.",
                            "Take a deer in Deer Hunting: your longest shot stands here.",
                            "Take a bird in Birds Hunting: your longest shot perches here."})
        out.emplace_back("HowToEarn", how);
    out.emplace_back("PlaqueDistance", "999 m");
    out.emplace_back("PlaqueLevel", "Level 10");
    for (HitZone z : {HitZone::Head, HitZone::Neck, HitZone::HeartLungs, HitZone::Body, HitZone::Legs, HitZone::Wing})
        out.emplace_back("PlaqueZone", HitZoneCaption(z));
    {
        const Json weapons = Json::ParseFile(Application::DataPath("weapons.json"));
        for (const Json& w : weapons["weapons"].items()) out.emplace_back("PlaqueWeapon", w["name"].asString());
    }
    for (const auto& [label, line] : std::vector<std::pair<std::string, std::string>>(out))
        if (label == "JournalWhen") out.emplace_back("PlaqueWhen", line);
        else if (label == "JournalMode")
            out.emplace_back("PlaqueMode", line);
    // The shot placement cards' zone names.
    for (HitZone z : {HitZone::Head, HitZone::Neck, HitZone::HeartLungs, HitZone::Body, HitZone::Legs})
        out.emplace_back("ZoneText", HitZoneCaption(z));
    Json story = Json::ParseFile(Application::DataPath("story/story.json"));
    for (const Json& c : story["cutScenes"].items()) {
        Json scene = Json::ParseFile(Application::DataPath("cutscenes/" + c["file"].asString()));
        std::vector<Json> talks = {scene};
        if (scene.has("talks"))
            for (const Json& t : scene["talks"].items()) talks.push_back(t);
        for (const Json& talk : talks)
            for (const char* who : {"PlayerText", "FatherText"})
                for (const Json& line : talk[who].items()) out.emplace_back("Line", line.asString());
    }
    return out;
}

class TextFitTest : public test::BootedTest {
protected:
    TextFitTest() : BootedTest("rw-text-fit") {}

    void SetUp() override {
        BootedTest::SetUp();
        ASSERT_TRUE(font_.Load(kFontPath));
    }

    // The booted tests' start with a settings file of the run's own.
    BootOptions OptionsWith(const std::string& prefs) const {
        BootOptions o = Options();
        o.prefsPath = (dir_ / (prefs + ".db")).string();
        return o;
    }
    // The game started at `scene`; false (and a failure) when the start-up refused.
    bool StartAt(const std::string& scene, const std::string& prefs) {
        BootOptions o = OptionsWith(prefs);
        o.firstScene = scene;
        std::ostringstream err;
        const bool started = GameBoot::Start(o, err);
        EXPECT_TRUE(started) << err.str();
        return started;
    }

    // "\"text\" needs W x H in BW x BH (N lines)" when `text`, laid out at `fontSize` (wrapped or not),
    // does not fit `box`; empty when it fits.
    std::string Overflow(const std::string& text, float fontSize, const UiRect& box, bool wrap) const {
        TextLayout lay = TextLayout::Lay(font_, text, fontSize / Font::kBakedHeight, box.width, wrap);
        if (lay.FitsIn(box.width, box.height)) return "";
        return "\"" + text + "\" needs " + std::to_string(lay.width) + " x " + std::to_string(lay.height) + " in " +
               std::to_string(box.width) + " x " + std::to_string(box.height) + " (" +
               std::to_string(lay.lines.size()) + " lines)";
    }

    // `fn` with each shipped language in force, by index and code; the first language is put back.
    static void InEveryLanguage(const std::function<void(size_t index, const std::string& code)>& fn) {
        const auto& languages = Localization::Languages();
        for (size_t i = 0; i < languages.size(); ++i) {
            Localization::SetLanguage(static_cast<int>(i));
            fn(i, languages[i].code);
        }
        Localization::SetLanguage(0);
    }

    // The gameplay scene of `mode` at its first level, as the game builds it.
    Shown Level(int mode, int weapon) {
        BootOptions o = OptionsWith("prefs" + std::to_string(mode));
        o.mode = mode;
        o.level = 0;
        o.weapon = weapon;
        std::ostringstream err;
        EXPECT_TRUE(GameBoot::Start(o, err)) << err.str();
        for (int f = 0; f < 600 && !(GameManager::Instance && SceneManager::loadedScenes().size() == 2); ++f)
            Runtime::Frame();
        EXPECT_TRUE(GameManager::Instance) << "mode " << mode << " never built its gameplay scene";
        Shown s = Collect();
        GameBoot::Shutdown();
        return s;
    }

    // A front-end scene (the splash, the menu) after its first second, when the game has it.
    Shown FrontEnd(const std::string& scene) {
        StartAt(scene, "prefs-" + scene);
        if (!SceneManager::IsRegistered(scene)) {
            GameBoot::Shutdown();
            return {};
        }
        Runtime::Frames(60);
        Shown s = Collect();
        EXPECT_FALSE(s.labels.empty()) << scene << " shows no text";
        GameBoot::Shutdown();
        return s;
    }

    // Every run the shipped game makes a player read, merged.
    Shown Everything() {
        Shown all;
        auto add = [&all](const Shown& s) {
            all.labels.insert(all.labels.end(), s.labels.begin(), s.labels.end());
            all.captions.insert(s.captions.begin(), s.captions.end());
        };
        for (const char* scene : {"Splash", "MainMenu"}) add(FrontEnd(scene));
        for (auto [mode, weapon] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 8}}) add(Level(mode, weapon));
        // The typed lines go into every label of the name they are typed into.
        const auto typed = TypedTexts();
        std::vector<Box> extra;
        for (const Box& b : all.labels)
            for (const auto& [label, line] : typed)
                if (b.path.size() >= label.size() && b.path.ends_with("/" + label)) {
                    Box t = b;
                    t.source = line;
                    extra.push_back(t);
                }
        EXPECT_FALSE(extra.empty()) << "no objective bar or conversation box was found";
        all.labels.insert(all.labels.end(), extra.begin(), extra.end());
        // The modes share most of the HUD: each box and text once.
        std::set<std::string> seen;
        std::vector<Box> unique;
        for (const Box& b : all.labels) {
            std::ostringstream id;
            id << b.path << '|' << b.source << '|' << b.width << 'x' << b.height << '|' << b.fontSize << '|' << b.wrap;
            if (seen.insert(id.str()).second) unique.push_back(b);
        }
        all.labels = std::move(unique);
        return all;
    }

    // Boots once to load the catalogues as the game does (the list of languages comes with them).
    void LoadCatalogues() {
        Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
    }

    Font font_;
};

TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    Shown shown = Everything();
    LoadCatalogues();
    const auto& languages = Localization::Languages();
    ASSERT_GE(languages.size(), 8u);
    std::vector<std::string> overflows;
    int measured = 0;
    for (const Box& b : shown.labels) {
        if (!HasLetters(b.source)) continue;
        for (size_t i = 0; i < languages.size(); ++i) {
            const std::string shownText = Localization::TranslateIn(static_cast<int>(i), b.source);
            ++measured;
            if (std::string o = Overflow(shownText, b.fontSize, UiRect{0, 0, b.width, b.height}, b.wrap); !o.empty())
                overflows.push_back(languages[i].code + ": " + b.path + ": " + o);
        }
    }
    EXPECT_GT(measured, 0);
    std::ostringstream all;
    for (const std::string& o : overflows) all << "\n  " << o;
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " texts overflow their boxes:" << all.str();
    Localization::Unload();
}

TEST_F(TextFitTest, EveryTextThePlayerReadsHasATranslationInEveryLanguage) {
    Shown shown = Everything();
    LoadCatalogues();
    std::set<std::string> sources(shown.captions.begin(), shown.captions.end());
    for (const Box& b : shown.labels)
        if (HasLetters(b.source)) sources.insert(b.source);
    std::vector<std::string> missing;
    const auto& languages = Localization::Languages();
    // A language's own name shows as written in every language, so the player finds it.
    for (const loc::Language& l : languages) sources.erase(l.name);
    for (const std::string& s : sources)
        for (size_t i = 1; i < languages.size(); ++i)
            if (!Localization::Catalogue(static_cast<int>(i))->Find(Localization::KeyOf(s)))
                missing.push_back(languages[i].code + ": \"" + s + "\"");
    std::ostringstream all;
    for (const std::string& m : missing) all << "\n  " << m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts have no translation:" << all.str();
    Localization::Unload();
}

TEST_F(TextFitTest, TheFontDrawsEveryLetterOfEveryCatalogue) {
    LoadCatalogues();
    std::vector<std::string> uncovered;
    for (size_t i = 0; i < Localization::Languages().size(); ++i)
        for (const auto& [id, text] : Localization::Catalogue(static_cast<int>(i))->entries())
            for (size_t at = 0; at < text.size();) {
                uint32_t cp = Font::NextCodepoint(text, at);
                if (cp != '\n' && !font_.covers(cp))  // a line break is laid out, not drawn
                    uncovered.push_back(Localization::Languages()[i].code + ": U+" + std::to_string(cp) + " in \"" +
                                        text + "\"");
            }
    std::ostringstream all;
    for (const std::string& u : uncovered) all << "\n  " << u;
    EXPECT_TRUE(uncovered.empty()) << all.str();
    Localization::Unload();
}

// The labels the game writes numbers and prices into, not translated as a whole, with the longest
// each shows, in every language: the balances beside their icons (header, shop, trophies, the VC
// offer), each gun's prices and "Unlocked" in the shop, put together from translated words, and the
// key names on the rebind buttons.
TEST_F(TextFitTest, BalancesAndShopPricesFitInEveryLanguage) {
    ASSERT_TRUE(StartAt("MainMenu", "prefs-prices"));
    Runtime::Frames(30);
    Collect();                                              // lays out every canvas, hidden panels too
    const std::vector<GameObject*> objects = AllObjects();  // hidden panels too
    auto named = [&objects](const std::string& name) -> GameObject* {
        for (GameObject* g : objects)
            if (g->name() == name) return g;
        return nullptr;
    };
    auto label = [&named](const std::string& name) -> Text* {
        GameObject* g = named(name);
        return g ? g->GetComponent<Text>() : nullptr;
    };
    std::vector<std::string> overflows;
    auto measure = [&](const Text& t, const std::string& text, const std::string& language) {
        const UiRect& box = t.gameObject()->GetComponent<RectTransform>()->rect();
        if (std::string o = Overflow(text, t.fontSize, box, t.wrap); !o.empty())
            overflows.push_back(language + ": " + t.gameObject()->path() + ": " + o);
    };
    int balances = 0;
    for (const char* name : {"CoinsText", "DiamondText", "VcText", "VcPanel_Text", "ShopCoinsText", "ShopDiamondText",
                             "ShopVcText", "AchievementCoinsText", "AchievementDiamondText"}) {
        Text* t = label(name);
        if (!t) {
            ADD_FAILURE() << "no balance label " << name;
            continue;
        }
        ++balances;
        for (int amount : {99999, 100000, 999999, 9999999, 99999999, 999999999, 2147483647})
            measure(*t, Currencies::ShortBalance(amount), "any");
    }
    EXPECT_EQ(balances, 9);
    GameObject* shopPanel = named("ShopPenel");
    ASSERT_NE(shopPanel, nullptr);
    const ShopScript* shop = shopPanel->GetComponent<ShopScript>();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->gunPriceTexts.empty());
    // The key names on the rebind buttons, each of the controls' default keys and pad buttons.
    GameObject* rebind = named("Rebind_BtnClick0");
    ASSERT_NE(rebind, nullptr);
    const Text* key = rebind->transform().Find("Label")->gameObject()->GetComponent<Text>();
    InEveryLanguage([&](size_t, const std::string& code) {
        for (size_t g = 0; g < shop->gunPriceTexts.size() && g < shop->gunPrices.size(); ++g) {
            measure(*shop->gunPriceTexts[g], ShopScript::PriceLine(shop->gunPrices[g]), code);
            measure(*shop->gunPriceTexts[g], Text::Translate("Unlocked"), code);
        }
        for (const GameSettings::Action& a : GameSettings::Actions())
            for (std::string_view input : {a.key, a.pad})
                if (!input.empty()) measure(*key, SettingsPanel::InputText(std::string(input)), code);
    });
    std::ostringstream all;
    for (const std::string& m : overflows) all << "\n  " << m;
    EXPECT_TRUE(overflows.empty()) << overflows.size()
                                   << " numbers, prices or key names overflow their boxes:" << all.str();
}

// The shots of a hunt pressed in the journal, written from translated pieces, at their longest: each
// weapon's name, then every listed shot a three-digit one in the heart and lungs, and more after them.
TEST_F(TextFitTest, TheJournalsShotLinesFitInEveryLanguage) {
    ASSERT_TRUE(StartAt("MainMenu", "prefs-journal"));
    Runtime::Frames(30);
    Collect();
    Text* label = nullptr;
    for (GameObject* g : AllObjects())
        if (g->name() == "ShotsOfHunt") label = g->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    const UiRect box = label->gameObject()->GetComponent<RectTransform>()->rect();
    std::vector<std::string> overflows;
    const Json weapons = Json::ParseFile(Application::DataPath("weapons.json"));
    int measured = 0;
    InEveryLanguage([&](size_t, const std::string& code) {
        for (const Json& w : weapons["weapons"].items()) {
            ++measured;
            std::vector<ShotRecord> shots(HuntJournalScreen::kShotsListed + 1,
                                          {w["name"].asString(), 999, true, "Deer", HitZone::HeartLungs, 1});
            if (std::string o = Overflow(HuntJournalScreen::ShotLine(shots), label->fontSize, box, true); !o.empty())
                overflows.push_back(code + ": " + o);
        }
    });
    std::ostringstream all;
    for (const std::string& m : overflows) all << "\n  " << m;
    EXPECT_GE(measured, 8 * 10);  // eight languages, ten weapons
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " shot lines overflow:" << all.str();
}

// The start's notices about the settings file, in the strip they show in, in every language: the
// two fixed ones and the restored one with each month's date at its longest (two-digit day, late
// hour). Each is translated, with its placeholder filled.
TEST_F(TextFitTest, TheSettingsNoticesFitTheirStripInEveryLanguage) {
    ASSERT_TRUE(StartAt("Splash", "prefs-notice"));
    Runtime::Frames(2);
    Scene* persistent = SceneManager::persistentScene();
    ASSERT_NE(persistent, nullptr);
    Text* label = nullptr;
    for (GameObject* r : persistent->rootObjects())
        if (Transform* t = r->transform().Find("SaveNoticeCanvas")) {
            if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) c->UpdateLayout(Canvas::Hidden::LayOut);
            if (Transform* l = t->Find("NoticeText/NoticeLabel")) label = l->gameObject()->GetComponent<Text>();
        }
    ASSERT_NE(label, nullptr);
    const UiRect box = label->gameObject()->GetComponent<RectTransform>()->rect();
    ASSERT_GT(box.width, 0);
    std::vector<std::chrono::system_clock::time_point> moments;
    for (int month = 0; month < 12; ++month) {
        std::tm tm{};
        tm.tm_year = 2027 - 1900;
        tm.tm_mon = month;
        tm.tm_mday = 28;
        tm.tm_hour = 23;
        tm.tm_min = 59;
        tm.tm_isdst = -1;
        moments.push_back(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
    }
    ASSERT_GE(Localization::Languages().size(), 8u);
    std::vector<std::string> faults;
    InEveryLanguage([&](size_t i, const std::string& code) {
        std::vector<std::string> texts = {Text::Translate(SaveNotice::kMessage),
                                          Text::Translate(SaveNotice::kFreshMessage)};
        for (auto m : moments) texts.push_back(SaveNotice::RestoredMessage(m));
        const std::string restoredEnglish = std::string(SaveNotice::kRestoredMessage).substr(0, 40);
        for (size_t k = 0; k < texts.size(); ++k) {
            const std::string& text = texts[k];
            const std::string english = k == 0   ? SaveNotice::kMessage
                                        : k == 1 ? SaveNotice::kFreshMessage
                                                 : restoredEnglish;
            if (i > 0 && text.starts_with(english)) faults.push_back(code + ": untranslated \"" + text + "\"");
            if (text.find('{') != std::string::npos) faults.push_back(code + ": unfilled \"" + text + "\"");
            if (std::string o = Overflow(text, label->fontSize, box, label->wrap); !o.empty())
                faults.push_back(code + ": " + o);
        }
    });
    EXPECT_NE(SaveNotice::RestoredMessage(moments[0]).find("28 January 2027, 23:59."), std::string::npos)
        << SaveNotice::RestoredMessage(moments[0]);
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " notices fail:" << all.str();
}

}  // namespace
}  // namespace rw
