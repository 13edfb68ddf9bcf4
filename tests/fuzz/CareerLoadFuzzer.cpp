// Any bytes as a career file, taken into the model: the career is refused and its file left alone, or it opens, and
// what the game then saves, before and after an advance, opens again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemporaryFolder.h"
#include "game/career/GameManager.h"
#include "game/save/RecordManager.h"
#include "game/save/records/Record.h"
#include "sim/HeadlessGame.h"

using namespace engine;

namespace {

constexpr int Slot = 1;

HeadlessGame& StartGame() {
    static const TemporaryFolder data;
    Application::OpenDataFolder(data.Path());
    Clock::UseVirtual();
    // Never destroyed: at exit, the singletons that it would shut down are gone already.
    static auto& game = *new HeadlessGame;
    game.RegisterCareer();
    game.CloseCareer();
    return game;
}

// Most inputs end here, which costs far less than setting up the world.
bool IsRecord(std::string_view bytes) {
    try {
        return SaveSerializer::Deserialize<Record>(bytes).has_value();
    } catch (const SaveFormatError&) {
        return false;
    }
}

void Open() {
    FrameLoop::Await(GameManager::Instance().Login(Slot));
}

void SaveAndReopen() {
    RecordManager::Instance().SaveRecordImpl();
    GameManager::Instance().Logout();
    Open();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessGame& game = StartGame();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!IsRecord(bytes)) return -1;

    const auto file = RecordLogic::MakeFileDir(RecordManager::PlayerDir, "Save1");
    Files::Write(file, bytes);
    Random::Seed(1);
    const bool opened = Log::Guard(&Open);
    if (opened) {
        SaveAndReopen();
        Log::Guard([] { game.Advance(); });
        SaveAndReopen();
    }
    GameManager::Instance().Logout();
    if (!opened && Files::Read(file) != bytes) std::abort();
    return 0;
}
