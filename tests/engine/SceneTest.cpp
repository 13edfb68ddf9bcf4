/*
 * Checks the life of scene objects: the order of component hooks, deferred creation, failing
 * hooks, scene changes and the object tree. Tracer components append each hook call to the
 * fixture's trace, and a test compares that list after running frames by hand. Take empties the
 * trace, so a later check sees only what happened since.
 */
#include "engine/Scene.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// Holds a reference to the trace, which must outlive the component.
struct Tracer : Component {
    explicit Tracer(Trace& trace) : Calls(trace) {}
    void WhenCreated() override { Calls.push_back("created"); }
    void WhenEnabled() override { Calls.push_back("enabled"); }
    void WhenStarted() override { Calls.push_back("started"); }
    void Update() override { Calls.push_back("update"); }
    void WhenDisabled() override { Calls.push_back("disabled"); }
    void WhenFocusChanges(bool) override { Calls.push_back("focus"); }
    void WhenQuitting() override { Calls.push_back("quitting"); }
    void WhenDestroyed() override { Calls.push_back("destroyed"); }
    Trace& Calls;
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("broken"); }
};

struct SceneTest : EngineTest {
    // Destroys the remaining components while the trace they write to still exists.
    void TearDown() override { Scene::Shutdown(); }
    Trace Take() { return std::exchange(trace, {}); }
    Trace trace;
};

TEST_F(SceneTest, HooksFollowInheritedActivityAndDestructionWaitsForTheFrameEnd) {
    auto& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    const Handle<Tracer> tracer = SceneObject::Create("child", &parent).AddComponent<Tracer>(trace);
    FrameLoop::RunFrame();
    // Under an inactive parent the component is created, but neither enabled nor started.
    EXPECT_THAT(Take(), ElementsAre("created"));

    parent.SetActive(true);
    FrameLoop::RunFrames(2);
    Application::SetFocus(false);
    // The start comes once, before the first of the two updates.
    EXPECT_THAT(Take(), ElementsAre("enabled", "started", "update", "update", "focus"));

    tracer->SetEnabled(false);
    FrameLoop::RunFrame();
    tracer->SetEnabled(true);
    parent.Destroy();
    // Destroy only marks the object: the handle stays valid and the component still gets the next
    // frame's update.
    EXPECT_TRUE(tracer);
    FrameLoop::RunFrame();
    // Enabling the component again does not start it a second time.
    EXPECT_THAT(Take(), ElementsAre("disabled", "enabled", "update", "disabled", "destroyed"));
    EXPECT_FALSE(tracer);
    EXPECT_THROW(tracer->IsEnabled(), std::logic_error);
}

TEST_F(SceneTest, ADeferralHoldsBackOnlyWhatIsAddedBeforeItFinishes) {
    auto& object = SceneObject::Create("object");
    DeferredCreation outer;
    {
        DeferredCreation inner;
        object.AddComponent<Tracer>(trace);
        inner.Finish();
        object.AddComponent<Tracer>(trace);
    }
    // Finishing the inner deferral releases nothing while the outer one is open, not even the
    // component added during the inner one.
    EXPECT_THAT(Take(), IsEmpty());
    outer.Finish();
    // Both components are created before either is enabled, so an enabling hook can count on its
    // neighbours being there.
    EXPECT_THAT(Take(), ElementsAre("created", "created", "enabled", "enabled"));
}

TEST_F(SceneTest, AThrowingHookIsAFailureAndTheFrameGoesOn) {
    auto& object = SceneObject::Create("object");
    object.AddComponent<Thrower>();
    object.AddComponent<Tracer>(trace);
    FrameLoop::RunFrame();
    EXPECT_EQ(TakeFailures(), 1);
    // The update was still recorded, so the exception in one component did not end the frame for
    // the other.
    EXPECT_EQ(trace.back(), "update");
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveASceneLoad) {
    Scene::AddBeforeFirstSceneHook([this] { trace.push_back("before"); });
    Scene::AddAfterFirstSceneHook([this] { trace.push_back("after"); });
    Scene::Register("first", [this] {
        SceneObject::Create("passing");
        auto& kept = SceneObject::Create("kept");
        kept.AddComponent<Tracer>(trace);
        kept.KeepAcrossScenes();
        // The tracer has been added but its hooks have not run: they wait until this function
        // returns, while the "before" hook has already run.
        EXPECT_THAT(trace, ElementsAre("before"));
    });
    Scene::Register("second", [] { SceneObject::Create("new"); });
    Scene::Load("first");
    EXPECT_THAT(Take(), ElementsAre("before", "created", "enabled", "after"));

    Scene::Load("second");
    // The old scene's object can still be found after the load; it goes at the end of the next
    // frame.
    EXPECT_TRUE(Scene::Find("passing"));
    FrameLoop::RunFrame();
    EXPECT_FALSE(Scene::Find("passing"));
    EXPECT_TRUE(Scene::Find("kept") && Scene::Find("new"));

    // Drops what the frame recorded, so that only the shutdown hooks are compared.
    Take();
    Scene::Shutdown();
    EXPECT_THAT(Take(), ElementsAre("quitting", "disabled", "destroyed"));
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    auto& root = SceneObject::Create("root");
    auto& a = SceneObject::Create("a", &root);
    auto& b = SceneObject::Create("b", &root);
    auto& leaf = SceneObject::Create("leaf", &b);
    // Moving "b" to the front pushes "a" to index 1.
    b.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(1), &a);
    EXPECT_EQ(root.Find("b/leaf").Get(), &leaf);
    // A path is followed child by child, so a leaf under "b" is not found through "a".
    EXPECT_FALSE(root.Find("a/leaf"));
    leaf.SetParent(&a);
    EXPECT_EQ(root.FindDeep("leaf")->Path(), "root/a/leaf");
    // By now the leaf is a descendant of the root, so this would close a cycle.
    EXPECT_THROW(root.SetParent(&leaf), std::logic_error);
}

}  // namespace
