/*
 * Turns the story's cut-scene files into switched-off objects, each with its figures, camera,
 * track and script. The canvas, manager, conversation box and skip button come first and are
 * shared, since each script points at the manager. A first pass over the files then builds the
 * cut-scenes and enters them by index in the game manager and in the result. A second pass links
 * those that name a follower to that object, and takes out the ones whose follower cannot be
 * found.
 */
#include "content/story/CutSceneBuilder.h"

#include <algorithm>
#include <memory>

#include "content/art/FigureArt.h"
#include "content/story/CutSceneSpot.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"
#include "content/story/CutSceneSkipInput.h"
#include "game/play/AnimationPlay.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"
#include "game/play/GameManager.h"
#include "game/play/CutSceneSlot.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/util/DisablePanel.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "kits/timeline/TimelinePlayer.h"

namespace rw {

namespace {

// Above the jet-ski canvas, which sorts at 5.
constexpr int kCutSceneCanvasOrder = 20;
constexpr int kBlackScreenOrder = 30;  // over every other canvas

// Each name serves both as a state and as the trigger that starts it.
const std::vector<std::string> kDogMoves = {"Idle", "Walk", "Sit", "Run", "CircleRun", "Swim"};

std::vector<std::string> personMoves() {
    std::vector<std::string> moves;
    // Counts through the enum from Idle to Sit, both included, so it relies on those values
    // running without gaps; a move added after Sit would get no state.
    for (int m = static_cast<int>(AnimationPlay::Idle); m <= static_cast<int>(AnimationPlay::Sit); ++m)
        moves.emplace_back(TriggerName(static_cast<AnimationPlay>(m)));
    return moves;
}

// Every move is reached from any state by the trigger of its name, itself included, so a figure
// told to talk twice starts talking again.
std::shared_ptr<const AnimatorController> moves(const std::string& name, const std::vector<std::string>& names) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    for (const std::string& s : names) {
        AnimatorState state;
        state.name = s;
        c->states.push_back(state);
        c->transitions.push_back({"", s, s, 1, true});
    }
    return c;
}

RectTransform* element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return RectTransform::CreateElement(name, parent, anchor, position, size);
}

GameObject* canvas(const std::string& name, int order) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<RectTransform>();
    g->AddComponent<Canvas>()->sortingOrder = order;
    g->SetActive(false);
    return g;
}

// Local, not world: the figures keep their places around the cut-scene's object, wherever that is
// staged.
void place(GameObject* g, const StoryPose& p) {
    g->transform().SetLocalPosition(p.position);
    g->transform().SetLocalRotation(Quaternion::Euler(p.rotation));
}

SingleCharacotrDisplay* conversationBox(GameObject* cutSceneCanvas, const StoryData& data) {
    RectTransform* box = element("ConversationBox", cutSceneCanvas, {0.5f, 0}, {0, 170}, {1500, 260});
    GameObject* g = box->gameObject();
    g->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    g->AddComponent<AudioSource>()->playOnAwake = false;
    auto* typewriter = g->AddComponent<SingleCharacotrDisplay>();
    RectTransform* icon = element("Icon", g, {0, 0.5f}, {130, 0}, {200, 200});
    typewriter->IconImage = icon->gameObject()->AddComponent<Image>();
    RectTransform* line = element("Line", g, {0, 0.5f}, {820, 0}, {1160, 220});
    auto* text = line->gameObject()->AddComponent<Text>();
    text->alignment = Text::Alignment::MiddleLeft;
    text->fontSize = 40;
    typewriter->textComponent = text;
    typewriter->fatherIcon = data.fatherIcon;
    typewriter->PlayerIcon = data.playerIcon;
    typewriter->timeLapse = data.typeSeconds;
    typewriter->AudioSource = g->GetComponent<AudioSource>();
    g->SetActive(false);  // a line shows it; the cut-scene's end hides it
    return typewriter;
}

GameObject* blackScreen(const StoryData& data) {
    GameObject* g = canvas("BlackScreen", kBlackScreenOrder);
    RectTransform* fill = RectTransform::CreateElement("Black", g);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSize({0, 0});
    fill->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 1};
    g->AddComponent<DisablePanel>()->disableTime = data.blackScreenSeconds;
    return g;
}

GameObject* skipButton(GameObject* cutSceneCanvas, GameManager& gm) {
    RectTransform* rt = element("SkipButton", cutSceneCanvas, {1, 1}, {-150, -90}, {220, 100});
    GameObject* g = rt->gameObject();
    g->AddComponent<Image>()->color = {1, 1, 1, 0.5f};
    Handle<GameManager> controller(&gm);
    g->AddComponent<Button>()->onClick.AddListener([controller] {
        if (GameManager* m = controller.get()) m->SkipCutsceneBtn();
    });
    // Sits on the button itself, so it goes on and off with it.
    g->AddComponent<CutSceneSkipInput>();
    auto* label = element("Label", g, {0.5f, 0.5f}, {0, 0}, {220, 100})->gameObject()->AddComponent<Text>();
    label->text = "Skip";
    return g;
}

// A figure the track moves, drawn by the art of the same name; the renderer poses it by its
// animator's state.
Animator* figure(const std::string& name, GameObject* parent, const StoryPose& pose,
                 const std::shared_ptr<const AnimatorController>& controller) {
    GameObject* g = GameObject::Create(name, parent);
    place(g, pose);
    auto* a = g->AddComponent<Animator>();
    a->SetController(controller);
    auto* model = GameObject::Create("Model", g)->AddComponent<MeshRenderer>();
    model->mesh = FigureArt::Get(name);
    model->blobShadow = true;
    return a;
}

}  // namespace

CutSceneObjects CutSceneBuilder::Build(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data,
                                       const std::vector<std::pair<int, CutSceneFile>>& files,
                                       const std::map<std::string, GameObject*>& named) {
    CutSceneObjects out;
    if (!hud.CutSceneCanvas) hud.CutSceneCanvas = canvas("CutSceneCanvas", kCutSceneCanvasOrder);
    GameObject* cutSceneCanvas = hud.CutSceneCanvas.get();

    GameObject* managerObject = GameObject::Create("CutSceneManager");
    out.manager = managerObject->AddComponent<CutScene_Manager>();
    out.manager->CutScene_Canvas = cutSceneCanvas;
    out.manager->BlackScreen = blackScreen(data);
    // The HUD may already carry the box and the button; the cut-scenes then share those.
    SingleCharacotrDisplay* box = nullptr;
    GameObject* skip = nullptr;
    // Looks at direct children, not deeper, and keeps the first of each kind.
    for (auto& child : cutSceneCanvas->children()) {
        if (!box) box = child->GetComponent<SingleCharacotrDisplay>();
        if (!skip && child->GetComponent<Button>()) skip = child.get();
    }
    if (box) {
        // The HUD's own box keeps its layout and takes the story's icons and typing speed.
        box->fatherIcon = data.fatherIcon;
        box->PlayerIcon = data.playerIcon;
        box->timeLapse = data.typeSeconds;
    } else {
        box = conversationBox(cutSceneCanvas, data);
    }
    out.manager->CoversationText = box;
    // The HUD's own button gets no click listener here; it just gains the skip input.
    if (skip) skip->AddComponent<CutSceneSkipInput>();
    else
        skip = skipButton(cutSceneCanvas, gm);
    out.skipButton = skip;

    // Both controllers are read-only and shared by the figures of all the cut-scenes built here.
    const auto person = moves("CutScenePerson", personMoves());
    const auto dog = moves("CutSceneDog", kDogMoves);
    // Grows the list and does not shrink it. A file's index is used straight as a position in it,
    // so it has to be lower than the size.
    if (gm.CutScenes.size() < CutSceneSlot::Count) gm.CutScenes.resize(CutSceneSlot::Count);
    // Built first, chained after: a chain may lead to a cut-scene that comes later in the list.
    std::map<std::string, GameObject*> chainable = named;
    // Follower names wait here until the objects exist: CutScene1 may name CutScene3, which is not
    // built yet when CutScene1 is.
    std::vector<std::pair<CutSceneScript*, std::string>> chains;
    for (const auto& [index, file] : files) {
        const StoryCutScene* where = nullptr;
        // There is no break, so the last entry with this index wins. A file with no entry in the
        // story data is passed over and gets no objects.
        for (const StoryCutScene& s : data.cutScenes)
            if (s.index == index) where = &s;
        if (!where) continue;
        const std::string number = std::to_string(index);
        GameObject* holder = GameObject::Create("CutSceneHolder" + number);
        GameObject* g = GameObject::Create("CutScene" + number, holder);
        // Switched off before its parts are added, so it does not start half built.
        g->SetActive(false);
        auto* spot = g->AddComponent<CutSceneSpot>();  // first: staged before the track starts
        // The player is the anchor by default. A spot in the data replaces it with a marker of its
        // own, made outside the cut-scene so that it stays put when the cut-scene moves.
        spot->anchor = gm.Player;
        if (where->hasSpot) {
            GameObject* marker = GameObject::Create("CutSceneSpot" + number);
            marker->transform().SetPositionAndRotation(where->spot.position, Quaternion::Euler(where->spot.rotation));
            spot->anchor = marker;
            out.spots.push_back(marker);
        }
        g->AddComponent<TimelinePlayer>()->track = file.track;
        auto* script = g->AddComponent<CutSceneScript>();
        script->Manager = out.manager;
        script->PlayerAnimator = figure("Player", g, where->player, person);
        script->FatherAnimator = figure("Father", g, where->father, person);
        script->DogAnimator = figure("Dog", g, where->dog, dog);
        script->PlayerText = file.PlayerText;
        script->FatherText = file.FatherText;
        script->LevelComplete = file.LevelComplete;
        GameObject* camera = GameObject::Create("CutSceneCamera", g);
        camera->SetTag("MainCamera");
        // A camera with a higher depth draws later, so this one covers cameras below 10 while the
        // cut-scene is on.
        camera->AddComponent<Camera>()->depth = 10;
        gm.CutScenes[static_cast<size_t>(index)] = g;
        out.scripts[index] = script;
        // An object the caller passed in under the same name stays: try_emplace does not replace
        // it.
        chainable.try_emplace(g->name(), g);
        if (!file.NextCutScene.empty()) chains.emplace_back(script, file.NextCutScene);
    }
    for (const auto& [script, next] : chains) {
        auto it = chainable.find(next);
        // A name the caller listed with a null object counts as not found too, but its cut-scene
        // is dropped without a log entry.
        if (it != chainable.end() && it->second) {
            script->NextCutScene = it->second;
            continue;
        }
        // Left out: a chain that ends nowhere would leave the player switched off for good.
        CutSceneScript* const chained = script;  // clang 14 cannot capture a structured binding
        // The chain holds the script and not its index, so the index is looked up through the
        // results.
        const int index = static_cast<int>(std::find_if(out.scripts.begin(), out.scripts.end(), [&](const auto& e) {
                                               return e.second == chained;
                                           })->first);
        if (it == chainable.end())
            Log::Error("cut-scene " + std::to_string(index) + ": its NextCutScene \"" + next +
                       "\" is not in this scene; the cut-scene is left out");
        // The slot and the result entry are cleared before the objects go, so neither is left
        // pointing at a destroyed cut-scene. The holder is what gets destroyed, and it takes the
        // cut-scene under it along.
        gm.CutScenes[static_cast<size_t>(index)] = Handle<GameObject>();
        out.scripts.erase(index);
        GameObject::Destroy(script->gameObject()->parent());
    }
    return out;
}

}  // namespace rw
