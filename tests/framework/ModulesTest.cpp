#include <gmock/gmock.h>

#include "framework/client/EventManager.h"
#include "framework/client/modules/ComponentSingleton.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "framework/core/ObjectPool.h"
#include "support/FrameworkTest.h"

using namespace engine;
using Narvo::EventArgs;
using Narvo::Client::Engine;
using Narvo::Client::IEventMessage;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

std::string trace;

// Writes its letter with every update, and then does what it was created with.
template <char Letter>
struct Probe : Narvo::Client::IModule {
    void OnCreate(const std::any& param) override {
        if (param.has_value()) action = std::any_cast<void (*)()>(param);
    }
    void OnUpdate() override {
        trace += Letter;
        if (action) std::exchange(action, nullptr)();
    }
    void OnDestroy() override { trace += {'~', Letter}; }

    void (*action)() = nullptr;
};

struct A : Probe<'A'>, Narvo::Client::ModuleSingleton<A> {};
struct B : Probe<'B'> {};
struct C : Probe<'C'> {};
struct D : Probe<'D'> {};

std::string TraceOfFrame() {
    trace.clear();
    FrameLoop::RunFrame();
    return trace;
}

class ModulesTest : public EngineTest {
protected:
    ModulesTest() { Engine::Initialize(false); }
};

struct Note : IEventMessage {};
struct UrgentNote : Note {};

class BusTest : public FrameworkTest {
public:
    void First() { heard += '1'; }
    void Second() { heard += '2'; }
    void Fail() { throw std::runtime_error("oops"); }

protected:
    std::string HeardInFrame() {
        FrameLoop::RunFrame();
        return std::exchange(heard, "");
    }

    std::string heard;
    Narvo::EventManager& game = Narvo::EventManager::Instance();
    Narvo::Client::EventManager& typed = Narvo::Client::EventManager::Instance();
};

}  // namespace

TEST_F(ModulesTest, ModulesUpdateByPriorityAndEndWithTheRoot) {
    Engine::CreateModule<A>();
    Engine::CreateModule<B>();
    Engine::CreateModule<C>(5);
    Engine::CreateModule<D>();
    EXPECT_EQ(TraceOfFrame(), "CABD");

    trace.clear();
    Scene::Shutdown();
    EXPECT_EQ(trace, "~C~A~B~D");
    EXPECT_NE(A::Find(), nullptr);
}

TEST_F(ModulesTest, BadCreationsAreRefused) {
    EXPECT_THROW(A::Instance(), std::logic_error);
    EXPECT_THAT([] { Engine::CreateModule<A>(-1); },
                ThrowsMessage<std::exception>(StrEq("The priority can not be negative")));
    Engine::CreateModule<A>();
    EXPECT_THAT([] { Engine::CreateModule<A>(); },
                ThrowsMessage<std::exception>(testing::EndsWith("::A is already existed")));
    EXPECT_THAT([] { Engine::CreateModule<Narvo::Client::DelayTaskService>(); },
                ThrowsMessage<std::exception>(StrEq("DelayTaskService depends on ScheduleService")));
    EXPECT_FALSE(Engine::Contains("DelayTaskService"));
}

TEST_F(ModulesTest, AnUpdateMayCreateAndDestroyModules) {
    Engine::CreateModule<A>(+[] { Engine::DestroyModule<A>(); });
    Engine::CreateModule<B>(+[] { Engine::CreateModule<D>(9); });
    Engine::CreateModule<C>();
    EXPECT_EQ(TraceOfFrame(), "A~ABCD");
    EXPECT_EQ(TraceOfFrame(), "DBC");
    EXPECT_FALSE(Engine::DestroyModule("A"));
}

TEST_F(ModulesTest, AThrowingUpdateEndsOnlyThatFrame) {
    Engine::CreateModule<A>(+[] { throw std::runtime_error("oops"); });
    Engine::CreateModule<B>();
    EXPECT_EQ(TraceOfFrame(), "A");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(TraceOfFrame(), "AB");
}

struct Lasting : Narvo::Client::ComponentSingleton<Lasting> {};
struct PerGame : Narvo::Client::GameComponentSingleton<PerGame> {};
struct PerScene : Narvo::Client::SceneComponentSingleton<PerScene> {};
struct Manager : ComponentSingleton<Manager> {};

TEST_F(ModulesTest, ComponentSingletonsLiveAsLongAsTheirKindSays) {
    Scene::Register("Empty", [] {});
    Scene::Load("Empty");
    EXPECT_EQ(Lasting::Instance().GetObject().Path(), "[Narvo.Client]/[Singleton]/[Lasting]");
    EXPECT_EQ(PerGame::Instance().GetObject().Path(), "[Narvo.Client]/[GameSingleton]/[PerGame]");
    EXPECT_EQ(PerScene::Instance().GetObject().Path(), "[SceneSingleton]/[PerScene]");
    const Handle<Manager> first = Manager::Instance();
    const Handle<Manager> duplicate = SceneObject::Create("Copy").AddComponent<Manager>();

    Engine::OnLogout();
    Scene::Load("Empty");
    FrameLoop::RunFrame();
    EXPECT_NE(Lasting::Find(), nullptr);
    EXPECT_EQ(PerGame::Find(), nullptr);
    EXPECT_EQ(PerScene::Find(), nullptr);
    EXPECT_EQ(&Manager::Instance(), first.Get());
    EXPECT_EQ(duplicate.Get(), nullptr);
}

TEST_F(ModulesTest, DebugToolsAreMadeOnlyWhenAskedFor) {
    int made = 0;
    Engine::CreateDebugTools = [&] { ++made; };
    Engine::Initialize(false);
    EXPECT_EQ(made, 0);
    Engine::Initialize(true);
    EXPECT_EQ(made, 1);
}

TEST(ObjectPoolTest, ReturnedObjectsComeBackBeforeNewOnes) {
    int made = 0;
    Narvo::Core::ObjectPool<int> pool([&] { return ++made; });
    pool.Return(pool.Get());
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
}

TEST_F(BusTest, TheGameBusAdvancesOneLinkAFrame) {
    game.Dispatch("Ping", "text", 7);
    game.Register("Ping", [&](const EventArgs& args) {
        heard += args.Get<std::string>(0) + std::to_string(args.Get<int>(1));
        game.Dispatch(EventArgs::Of("Pong"));
    });
    game.Register("Pong", {this, &BusTest::First});
    EXPECT_EQ(HeardInFrame(), "text7");
    EXPECT_EQ(HeardInFrame(), "1");
    EXPECT_THROW(game.Dispatch(EventArgs()), std::invalid_argument);
}

TEST_F(BusTest, AThrowStopsAChainOnTheGameBusButNotOnTheTypedOne) {
    for (const auto method : {&BusTest::First, &BusTest::Fail, &BusTest::Second}) {
        game.Register("Note", {this, method});
        typed.AddListener<Note>({this, method});
    }
    game.Dispatch("Note");
    game.Dispatch("Note");
    EXPECT_EQ(HeardInFrame(), "11");
    typed.SendMessage(Note());
    EXPECT_EQ(heard, "12");
    EXPECT_EQ(Logged("Event: Note Catch Exception: oops, StackTrace: "), 3);
    EXPECT_EQ(TakeFailures(), 3);
}

TEST_F(BusTest, TheGameBusRemovesTheLastDuplicateAndTheTypedOneTheFirst) {
    for (const auto method : {&BusTest::First, &BusTest::Second, &BusTest::First}) {
        game.Register("Note", {this, method});
        typed.AddListener<Note>({this, method});
    }
    game.Unregister("Note", {this, &BusTest::First});
    typed.RemoveListener<Note>({this, &BusTest::First});
    game.Dispatch("Note");
    EXPECT_EQ(HeardInFrame(), "12");
    typed.PostMessage(Note());
    EXPECT_EQ(HeardInFrame(), "21");
}

TEST_F(BusTest, TheTypedBusGoesByTheNamedClassAndDrainsWhatListenersPost) {
    typed.AddListener<Note>([&] {
        heard += 'n';
        typed.PostMessage(UrgentNote());
        typed.PostMessage(7, Note());
    });
    typed.AddListener<UrgentNote>({this, &BusTest::First});
    typed.AddListener(7, [&] {
        heard += '7';
        typed.PostMessage(UrgentNote());
    });
    typed.PostMessage<Note>(UrgentNote());
    EXPECT_EQ(HeardInFrame(), "n17");
    EXPECT_EQ(HeardInFrame(), "1");
}

TEST_F(BusTest, ARegisterRefusesDuplicatesAndLeavesWithItsObject) {
    auto& listeners = SceneObject::Create("Owner").AddComponent<Narvo::Client::EventRegister>();
    listeners.AddListener<Note>({this, &BusTest::First});
    listeners.AddListener<Note>({this, &BusTest::First});
    EXPECT_EQ(Logged("Event Listener is Exist : "), 1);
    typed.SendMessage(Note());
    listeners.GetObject().Destroy();
    EXPECT_EQ(HeardInFrame(), "1");
    typed.SendMessage(Note());
    EXPECT_EQ(heard, "");
}
