/*
 * Registers driver commands that load scenes, read and write named values, and find and work
 * objects of the interface. Object commands pass their text through Resolve, and click and slider
 * then go through Usable, which refuses a control that is missing, inactive or not interactable.
 * The get command tries the ad unit ids, then the player settings, then the table built by Fields,
 * while set uses the table alone. Table entries hold getters rather than addresses inside live
 * objects, so an owner is looked up again for each command and Locate must confirm it is there
 * before a value is touched.
 */
#include "app/driver/SceneCommands.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/driver/DriverText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/InternetConnectivity_Check.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewards.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/WeaponSelection.h"
#include "game/play/GameManager.h"
#include "game/progress/GameSettings.h"
#include "game/progress/StoredKeys.h"
#include "engine/audio/AudioListener.h"
#include "kits/localization/Localization.h"

namespace rw {
namespace {

using Sel = MainMenuController;

// Depth-first search that tests an object before its children, so a parent wins over a descendant
// of the same name, and an earlier child's whole subtree is searched before the next child.
GameObject* FirstNamed(GameObject* g, const std::string& name, bool activeOnly) {
    // Returning here drops the whole subtree. With activeOnly that loses nothing, since no object
    // below an inactive one is active in the hierarchy.
    if (g->isDestroyQueued() || (activeOnly && !g->activeInHierarchy())) return nullptr;
    if (g->name() == name) return g;
    for (auto& child : g->children())
        if (GameObject* found = FirstNamed(child.get(), name, activeOnly)) return found;
    return nullptr;
}

// Returns null when nothing matches. The pointer is meant for immediate use: a later frame may
// destroy the object, which is why `until` resolves its name again on each turn.
GameObject* Resolve(const std::string& ref) {
    // A local list, so the persistent scene can be added at the end, where its objects are tried
    // after those of the loaded scenes.
    std::vector<Scene*> scenes = SceneManager::loadedScenes();
    // The objects that live for the whole run (the services, their consent form and ad cover) too.
    if (Scene* persistent = World::get().persistentScene()) scenes.push_back(persistent);
    // Only the first slash splits: "HUD/GeneralCanvas/ScoreBox/Score" gives the root "HUD" and
    // leaves "GeneralCanvas/ScoreBox/Score" to Transform::Find. If several roots share the name,
    // the next is tried when one has no such path. This form does not prefer active objects.
    if (const size_t slash = ref.find('/'); slash != std::string::npos) {
        const std::string root = ref.substr(0, slash), rest = ref.substr(slash + 1);
        for (Scene* s : scenes)
            for (GameObject* r : s->rootObjects())
                if (r->name() == root && !r->isDestroyQueued())
                    if (Transform* t = r->transform().Find(rest)) return t->gameObject();
        return nullptr;
    }
    // The pass is the outer loop, so an active object in the last scene wins over an inactive one
    // of the same name in the first.
    for (bool activeOnly : {true, false})
        for (Scene* s : scenes)
            for (GameObject* r : s->rootObjects())
                if (GameObject* found = FirstNamed(r, ref, activeOnly)) return found;
    return nullptr;
}

// Exact and case-sensitive: "True" or an empty text gives nullopt, which `set` turns into an error
// without writing.
std::optional<bool> ParseFlag(const std::string& v) {
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    return std::nullopt;
}

std::string Flag(bool b) { return b ? "true" : "false"; }

// The ad manager's unit ids, which the remote configuration may replace.
DriverReply AdUnitField(const std::string& name) {
    AdsManagerCustom* m = AdsManagerCustom::instance.get();
    if (!m) return DriverReply::Error("get: there is no ad manager");
    // The caller has already matched the "AdsManagerCustom." prefix, so the dot is there:
    // "AdsManagerCustom.bannerId" leaves "bannerId".
    const std::string field = name.substr(name.find('.') + 1);
    // Pointers to the manager's own strings, so the reply shows the ids in force now. They are not
    // kept past this call.
    const std::pair<const char*, const std::string*> fields[] = {{"interId", &m->interId},
                                                                 {"rewardedId", &m->rewardedId},
                                                                 {"bannerId", &m->bannerId},
                                                                 {"RectangleBannerId", &m->RectangleBannerId},
                                                                 {"appOpenId", &m->appOpenId}};
    for (auto [n, v] : fields)
        if (field == n) return DriverReply::Ok(*v);
    return DriverReply::Error("get: AdsManagerCustom has no field \"" + field +
                              "\" (interId, rewardedId, bannerId, RectangleBannerId, appOpenId)");
}

// A named value of the selection state, the menu controller or the level controller: where it lives
// (null while its owner is not loaded) and, for a named state, how it reads and writes as text.
struct Field {
    // Compared as a whole, prefix included, so a value that should answer to a short and a long
    // name needs two entries.
    const char* name;
    const char* owner;  // what must be loaded, for the message when it is not; null: always there
    // An entry fills exactly one of intAt, flagAt or the read and write pair. Locate, get and set
    // tell the kinds apart by which function is set, so filling two would make them disagree.
    std::function<int*()> intAt;
    std::function<bool*()> flagAt;
    std::function<std::string()> read;              // other kinds
    std::function<bool(const std::string&)> write;  // other kinds; false: not a value of the kind
};

// These ask for the instance at each call because a scene load can remove or replace it. They are
// plain functions so that Member can take their address.
GameManager* LiveLevel() { return GameManager::Instance.get(); }
Sel* LiveMenu() { return Sel::Instance.get(); }
WeaponSelection* LiveWeaponScreen() { return WeaponSelection::instance.get(); }

// A field that is member `m` of the object `live` returns, for as long as there is one; `owner`
// names it in the message when there is none.
template <class Owner, class T>
Field Member(const char* name, const char* owner, Owner* (*live)(), T Owner::*m) {
    // Stops any other member type with a readable message instead of a conversion error further
    // down.
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool>, "fields are ints or flags");
    Field f{name, owner, nullptr, nullptr, nullptr, nullptr};
    // Holds only the accessor and the member pointer, and finds the object when called. Null means
    // there is no owner, which Locate reports as an error.
    auto at = [live, m]() -> T* {
        Owner* o = live();
        return o ? &(o->*m) : nullptr;
    };
    // Must be `if constexpr`: a getter returning int* cannot be stored in flagAt, nor one
    // returning bool* in intAt, so the branch not taken must not be compiled.
    if constexpr (std::is_same_v<T, bool>) f.flagAt = at;
    else
        f.intAt = at;
    return f;
}

// Gives the enumerators' exact spelling, which scripts must type as it stands. The result is used
// both to print the state and to match the text given to `set`, so a changed spelling here changes
// both.
const char* StateName(MainMangerState s) {
    switch (s) {
        case MainMangerState::MainMenu: return "MainMenu";
        case MainMangerState::Weaponselection: return "Weaponselection";
        case MainMangerState::ModeSelection: return "ModeSelection";
        case MainMangerState::Shop: return "Shop";
        case MainMangerState::DailyReward: return "DailyReward";
        case MainMangerState::LevelSelecion: return "LevelSelecion";
    }
    // Reached only by a value outside the listed states.
    return "?";
}

// The single table behind get and set. It is built on the first call and then shared, so pointers
// to its entries stay valid for the rest of the run.
const std::vector<Field>& Fields() {
    // For static members, whose address never changes: the getter returns the captured pointer, is
    // never null, and so needs no owner name.
    auto sel = [](const char* n, int* p) { return Field{n, nullptr, [p] { return p; }, nullptr, nullptr, nullptr}; };
    auto selFlag = [](const char* n, bool* p) {
        return Field{n, nullptr, nullptr, [p] { return p; }, nullptr, nullptr};
    };
    // One member of what the live instance reads (null while it is not loaded).
    auto gm = [](const char* n, auto m) { return Member(n, "level controller", &LiveLevel, m); };
    auto menu = [](const char* n, auto m) { return Member(n, "menu controller", &LiveMenu, m); };
    auto weapon = [](const char* n, auto m) { return Member(n, "weapon screen", &LiveWeaponScreen, m); };
    auto menuState = [](const char* n) {
        Field f{n, "menu controller", nullptr, nullptr, nullptr, nullptr};
        // Reading and writing dereference the menu without a test. They rely on Locate having
        // found Sel::Instance first, so they must not be called on a field obtained in another
        // way.
        f.read = [] { return std::string(StateName(Sel::Instance->CurrentState)); };
        f.write = [](const std::string& v) {
            // Takes the state's name or its number, so "0" and the name StateName gives for 0 have
            // the same effect. The upper bound has to grow with the enumeration, or a new state
            // could be read but not set.
            for (int i = 0; i <= 5; ++i)
                if (v == StateName(static_cast<MainMangerState>(i)) || v == std::to_string(i)) {
                    // Only the variable changes; no method of the menu is called from here.
                    Sel::Instance->CurrentState = static_cast<MainMangerState>(i);
                    return true;
                }
            return false;
        };
        return f;
    };
    // DailyRewards::instance is itself a function returning the object, so it is passed directly
    // where the others need a wrapper.
    auto daily = [](const char* n, auto m) { return Member(n, "reward calendar", &DailyRewards::instance, m); };
    // The unprefixed selection names and their "MainMenuController." forms share the same storage,
    // so a value set through one is read through the other. The two skipInternet names share one
    // flag in the same way.
    static const std::vector<Field> fields = {
        sel("SelectedMode", &Sel::SelectedMode),
        sel("SelectedLevel", &Sel::SelectedLevel),
        sel("selectWeapon", &Sel::selectWeapon),
        selFlag("isModeCompleted", &Sel::isModeCompleted),
        selFlag("IsSelection", &Sel::IsSelection),
        sel("MainMenuController.SelectedMode", &Sel::SelectedMode),
        sel("MainMenuController.SelectedLevel", &Sel::SelectedLevel),
        sel("MainMenuController.selectWeapon", &Sel::selectWeapon),
        selFlag("MainMenuController.isModeCompleted", &Sel::isModeCompleted),
        selFlag("MainMenuController.IsSelection", &Sel::IsSelection),
        menuState("MainMenuController.CurrentState"),
        selFlag("MainMenuController.skipInternet", &InternetConnectivity_Check::skipInternet),
        selFlag("InternetConnectivity_Check.skipInternet", &InternetConnectivity_Check::skipInternet),
        menu("MainMenuController.startingCoins", &Sel::startingCoins),
        menu("MainMenuController.StartingDiamonds", &Sel::StartingDiamonds),
        menu("MainMenuController.StartingVc", &Sel::StartingVc),
        menu("MainMenuController.sniperOfferCoins", &Sel::sniperOfferCoins),
        menu("MainMenuController.sniperOfferVc", &Sel::sniperOfferVc),
        weapon("WeaponSelection.CurrentIndex", &WeaponSelection::CurrentIndex),
        weapon("WeaponSelection.RewardedVideoDelay", &WeaponSelection::RewardedVideoDelay),
        gm("GameManager.EnemiesKilledCounter", &GameManager::EnemiesKilledCounter),
        gm("GameManager.badegeTemp", &GameManager::badegeTemp),
        gm("GameManager.totalReward", &GameManager::totalReward),
        gm("GameManager.landCalOnce", &GameManager::landCalOnce),
        gm("GameManager.completed", &GameManager::completed),
        gm("GameManager.ExitVehicalCutscene", &GameManager::ExitVehicalCutscene),
        gm("GameManager.failed", &GameManager::failed),
        gm("GameManager.LevelCompleted", &GameManager::LevelCompleted),
        gm("GameManager.CaScare", &GameManager::CaScare),
        gm("GameManager.misshotdelay", &GameManager::misshotdelay),
        gm("GameManager.ishitTarget", &GameManager::ishitTarget),
        daily("DailyRewards.availableReward", &DailyRewards::availableReward),
        daily("DailyRewards.lastReward", &DailyRewards::lastReward),
    };
    return fields;
}

// Linear search for an exact name; null when there is none.
const Field* FindField(const std::string& name) {
    for (const Field& f : Fields())
        if (name == f.name) return &f;
    return nullptr;
}

// The field, or an error message.
const Field* Locate(const std::string& name, std::string& error) {
    const Field* field = FindField(name);
    if (!field) {
        error = "no field " + name;
        return nullptr;
    }
    // Calls the getter to see whether the owner is loaded. A field with neither getter is judged
    // by the menu controller, which is right for CurrentState; a read and write field with another
    // owner would need its own test here.
    const bool there = field->intAt    ? field->intAt() != nullptr
                       : field->flagAt ? field->flagAt() != nullptr
                                       : Sel::Instance.get() != nullptr;
    if (!there) {
        // The owner name is null only for static fields, whose getters never return null, so no
        // null pointer reaches this message.
        error = std::string("no ") + field->owner + " in the loaded scenes";
        return nullptr;
    }
    return field;
}

// The global listener volume, or a player setting by its stored key ("LookSensitivity",
// "KeyBindJump"), as the game reads it; nullopt for other names.
std::optional<DriverReply> SettingValue(const std::string& name) {
    if (name == "AudioListener.volume") return DriverReply::Ok(DriverText::Float(AudioListener::volume()));
    // Goes through the known setting keys only, so a misspelt name falls through to nullopt and
    // get can go on to the field table.
    for (std::string_view key : GameSettings::Keys()) {
        if (name != key) continue;
        // The declared type of the stored key picks the reader. Find's result is used unchecked,
        // so each key from GameSettings::Keys must also be known to StoredKeys.
        if (StoredKeys::Find(key)->type == PrefType::Int)
            return DriverReply::Ok(std::to_string(GameSettings::Int(key)));
        return DriverReply::Ok(DriverText::Float(GameSettings::Float(key)));
    }
    const auto actions = GameSettings::Actions();
    for (bool pad : {false, true}) {
        // Keyboard names are tried before pad names. The position in the action list, not the
        // control's name, is what Binding receives together with the pad flag.
        const std::string_view prefix = pad ? GameSettings::PadBind : GameSettings::KeyBind;
        for (size_t i = 0; i < actions.size(); ++i)
            if (name == std::string(prefix) + std::string(actions[i].control))
                return DriverReply::Ok(GameSettings::Binding(i, pad));
    }
    return std::nullopt;
}

DriverReply NotFound(const std::string& ref) { return DriverReply::Error("no object " + ref); }

// The control `T` on a live, working object, or an error reply.
template <class T>
std::optional<DriverReply> Usable(const std::string& ref, GameObject*& g, T*& control, const char* kind) {
    // Fills g and control as it goes; both are non-null only once the result is nullopt. The first
    // failed test decides the message, and messages after the lookup give the full path, which
    // shows which object a bare name picked.
    g = Resolve(ref);
    if (!g) return NotFound(ref);
    control = g->GetComponent<T>();
    if (!control) return DriverReply::Error(g->path() + " has no " + kind);
    // Needed because Resolve falls back to inactive objects when no active one has the name.
    if (!g->activeInHierarchy()) return DriverReply::Error(g->path() + " is inactive");
    if (!control->IsInteractable()) return DriverReply::Error(g->path() + " is not interactable");
    return std::nullopt;
}

}  // namespace

// The handlers keep a reference to the registry for their usage errors, so it must outlive them
// and stay where it is. Each handler checks its argument count before it reads an argument.
void AddSceneCommands(CommandRegistry& c) {
    c.Add("load", "load SCENE", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("load");
        if (!SceneManager::IsRegistered(cmd.arg(0))) return DriverReply::Error("no scene " + cmd.arg(0));
        SceneManager::LoadScene(cmd.arg(0));
        // Without this frame the next command in a script would still find the objects of the old
        // scene.
        Runtime::Frame();
        return DriverReply::Ok();
    });
    c.Add("scenes", "scenes", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("scenes");
        std::string names;
        // The separator is empty before the first name, so two scenes give "A B" with no leading
        // space. The persistent scene that Resolve searches is not added here.
        for (Scene* s : SceneManager::loadedScenes()) names += (names.empty() ? "" : " ") + s->name();
        return DriverReply::Ok(names);
    });
    c.Add("get", "get NAME", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("get");
        // With a start position of 0, rfind tests the prefix only and does not search the rest of
        // the name.
        if (cmd.arg(0).rfind("AdsManagerCustom.", 0) == 0) return AdUnitField(cmd.arg(0));
        if (auto setting = SettingValue(cmd.arg(0))) return *setting;
        std::string error;
        const Field* f = Locate(cmd.arg(0), error);
        if (!f) return DriverReply::Error(error);
        // Must come before the line below: a field with a reader has no getter, and calling an
        // empty std::function throws.
        if (f->read) return DriverReply::Ok(f->read());
        return DriverReply::Ok(f->flagAt ? Flag(*f->flagAt()) : std::to_string(*f->intAt()));
    });
    c.Add("set", "set NAME VALUE", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 2) return c.UsageError("set");
        // Settings and ad unit ids are not consulted here, so they are read-only to scripts:
        // setting AudioListener.volume replies that there is no such field.
        std::string error;
        const Field* f = Locate(cmd.arg(0), error);
        if (!f) return DriverReply::Error(error);
        if (f->write) {
            if (!f->write(cmd.arg(1)))
                return DriverReply::Error("set: " + cmd.arg(0) + " has no value \"" + cmd.arg(1) + "\"");
        } else if (f->flagAt) {
            // Parsed before the assignment, so a refused text leaves the old value in place. The
            // integer branch keeps the same order.
            std::optional<bool> v = ParseFlag(cmd.arg(1));
            if (!v) return DriverReply::Error("set: " + cmd.arg(0) + " takes true, false, 1 or 0");
            *f->flagAt() = *v;
        } else {
            std::optional<int> v = DriverText::ParseInt(cmd.arg(1));
            if (!v) return DriverReply::Error("set: not a 32-bit integer: \"" + cmd.arg(1) + "\"");
            *f->intAt() = *v;
        }
        return DriverReply::Ok();
    });
    c.Add("active", "active NAME|PATH", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("active");
        GameObject* g = Resolve(cmd.arg(0));
        if (!g) return NotFound(cmd.arg(0));
        return DriverReply::Ok(Flag(g->activeInHierarchy()));
    });
    // Plays on until NAME is on screen, for a moment that comes when something is done rather than
    // at a set time; the game seconds it took, counted as `seconds` counts them.
    c.Add("until", "until NAME|PATH [MAX_SECONDS]", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() < 1 || cmd.argCount() > 2) return c.UsageError("until");
        // With no limit given, 60 seconds. A text that is not a number leaves this empty and gets
        // the usage error, as a negative limit does.
        const std::optional<double> most = cmd.argCount() == 2 ? DriverText::ParseDouble(cmd.arg(1)) : 60.0;
        if (!most || *most < 0) return c.UsageError("until");
        // A name that matches nothing at the start fails at once, so a typing mistake does not
        // cost the whole wait. Inside the loop a missing object is tolerated.
        if (!Resolve(cmd.arg(0))) return NotFound(cmd.arg(0));
        double passed = 0;
        for (;;) {
            GameObject* g = Resolve(cmd.arg(0));  // looked up each frame: it may go with a scene
            // Tested before any frame runs, so an object that is already active replies 0, and one
            // that turns on in the last permitted frame still counts.
            if (g && g->activeInHierarchy()) return DriverReply::Ok(DriverText::Float(static_cast<float>(passed)));
            // The small slack absorbs rounding in the sum: ten steps of 0.1 add up to just under
            // 1.0, and a limit of 1 would otherwise run an eleventh frame. A limit of 0 tests once
            // and plays nothing.
            if (passed >= *most - 1e-9 || Application::quitRequested()) break;
            const double game0 = Time::timeAsDouble(), real0 = Time::unscaledTimeAsDouble();
            Runtime::Frame();
            const double game = Time::timeAsDouble() - game0;
            // When the game clock stands still, as in a pause, the unscaled time counts instead. A
            // paused frame of 0.02 real seconds adds 0.02, so the limit is still reached.
            passed += game > 0 ? game : Time::unscaledTimeAsDouble() - real0;
        }
        return DriverReply::Error("until: " + cmd.arg(0) + " was not on after " +
                                  DriverText::Float(static_cast<float>(*most)) + " s");
    });
    c.Add("text", "text NAME|PATH", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("text");
        GameObject* g = Resolve(cmd.arg(0));
        if (!g) return NotFound(cmd.arg(0));
        Text* t = g->GetComponent<Text>();
        if (!t) t = g->GetComponentInChildren<Text>(true);
        if (!t) return DriverReply::Error(g->path() + " has no label");
        return DriverReply::Ok(t->Displayed());
    });
    c.Add("click", "click NAME|PATH", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("click");
        GameObject* g = nullptr;
        Button* b = nullptr;
        // A filled result is the refusal to send back; past this line b is a usable button.
        if (auto refused = Usable(cmd.arg(0), g, b, "button")) return *refused;
        b->Click();
        return DriverReply::Ok();
    });
    c.Add("slider", "slider NAME|PATH VALUE", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 2) return c.UsageError("slider");
        // Checked before the object is looked up, so a bad number is reported even when the name
        // is wrong too, and the slider is not touched.
        std::optional<float> v = DriverText::ParseFloat(cmd.arg(1));
        if (!v) return DriverReply::Error("slider: not a finite number: \"" + cmd.arg(1) + "\"");
        GameObject* g = nullptr;
        Slider* s = nullptr;
        if (auto refused = Usable(cmd.arg(0), g, s, "slider")) return *refused;
        s->SetValue(*v);
        return DriverReply::Ok(DriverText::Float(s->value()));
    });
    // The language every label shows, as index and code; with an index, that language from now on
    // (the stored choice is the menu's language panel's to make).
    c.Add("language", "language [INDEX]", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() > 1) return c.UsageError("language");
        const auto& languages = loc::Localization::Languages();
        if (cmd.argCount() == 1) {
            std::optional<int> i = DriverText::ParseInt(cmd.arg(0));
            // The index is checked against the loaded list before it is applied, so a refused one
            // leaves the language as it was.
            if (!i || *i < 0 || *i >= static_cast<int>(languages.size()))
                return DriverReply::Error("language: no language \"" + cmd.arg(0) + "\" (0 to " +
                                          std::to_string(static_cast<int>(languages.size()) - 1) + ")");
            loc::Localization::SetLanguage(*i);
        }
        // Read back after any change, so the reply gives the language in force rather than the one
        // asked for.
        const int current = loc::Localization::CurrentLanguage();
        // Guards the lookup below: with an empty list even index 0 is out of range.
        if (current >= static_cast<int>(languages.size())) return DriverReply::Error("language: no languages loaded");
        return DriverReply::Ok(std::to_string(current) + " " + languages[static_cast<size_t>(current)].code);
    });
}

}  // namespace rw
