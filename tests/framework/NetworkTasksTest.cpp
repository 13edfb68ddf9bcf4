/*
 * Runs the remote settings request and the network check to completion on the frame loop, against
 * a local test server that scripts the replies. The fixture counts each NetworkErrorEvent, so a
 * test can tell an attempt that is merely logged and retried from a task that has given up.
 */
#include "framework/client/tasks/NetworkTasks.h"

#include "engine/Clock.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/settings/ProjectConfig.h"
#include "support/FrameworkTest.h"
#include "support/TestServer.h"

using namespace Narvo::Client;
using engine::FrameLoop;

namespace {

class NetworkTasksTest : public FrameworkTest {
protected:
    NetworkTasksTest() {
        EventManager::Instance().AddListener<NetworkErrorEvent>([this] { ++Errors; });
    }

    TestServer Server;
    int Errors = 0;
};

}  // namespace

TEST_F(NetworkTasksTest, RemoteSettingsAreRetriedAndThenMerged) {
    const std::vector<std::string> replies{"{}", R"({"Config":"[1]"})", R"({"Config":"{\"game_id\":9}"})"};
    // The reply is picked by how many requests have arrived: the first two lack a usable Config
    // object and are retried, the third holds an object as JSON text. A fourth request would make
    // at() throw.
    Server.Route("/settings",
                 [this, replies](const auto&, auto& reply) { reply.body = replies.at(Server.Requests().size() - 1); });
    ProjectConfig::SetConfig("game_id", 3);
    ProjectConfig::SetConfig("bundle_code", 4);

    EXPECT_TRUE(FrameLoop::Await(RequestRemoteProjectConfig(0, Server.Url("/settings")).Run()));
    EXPECT_EQ(Server.Last().body, R"({"GameId":3})");
    EXPECT_EQ(std::pair(ProjectConfig::GameId(), ProjectConfig::BundleCode()), std::pair(9, 4));
    EXPECT_EQ(Errors, 0);
    EXPECT_EQ(TakeFailures(), 2);
}

TEST_F(NetworkTasksTest, TheNetworkTestGivesUpAfterFourAttempts) {
    Server.Reply("/up", "");
    EXPECT_TRUE(FrameLoop::Await(RequireNetwork(0, Server.Url("/up")).Run()));

    const double start = engine::Clock::RealTime();
    EXPECT_FALSE(FrameLoop::Await(RequireNetwork(0, Server.Url("/down")).Run()));
    EXPECT_NEAR(engine::Clock::RealTime() - start, 6, 0.5);
    // One request went to /up and four to /down.
    EXPECT_EQ(Server.Requests().size(), 5u);
    EXPECT_EQ(Logged("[RequireNetwork] Request network failed"), 4);
    EXPECT_EQ(Errors, 1);

    EXPECT_FALSE(FrameLoop::Await(RequireNetwork(0, "no address").Run()));
    EXPECT_EQ(Errors, 2);
    TakeFailures();
}
