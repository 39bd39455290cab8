/*
 * Drives objects and components through whole frames and checks which hooks run, in what order and
 * when. Recorder components write their calls into the fixture's log, which is compared with the
 * expected sequence or counted. The pointer to that log has to be set before the first hook that
 * should be seen, so tests that look at Awake create their objects under a DeferActivation scope
 * or on an inactive object. Other tests follow destruction through handles, copies made from
 * templates, and game time against real time.
 */
#include <gtest/gtest.h>

#include "engine/core/DeferActivation.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace rw::test {
namespace {

using Log = std::vector<std::string>;

// Creates a Recorder on a new object during its own Update, once.
class Spawner : public Component {
    RW_COMPONENT(Spawner)
public:
    Log* log = nullptr;
    // Keeps the second frame from spawning again, so the log then holds only the child's own
    // calls.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        log->push_back("spawn");
        // Holds back the child's Awake until the end of this scope, after log and id are set.
        // Without it Awake would run inside AddComponent, with a null log, and leave no trace.
        DeferActivation defer;
        auto* r = GameObject::Create("child")->AddComponent<Recorder>();
        r->log = log;
        r->id = "late";
    }
};

TEST_F(CoreTest, ObjectCreatedMidFrameStartsNextFrameAfterImmediateAwake) {
    // The log may be set after AddComponent here, because Spawner first uses it in Update.
    GameObject::Create("spawner")->AddComponent<Spawner>()->log = &log;
    Runtime::Frame();  // spawns during Update
    // Awake and OnEnable come after "spawn" within the same frame, as the deferring scope closes
    // inside Update. Start and Update wait for the next frame.
    EXPECT_EQ(log, (Log{"spawn", "late.Awake", "late.OnEnable"}));
    log.clear();
    Runtime::Frame();
    EXPECT_EQ(log, (Log{"late.Start", "late.Update"}));
}

TEST_F(CoreTest, DeferredActivationLetsABuilderSetFieldsBeforeAwake) {
    {
        DeferActivation defer;
        auto* r = GameObject::Create("a")->AddComponent<Recorder>();
        EXPECT_TRUE(log.empty());
        r->log = &log;  // set after AddComponent, seen by Awake
    }
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"}));
}

TEST_F(CoreTest, DeactivatedParentStopsChildUpdateAndReactivationResumesIt) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    Recorder* r;
    {
        DeferActivation defer;
        r = child->AddComponent<Recorder>();
        r->log = &log;
    }
    Runtime::Frame();
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(false);
    // The child's own flag stays set; only its state in the hierarchy changes. That is why
    // reactivating the parent alone brings it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Runtime::Frames(3);
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(r->updates, 2);
    // Awake and Start ran once; OnEnable/OnDisable pair per activation.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Awake"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.OnEnable"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.OnDisable"), 1);
}

TEST_F(CoreTest, ComponentOnInactiveObjectAwakesOnlyWhenActivated) {
    GameObject* g = GameObject::Create("g");
    g->SetActive(false);
    // No deferring scope is needed: the object is inactive, so Awake waits and the log is in place
    // when it comes.
    g->AddComponent<Recorder>()->log = &log;
    Runtime::Frame();
    EXPECT_TRUE(log.empty());
    g->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(CoreTest, DisablingAComponentStopsItsUpdateButNotItsObject) {
    auto* r = GameObject::Create("g")->AddComponent<Recorder>();
    // Awake and OnEnable have already run unrecorded by now; this test looks only at later calls.
    r->log = &log;
    Runtime::Frame();
    r->SetEnabled(false);
    Runtime::Frame();
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(log.back(), "r.OnDisable");
    r->SetEnabled(true);
    Runtime::Frame();
    EXPECT_EQ(r->updates, 2);
}

TEST_F(CoreTest, DestroyIsDeferredToFrameEndAndHandlesThenReadNull) {
    GameObject* g = GameObject::Create("victim");
    GameObject* child = GameObject::Create("kid", g);
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    // Handles are used because the raw pointers must not be touched once the frame has destroyed
    // their objects. The child and its component go with the parent.
    Handle<GameObject> hg(g), hc(child);
    Handle<Recorder> hr(r);
    Runtime::Frame();
    GameObject::Destroy(g);
    EXPECT_TRUE(hg);  // still there until the frame ends
    // A lookup by name stops finding the object as soon as it is queued, although the handle still
    // reaches it.
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    Runtime::Frame();
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(CoreTest, DestroyWithDelayWaitsGameTime) {
    Handle<GameObject> h(GameObject::Create("later"));
    GameObject::Destroy(h.get(), 0.5f);
    Runtime::Frames(29);  // 0.483 s
    EXPECT_TRUE(h);
    // Makes 31 frames, about 0.517 s. Going one frame past 0.5 s keeps the result from hanging on
    // how thirty float steps of 1/60 add up.
    Runtime::Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(CoreTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Recorder>();
    Handle<Recorder> hr(r);
    GameObject::Destroy(r);
    Runtime::Frame();
    EXPECT_FALSE(hr);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("g"), g);
}

// Leaves every per-frame hook out, so the frame loop learns to pass it by.
class Inert : public Component {
    RW_COMPONENT(Inert)
};

// The frame loop remembers which components leave a hook out; once some are destroyed and the rest
// move up, each one still gets exactly its own hooks, in the order the components came.
TEST_F(CoreTest, UpdatesFollowTheirComponentsAfterOthersAreDestroyed) {
    // Inert and recording components alternate: inert, a, inert, b, inert, c. Removing the first
    // inert one and b therefore moves a, c and the inert ones between them to new places.
    std::vector<Inert*> inert;
    for (const char* id : {"a", "b", "c"}) {
        inert.push_back(GameObject::Create("inert")->AddComponent<Inert>());
        auto* r = GameObject::Create(id)->AddComponent<Recorder>();
        r->id = id;
        r->log = &log;
    }
    // Lets the loop see every component once and gets the Start calls out of the way before the
    // log is cleared.
    Runtime::Frame();
    log.clear();
    GameObject::Destroy(inert[0]->gameObject());
    GameObject::Destroy(GameObject::Find("b"));
    // The two queued objects are removed when this frame ends; its calls are dropped so that the
    // log covers only the new arrangement.
    Runtime::Frame();
    log.clear();
    auto* d = GameObject::Create("d")->AddComponent<Recorder>();
    d->id = "d";
    d->log = &log;
    Runtime::Frame();
    Runtime::Frame();
    // d.Start comes before a.Update although d was added last: pending starts run ahead of the
    // frame's updates. The second frame has updates only.
    EXPECT_EQ(log, (Log{"d.Start", "a.Update", "c.Update", "d.Update", "a.Update", "c.Update", "d.Update"}));
}

// Lookups are remembered per object; each change to its components must show in the next one.
TEST_F(CoreTest, ComponentLookupsFollowAddsDestroysAndCopies) {
    GameObject* g = GameObject::Create("g");
    GameObject* child = GameObject::Create("child", g);
    // Looking before anything is added makes sure that a remembered "none" is dropped when a
    // component arrives.
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(g->GetComponentsInChildren<Recorder>().empty());
    auto* first = g->AddComponent<Recorder>();
    EXPECT_EQ(g->GetComponent<Recorder>(), first);
    // A lookup by the base type finds the derived component too.
    EXPECT_EQ(g->GetComponent<Component>(), first);
    auto* second = g->AddComponent<Recorder>();
    auto* inChild = child->AddComponent<Recorder>();
    EXPECT_EQ(g->GetComponents<Recorder>(), (std::vector<Recorder*>{first, second}));
    EXPECT_EQ(g->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{first, second, inChild}));
    GameObject::Destroy(first);
    // Queued for destruction: no longer found, before and after the frame ends.
    EXPECT_EQ(g->GetComponent<Recorder>(), second);
    EXPECT_EQ(g->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{second, inChild}));
    Runtime::Frame();
    EXPECT_EQ(g->GetComponent<Recorder>(), second);
    GameObject* copy = GameObject::CreateFrom(*g, {}, Quaternion::identity());
    // The source object is down to its second recorder, so the copy gets one, and it belongs to
    // the copy.
    ASSERT_EQ(copy->GetComponents<Recorder>().size(), 1u);
    EXPECT_NE(copy->GetComponent<Recorder>(), second);
    EXPECT_EQ(copy->GetComponent<Recorder>()->gameObject(), copy);
}

TEST_F(CoreTest, FindSeesOnlyActiveObjectsAndPaths) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("A/B"), b);
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(a->transform().Find("B")->gameObject(), b);  // transform lookup sees inactive children
}

// A component holding a reference to a child inside its own template.
class Holder : public Component {
    RW_COMPONENT(Holder)
public:
    Handle<GameObject> part;
    Handle<GameObject> outside;
    int value = 0;
    bool awoke = false;
    void Awake() override { awoke = true; }
    // Called on a copy to redirect its handles. A target inside the copied tree is swapped for its
    // counterpart in the copy, while one outside stays as it was. A handle left out here would
    // still point into the template.
    void RemapReferences(const CloneMap& map) override {
        part = map.Remap(part);
        outside = map.Remap(outside);
    }
};

TEST_F(CoreTest, CreateFromCopiesTheTreeRemapsInnerReferencesAndPlacesIt) {
    GameObject* outside = GameObject::Create("world");
    GameObject* tmpl = GameObject::CreateTemplate("Duck");
    GameObject* wing = GameObject::Create("Wing", tmpl);
    wing->transform().SetLocalPosition({1, 0, 0});
    auto* h = tmpl->AddComponent<Holder>();
    // The wing lies inside the template's tree and the world object outside it, so one copy
    // exercises both outcomes of the remapping.
    h->part = wing;
    h->outside = outside;
    h->value = 7;
    tmpl->SetTag("Duck");
    tmpl->SetLayer(13);
    EXPECT_FALSE(h->awoke);  // templates never wake
    Runtime::Frame();
    EXPECT_EQ(GameObject::Find("Duck"), nullptr);

    GameObject* copy = GameObject::CreateFrom(*tmpl, {10, 0, 0}, Quaternion::Euler(0, 90, 0));
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_TRUE(hc->awoke);
    EXPECT_EQ(hc->value, 7);
    EXPECT_EQ(hc->part.get(), copy->transform().Find("Wing")->gameObject());
    EXPECT_NE(hc->part.get(), wing);
    EXPECT_EQ(hc->outside.get(), outside);
    EXPECT_EQ(copy->tag(), "Duck");
    EXPECT_EQ(copy->layer(), 13);
    Vector3 wingPos = hc->part->transform().position();
    // The wing sits one unit along local X. The quarter turn takes that to -Z, so from the root at
    // (10, 0, 0) it ends at (10, 0, -1).
    EXPECT_NEAR(wingPos.x, 10, 1e-4);
    EXPECT_NEAR(wingPos.z, -1, 1e-4);  // +X local turned 90 degrees about Y
    // Template and copy share a name; only the copy can be found.
    EXPECT_EQ(GameObject::Find("Duck"), copy);
}

TEST_F(CoreTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    Runtime::Frames(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    Time::SetTimeScale(0);
    Runtime::Frames(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-5);
    EXPECT_EQ(Time::deltaTime(), 0);
    // Frames go on being counted while game time stands still: 60 before the freeze and 60 during
    // it.
    EXPECT_EQ(Time::frameCount(), 120);
}

class FixedCounter : public Component {
    RW_COMPONENT(FixedCounter)
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST_F(CoreTest, FixedStepsFollowGameTime) {
    auto* f = GameObject::Create("f")->AddComponent<FixedCounter>();
    // A frame of 1/60 s is shorter than a fixed step of 0.02 s, so some frames run no step and the
    // remainder has to carry over. Dropping it would leave the count short of 50.
    Runtime::Frames(60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(f->fixed, 50);
    // With no game time passing nothing builds up, so another 60 frames add no steps.
    Time::SetTimeScale(0);
    Runtime::Frames(60);
    EXPECT_EQ(f->fixed, 50);
}

}  // namespace
}  // namespace rw::test
