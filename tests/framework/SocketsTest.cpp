/*
 * Exercises package framing, then the TCP client and server, then SocketService on top of them,
 * over real loopback connections. Where a test needs a misbehaving other end, RawPeer plays it
 * with blocking system sockets and hand-written bytes. Callbacks bound to the main thread run only
 * while frames run, so tests wait through Eventually rather than by sleeping. After each new
 * connection to the raw peer, Accept has to follow before anything is read or written there.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "Messages.pb.h"
#include "engine/Clock.h"
#include "framework/client/EventManager.h"
#include "framework/client/socket/SocketService.h"
#include "framework/core/net/SocketClient.h"
#include "framework/core/net/SocketServer.h"
#include "support/FrameworkTest.h"

using namespace Narvo;
using namespace Narvo::Core;
using namespace std::literals;
using messages::Note;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;

namespace {

constexpr const char* Loopback = "127.0.0.1";

// Runs frames until the I/O thread has brought the condition about.
bool Eventually(const std::function<bool()>& condition) {
    // The limit only bounds a hang. The condition is tested before the clock, so one that already
    // holds returns true without running a frame.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::FrameLoop::RunFrame();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// Frames must keep running while the task is pending, since its completion may depend on the main
// thread.
bool Outcome(const engine::Task<bool>& task) {
    Eventually([&] { return task.IsDone(); });
    return task.Result();
}

// The other end, on the system's plain sockets, so that it can break every rule.
class RawPeer {
public:
    // Port 0 lets the system choose a free port. getsockname then writes the chosen one back into
    // the same address, in network byte order, hence ntohs.
    RawPeer() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_listener, generic, size), 0);
        // From here the system completes handshakes by itself, so a client can finish connecting
        // before Accept is called.
        listen(_listener, 4);
        getsockname(_listener, generic, &size);
        Port = ntohs(address.sin_port);
    }
    ~RawPeer() {
        Close();
        close(_listener);
    }

    // Blocks until a connection is pending. The earlier connection is closed first, so the peer
    // holds at most one.
    void Accept() {
        Close();
        _socket = accept(_listener, nullptr, nullptr);
        const int on = 1;
        // Without this the system may hold back small writes and join them, which would defeat
        // Trickle.
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // MSG_NOSIGNAL matters when the other side has already closed: the write then fails with an
    // error instead of ending the test process with SIGPIPE.
    void Write(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Trickle(std::string_view bytes) const {
        for (const char& byte : bytes) {
            Write({&byte, 1});
            std::this_thread::sleep_for(1ms);
        }
    }

    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        // MSG_WAITALL waits for the full count, so a shorter result means the connection ended or
        // failed. An error gives -1, which is raised to 0 and reads as an empty string.
        bytes.resize(std::max<ssize_t>(0, recv(_socket, bytes.data(), count, MSG_WAITALL)));
        return bytes;
    }
    // Blocks until a byte or the end arrives. A reset counts as an end too, and an unexpected byte
    // gives false.
    bool SeesTheEnd() const { return Read(1).empty(); }

    void Close() {
        // The exchange leaves -1 behind, so Close can be repeated by Accept, Vanish and the
        // destructor without closing a descriptor twice.
        if (_socket >= 0) close(std::exchange(_socket, -1));
    }
    // Resets the connection, as a crash would.
    void Vanish() {
        // Lingering for zero seconds makes close discard unsent data and send a reset in place of
        // the orderly end.
        const linger atOnce{1, 0};
        setsockopt(_socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
        Close();
    }

    int Port = 0;

private:
    // Created by its initialiser, before the constructor body binds it.
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _socket = -1;
};

// The width is the number of bytes in the length prefix: with 2, the text "a" becomes 0, 1, 'a'.
template <class Package = RawNetPackage>
SerializerFactoryRef Prefixed(int width = 4) {
    return std::make_shared<DefaultNetPackageSerializerFactory>(std::make_shared<NetPackageFactory<Package>>(), width);
}

SerializerFactoryRef Lines() {
    return std::make_shared<LineNetPackageSerializerFactory>(std::make_shared<RawNetPackageFactory>());
}

// Turns either kind of package into text that can be compared. A package that is neither kind
// makes the reference cast throw std::bad_cast.
std::string DataOf(const NetPackageRef& package) {
    if (const auto raw = std::dynamic_pointer_cast<RawNetPackage>(package)) return raw->Data;
    const auto& headed = dynamic_cast<NarvoNetPackage&>(*package);
    return fmt::format("{} {} {}", headed.ProtoId, headed.SessionId, headed.Data);
}

class SocketsTest : public FrameworkTest {
protected:
    // A client that notes its events, connected to the raw peer.
    void Connect(SerializerFactoryRef framing = Prefixed()) {
        Events.clear();
        Client.emplace(std::move(framing), SyncContext::MainThread());
        // The callbacks are set before connecting, so that even the earliest event is noted.
        Client->OnReceiveCallback = [this](const NetPackageRef& package) { Events.push_back(DataOf(package)); };
        Client->OnErrorCallback = [this](int id, const auto& text) {
            Events.push_back(fmt::format("{} {}", id, text));
        };
        Client->OnDisconnectCallback = [this] { Events.push_back("closed"); };
        ASSERT_TRUE(Outcome(Client->ConnectAsync(Loopback, Peer.Port)));
        Peer.Accept();
    }

    const Texts& EventsToTheEnd() {
        Eventually([this] { return !Events.empty() && Events.back() == "closed"; });
        // The extra frames give a second "closed" or a late package time to show up and fail the
        // comparison.
        engine::FrameLoop::RunFrames(3);
        return Events;
    }

    RawPeer Peer;
    Texts Events;
    // Declared last and so destroyed first, while Events, which its callbacks write to, still
    // exists.
    std::optional<TcpSocketClient> Client;
};

struct Lobby : engine::Object {
    void OnChat(const Note& note) { Heard.push_back(note.text()); }
    // Links the name "Chat" in a server message to the handler that receives the decoded note.
    static constexpr auto Notifications = std::tuple{ServerNotification{"Chat", &Lobby::OnChat}};

    Texts Heard;
};

class SocketServiceTest : public FrameworkTest {
protected:
    SocketServiceTest() {
        _host.AddComponent<SocketResponseCenter>();
        _host.AddComponent<ServerNotificationCenter>().Register(Chat);
        EventManager::Instance().Register(SocketService::Event::Disconnected, [this] { ++Disconnections; });
        // Comes last, so the response and notification centers are in place before the peer can
        // send anything.
        Open();
    }

    void Open() {
        EXPECT_TRUE(Service.Open(Loopback, Peer.Port));
        Peer.Accept();
    }

    static Note NoteOf(const std::string& text) {
        Note note;
        note.set_text(text);
        return note;
    }
    static std::string Framed(const std::string& body) {
        return Prefixed()->CreateNetPackageSerializer()->Serialize(RawNetPackage(body));
    }

    // Has to be declared before Service, whose initialiser adds a component to it.
    engine::SceneObject& _host = engine::SceneObject::Create("Sockets");
    SocketService& Service = _host.AddComponent<SocketService>();
    RawPeer Peer;
    Lobby Chat;
    int Disconnections = 0;
};

// The note "hi" as a MessagePack binary.
const std::string Hi = "\xC4\x04\x0A\x02hi";

}  // namespace

TEST(NetPackages, FramesSurviveASplitAtEveryByte) {
    // In the last case the prefix 0x0E is 14: three four-byte fields and the two bytes of "ok".
    // The first field is read as signed, giving -2, the second as unsigned, giving 4278190081. In
    // the line case the carriage return stays in the text and an empty line is a package of its
    // own.
    const std::vector<std::tuple<SerializerFactoryRef, std::string, Texts>> cases{
        {Prefixed(2), "\0\1a\0\0\0\3xyz"s, {"a", "", "xyz"}},
        {Prefixed(4), "\0\0\0\2hi\0\0\0\0"s, {"hi", ""}},
        {Lines(), "one\r\n\ntwo\n", {"one\r", "", "two"}},
        {Prefixed<DefaultNarvoNetPackage>(2),
         "\0\x0E\xFF\xFF\xFF\xFE\xFF\0\0\1\0\0\0\2ok\0\x0C\0\0\0\1\0\0\0\2\0\0\0\0"s,
         {"-2 4278190081 ok", "1 2 "}},
    };
    for (const auto& [framing, stream, expected] : cases) {
        // Both ends are included, so the first or the second piece is empty once in each case.
        for (std::size_t split = 0; split <= stream.size(); ++split) {
            // A serializer keeps the unfinished part of a frame between calls, so each split needs
            // a new one.
            const auto serializer = framing->CreateNetPackageSerializer();
            Texts read;
            std::string written;
            for (const auto& piece : {stream.substr(0, split), stream.substr(split)}) {
                for (const auto& package : serializer->Deserialize(piece)) {
                    read.push_back(DataOf(package));
                    written += serializer->Serialize(*package);
                }
            }
            EXPECT_EQ(read, expected) << split;
            EXPECT_EQ(written, stream);
        }
    }
}

TEST(NetPackages, WhatAFrameCannotHoldIsRefused) {
    const auto narrow = Prefixed(2)->CreateNetPackageSerializer();
    // A two-byte prefix is limited as a signed number: 32767 bytes fit and give 32769 with the
    // prefix, while 32768 is refused.
    EXPECT_EQ(narrow->Serialize(RawNetPackage(std::string(32767, 'x'))).size(), 32769u);
    EXPECT_THROW(narrow->Serialize(RawNetPackage(std::string(32768, 'x'))), std::length_error);
    EXPECT_THROW(Prefixed(3), std::invalid_argument);

    const auto lines = Lines()->CreateNetPackageSerializer();
    // An unfinished line may reach the limit exactly and is merely held. One more byte throws
    // although no line end has come, so a sender cannot make the buffer grow without bound.
    EXPECT_THAT(lines->Deserialize(std::string(MaxReceivedBodySize, 'x')), IsEmpty());
    EXPECT_THROW(lines->Deserialize("x"), std::length_error);
}

TEST_F(SocketsTest, AClientAndAServerExchangePackagesInOrderAndCloseAfterTheLast) {
    TcpSocketServer server(Prefixed(), SyncContext::MainThread());
    std::shared_ptr<ISocketConnection> served;
    Texts received;
    bool ended = false;
    server.OnAcceptNewConnectionCallback = [&](auto connection) {
        served = connection;
        served->OnReceiveCallback = [&](const auto& package) { received.push_back(DataOf(package)); };
        served->OnErrorCallback = [](int, const auto& text) { ADD_FAILURE() << text; };
        served->OnCloseCallback = [&] { ended = true; };
        // Receiving starts only after the callbacks are set, otherwise the first packages could
        // arrive with nobody to take them.
        served->BeginReceive(SyncContext::MainThread());
        served->Send(RawNetPackage("welcome"));
    };
    ASSERT_TRUE(server.Start(Loopback, 0, 4));

    Connect();
    // The client is still connected to the raw peer. Connecting again logs that, drops the old
    // connection, which the peer sees as an end, and adds no "closed" to Events.
    ASSERT_TRUE(Outcome(Client->ConnectAsync(Loopback, server.Port())));
    EXPECT_EQ(Logged("Socket Has Connected, Now Disconnecct It"), 1);
    EXPECT_TRUE(Peer.SeesTheEnd());
    ASSERT_TRUE(Eventually([&] { return !Events.empty(); }));
    EXPECT_EQ(served->RemoteIp, Loopback);

    // 12 << 20 is 12582912 bytes, so much of it is probably still queued when Disconnect is
    // called. All three packages must arrive even so, and what is sent after Disconnect must not.
    const Texts sent{std::string(12 << 20, 'x'), "", "last"};
    for (const auto& data : sent) Client->Send(RawNetPackage(data));
    Client->Disconnect();
    Client->Send(RawNetPackage("too late"));
    ASSERT_TRUE(Eventually([&] { return ended; }));
    // A plain truth check keeps a failure from printing the 12 MiB text.
    EXPECT_TRUE(received == sent);
    EXPECT_THAT(Events, ElementsAre("welcome"));
}

TEST_F(SocketsTest, ManyThreadsSendToAServerThatEchoesOnTheIoThread) {
    // With an empty context the callbacks run on the I/O thread, so the echo needs no frames on
    // the server's side.
    TcpSocketServer server(Lines(), {});
    server.OnAcceptNewConnectionCallback = [](auto connection) {
        // The callback holds a bare pointer because the connection owns the callback: a shared
        // pointer here would form a cycle and keep the connection alive forever.
        connection->OnReceiveCallback = [back = connection.get()](const auto& package) { back->Send(*package); };
        connection->BeginReceive({});
    };
    ASSERT_TRUE(server.Start(Loopback, 0, 4));
    Connect(Lines());
    ASSERT_TRUE(Outcome(Client->ConnectAsync(Loopback, server.Port())));

    constexpr int PerThread = 300;
    std::vector<std::jthread> senders;
    for (const char name : "abcd"sv) {
        senders.emplace_back([this, name] {
            for (int i = 0; i < PerThread; ++i) Client->Send(RawNetPackage(name + std::to_string(i)));
        });
    }
    ASSERT_TRUE(Eventually([&] { return Events.size() == senders.size() * PerThread; }));
    std::map<char, int> next;
    // Threads may interleave, but each one's lines must stay in order. "a0", "b0", "a1" passes, as
    // the count is kept per letter; "a1" before "a0" fails.
    for (const auto& line : Events) ASSERT_EQ(line.substr(1), std::to_string(next[line[0]]++));
}

TEST_F(SocketsTest, TheEndOfAPeerIsReportedOnce) {
    Connect();
    // Two whole frames, "hi" and an empty one, then a frame that announces 5 bytes and brings only
    // 2. The unfinished one is dropped at the end without an error.
    Peer.Trickle("\0\0\0\2hi\0\0\0\0\0\0\0\5ha"s);
    Peer.Close();
    EXPECT_THAT(EventsToTheEnd(), ElementsAre("hi", "", "closed"));

    Connect();
    Peer.Vanish();
    EXPECT_THAT(EventsToTheEnd(), ElementsAre("104 Receive Got Socket Error: ECONNRESET", "closed"));

    Connect();
    // The peer reads only 10 of 15728640 bytes before it resets, so the failure may be met while
    // sending or while receiving. The check below therefore leaves the direction open.
    Client->Send(RawNetPackage(std::string(15 << 20, 'x')));
    Peer.Read(10);
    Peer.Vanish();
    EXPECT_THAT(EventsToTheEnd(), ElementsAre(testing::HasSubstr("Got Socket Error"), "closed"));
    Client->Send(RawNetPackage("to nobody"));
}

TEST_F(SocketsTest, AHostileLengthClosesTheConnection) {
    // These eight bytes fill the two ids, so that the next four are the inner length.
    const std::string ids(8, '\0');
    // In turn: a negative length, a huge one, a body too short for its header, a negative inner
    // length, an inner length of 2 with one byte left, and one of 0 with a byte too many. Each
    // must be refused as an exception, reported with -1.
    for (const std::string& frame :
         {"\xFF\xFF\xFF\xFF"s, "\x7F\xFF\xFF\xFF"s, "\0\0\0\3xyz"s, "\0\0\0\x0C"s + ids + "\x80\0\0\0"s,
          "\0\0\0\x0D"s + ids + "\0\0\0\2x"s, "\0\0\0\x0D"s + ids + "\0\0\0\0x"s}) {
        Connect(Prefixed<DefaultNarvoNetPackage>());
        Peer.Write(frame);
        EXPECT_THAT(EventsToTheEnd(), ElementsAre(StartsWith("-1 Receive Catch Exception: "), "closed"));
        EXPECT_TRUE(Peer.SeesTheEnd());
    }
}

TEST_F(SocketsTest, FailuresToListenAndToConnectGiveFalse) {
    TcpSocketServer server(Lines(), SyncContext::MainThread());
    // The raw peer already listens on this port, so binding fails.
    EXPECT_FALSE(server.Start(Loopback, Peer.Port, 4));
    EXPECT_FALSE(server.Start("nowhere", 0, 4));
    ASSERT_TRUE(server.Start(Loopback, 0, 4));
    // Starting again closes the first listener and opens another; it is logged but is not a
    // failure.
    ASSERT_TRUE(server.Start(Loopback, 0, 4));
    EXPECT_EQ(Logged("Socket Has Listen, Now Close It"), 1);
    server.Stop();

    TcpSocketClient client(Lines(), {});
    EXPECT_FALSE(Outcome(client.ConnectAsync(Loopback, server.Port())));
    // A port above 65535 throws at the call itself, unlike a refused connection, which completes
    // with false.
    EXPECT_ANY_THROW(client.ConnectAsync(Loopback, 70000));
    Eventually([] { return engine::Log::FailureCount() >= 3; });
    EXPECT_EQ(TakeFailures(), 3);
}

TEST_F(SocketsTest, OwnersMayGoWhileWorkIsUnderWay) {
    // The rounds alternate between callbacks on the main thread and on the I/O thread, since a
    // late callback could slip through either way.
    for (int round = 0; round < 50; ++round) {
        auto server = std::make_unique<TcpSocketServer>(Lines(), round % 2 ? SyncContext::MainThread() : SyncContext());
        auto accepted = std::make_unique<std::atomic<int>>();
        // The counter is freed right after the server, so a callback that ran later would write to
        // freed memory. The order of the two resets below is what makes the test meaningful.
        server->OnAcceptNewConnectionCallback = [count = accepted.get()](auto) { ++*count; };
        ASSERT_TRUE(server->Start(Loopback, 0, 4));
        engine::TcpSocket::Connect(Loopback, server->Port());
        server.reset();
        accepted.reset();
        engine::FrameLoop::RunFrame();
    }
    // The client is a temporary and is gone at the end of this statement, perhaps before its
    // connection is complete.
    TcpSocketClient(Lines(), {}).ConnectAsync(Loopback, Peer.Port);
    Peer.Accept();
    std::atomic<bool> ended = false;
    // SeesTheEnd blocks, so it waits on its own thread while this one keeps running frames.
    const std::jthread watcher([&] { ended = Peer.SeesTheEnd(); });
    EXPECT_TRUE(Eventually([&] { return ended.load(); }));
}

TEST_F(SocketServiceTest, CallsAndNotificationsReachTheirHandlers) {
    Texts replies;
    EXPECT_TRUE(Service.Call<Note>("Ask", NoteOf("hi"), [&](const Note& note) { replies.push_back(note.text()); }));
    EXPECT_TRUE(Service.Send("Tell", NoteOf("hi")));
    // A call carries its session id, here 1, and a plain send carries 0. The first length is 12:
    // three marker and id bytes, "Ask", and the six bytes of Hi. "Tell" is one letter longer,
    // hence 13.
    const std::string expected = "\0\0\0\x0C\x93\1\xA3"s + "Ask" + Hi + "\0\0\0\x0D\x93\0\xA4Tell"s + Hi;
    EXPECT_EQ(Peer.Read(expected.size()), expected);

    Peer.Trickle(Framed("\1\xC0" + Hi));
    Peer.Write(Framed("\1\xA1x" + Hi) + Framed("\x09\xC0" + Hi) + Framed("\0\xC0"s + Hi));
    // A nil payload, one that is no note, and an array that claims four billion elements.
    Peer.Write(Framed("\1\xC0\xC0") + Framed("\1\xC0\xC4\1\xFF") + Framed("\xDD\xFF\xFF\xFF\xFF"));
    // Messages are handled in order, so once this last one is heard, everything before it has been
    // dealt with.
    Peer.Write(Framed("\0\xA4"s + "Chat" + Hi));
    ASSERT_TRUE(Eventually([&] { return !Chat.Heard.empty(); }));
    // Session 1 is answered twice and both replies arrive: the handler stays registered after the
    // first. The text "x" in place of nil does not stop the second.
    EXPECT_THAT(replies, ElementsAre("hi", "hi"));
    EXPECT_THAT(Chat.Heard, ElementsAre("hi"));
    EXPECT_EQ(Logged("Session Id: 9 Timeout"), 1);
    EXPECT_EQ(Logged("Invalid Proc: "), 1);
    EXPECT_EQ(TakeFailures(), 3);
    EXPECT_EQ(Disconnections, 0);
}

TEST_F(SocketServiceTest, WhatIsNotSentGivesFalseAndRegistersNothing) {
    int limits = 0;
    EventManager::Instance().Register(SocketService::Event::SendingLimit, [&] { ++limits; });
    const auto call = [&](const char* method, std::size_t size) {
        return Service.Call<Note>(method, NoteOf(std::string(size, 'x')), [] {});
    };
    EXPECT_FALSE(call("Long", 40000));
    EXPECT_TRUE(call("Ask", 1));
    engine::Clock::Skip(0.05);
    EXPECT_FALSE(call("Ask", 1));
    // The same method is let through again after a tenth of a second: 0.05 was too soon, 0.05 +
    // 0.051 is enough. The refused call in between does not restart the wait.
    engine::Clock::Skip(0.051);
    EXPECT_TRUE(call("Ask", 1));
    EXPECT_TRUE(Service.Send(std::string(32767, 'x')));
    EXPECT_FALSE(Service.Send(std::string(32768, 'x')));
    Service.Close();
    EXPECT_FALSE(call("Closed", 1));

    // Each of the five calls used up a session id, even when refused. Only 2 and 4 were sent and
    // registered, so the other three ids are unknown here.
    for (std::uint32_t id = 1; id <= 5; ++id) SocketResponseCenter::Instance().OnResponse(id, "");
    for (const int id : {1, 3, 5}) EXPECT_EQ(Logged(fmt::format("Session Id: {} Timeout", id)), 1);
    EXPECT_EQ(Logged("Timeout"), 3);
    // Gives a disconnect event time to arrive; closing from this side must not raise one.
    engine::FrameLoop::RunFrames(2);
    EXPECT_EQ(std::pair(limits, Disconnections), std::pair(1, 0));
}

TEST_F(SocketServiceTest, ANewConnectionBeginsWithAWholeFrame) {
    for (int i = 0; i < 1000; ++i) Service.Send(std::string(32000, 'x'));  // more than the system buffers
    // The peer has read nothing, so this closes with frames still queued and one possibly half
    // sent. No remainder may lead the next connection, whose first 7 bytes are a four-byte length
    // and "new".
    Service.Close();
    Open();
    Service.Send("new");
    EXPECT_EQ(Peer.Read(7), Framed("new"));
}

TEST_F(SocketServiceTest, AHostileOrVanishedServerDisconnects) {
    int expected = 0;
    // The empty string stands for a reset by the peer; the others are bytes it writes.
    for (const std::string& bytes : {"\x80\0\0\0"s, "\x7F\0\0\0"s, Framed(""), Framed("\1\xC0\xC6\xFF\xFF\xFF\xFF"),
                                     Framed("\1\xC0" + Hi + "?"), ""s}) {
        bytes.empty() ? Peer.Vanish() : Peer.Write(bytes);
        ++expected;
        // The count must match exactly, so a disconnect reported twice would put the following
        // round out of step.
        ASSERT_TRUE(Eventually([&] { return Disconnections == expected; })) << expected;
        EXPECT_FALSE(Service.Send("x"));
        EXPECT_TRUE(Peer.SeesTheEnd());
        Open();
    }
    // The temporary peer closes its listener at the end of this statement, which leaves a port
    // that refuses connections.
    const int closedPort = RawPeer().Port;
    EXPECT_ANY_THROW(Service.Open(Loopback, closedPort));
}
