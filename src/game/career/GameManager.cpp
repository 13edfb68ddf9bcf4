#include "game/career/GameManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/Clock.h"
#include "engine/FileWriter.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/events/GameEventManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/calendar/RoundHelp.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/clubs/CoachManager.h"
#include "game/competition/honors/WorldHonorManager.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ConfigLoader.h"
#include "game/config/GameConst.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/RecordLogic.h"
#include "game/save/RecordManager.h"
#include "game/save/TutorialManager.h"
#include "services/game-layer/analytics/AppEventManager.h"

using namespace engine;

namespace {

// Making or letting go of all the players takes a few milliseconds: a share of them goes in each frame.
constexpr std::size_t PlayersEachFrame = 300;

bool IsAdvancing() {
    return TimeManager::Instance().IsAdvancing();
}

// A round yields to the frame loop, and a career written then would hold half of it.
const ISaveObject* HeldCareer() {
    return IsAdvancing() ? &User::Instance() : nullptr;
}

int SecondsSinceStart() {
    return Truncate(Clock::RealTime());
}

void TellSaveFailure() {
    using Dialog = SecondaryConfirmationProperties;
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(LangID::SaveFailed, nullptr, Dialog::Type::NoCancel));
}

}  // namespace

void GameManager::Initialize() {
    if (serializerRegistered) return;
    // The first question builds the resolver's table, which the first save would otherwise wait for.
    GeneratedResolver::GetFormatter<SaveConfig>();
    serializerRegistered = true;
}

void GameManager::WhenCreated() {
    ComponentSingleton::WhenCreated();
    _saveQueue.Failing.Add(&TellSaveFailure);
    ConfigLoader::LoadLoadingBackgrounds();
}

void GameManager::WhenStarted() {
    ConfigLoader::LoadTexts();
    StartRoutine(StartAddListener());
}

void GameManager::Update() {
    if (const int now = SecondsSinceStart(); UploadTimerDelta < now) UploadTimerDelta = now + DEFAULT_UPLOAD_DELTA;
    _saveQueue.Update(HeldCareer());
    if (_logoutPending) Logout();
    NpcPlayerManager::Instance().LetGoSome(PlayersEachFrame);
}

void GameManager::WhenQuitting() {
    FlushSaves();
}

void GameManager::StartLoad() {
    StartRoutine(Loading());
}

Routine GameManager::Loading() {
    co_await LoadConfigsRoutine();
    Narvo::EventManager::Instance().Dispatch("GameManagerInitOkWithoutAccountId");
}

Routine GameManager::LoadConfigsRoutine() {
    return ConfigLoader::Run(ConfigLoader::StartUpLoads());
}

RoutineHandle GameManager::StartLoadSpecificRoutine(int ver, std::function<void()> callback) {
    return StartRoutine(LoadSpecificRoutine(ver, std::move(callback)));
}

Routine GameManager::LoadSpecificRoutine(int ver, std::function<void()> callback) {
    // The career that is on its way out still needs its tables and its players.
    while (IsAdvancing() || _logoutPending) co_await NextFrame{};
    FlushSaves();

    Csv_Version = ConfigLoader::TableVersion(ver);
    Log::Info("LoadSpecificCoroutine ver = {}, postfix = {}", ver, ConfigLoader::Suffix(ver));
    NpcPlayerManager::Instance().Dispose();
    RoundHelp::ClearRoundMap();
    ConfigLoader::RemoveVersionedTables();
    co_await ConfigLoader::Run(ConfigLoader::VersionedLoads(ver));
    RoundHelp::InitRoundMap();
    // Made while the spinner shows.
    while (!NpcPlayerManager::Instance().InitSome(PlayersEachFrame)) co_await NextFrame{};
    if (callback) callback();
}

void GameManager::ReloadClubTable() {
    ConfigLoader::ReloadClubTable();
}

void GameManager::InitManager(int /*lid*/) {
    CloseCareerFile();
    TimeManager::Instance().Init();
    CoachManager::Instance().LoadConfig();
    ClubManager::Instance().LoadConfig();
    NpcPlayerManager::Instance().LoadConfig();
    LeagueManager::Instance().LoadConfig();
    GameEventManager::Instance().Init();
    WorldHonorManager::Instance().LoadConfig();
    BattleResultUIManager::Instance().Init();
    StartOnlineStatisticRoutine();
}

Task<> GameManager::LoadRecordAsyncImpl(bool IsInLoadingState) {
    // What is about to be read must hold every change made so far.
    FlushSaves();
    const double start = Clock::RealTime();
    co_await RecordManager::Instance().Init();
    Log::Warning("LoadRecord Elapse: {}", Truncate((Clock::RealTime() - start) * 1000));
    AchievementManager::Instance().Init();
    AchievementManager::Instance().LoadData();
    if (IsInLoadingState) Narvo::EventManager::Instance().Dispatch("GameManagerInitOK");
}

void GameManager::NewWorld() {
    InitManager(GameConst::DEFAULT_LEAGUE_ID);
    LeagueManager::Instance().InitLeaguesSeason();
}

void GameManager::Regist(const std::string& name, const std::string& portrait, int position, int country) {
    const int playerId = RecordManager::Instance().CreateNewChar();
    Log::Info("regist: {}", playerId);
    User::Instance().Regist(playerId, name, portrait, position, country);
    User::Instance().TrainManager->InitSkill();
    RecordManager::Instance().SaveRecord();
    AchievementManager::Instance().AddPlayerByCountry(country);
}

Task<> GameManager::Login(int recordId) {
    NpcPlayerManager::Instance().Init();
    InitManager(GameConst::DEFAULT_LEAGUE_ID);
    co_await User::Instance().Login(recordId);
    User::Instance().OnLogin();
}

void GameManager::Logout() {
    _logoutPending = IsAdvancing();
    if (_logoutPending) return;

    CloseCareerFile();
    StopOnlineStatisticRoutine();
    ReloadClubTable();
    Narvo::SDK::AppEventManager::Instance().LeaveGame(0);
    User::Instance().Logout();
    ClubManager::Instance().Dispose();
    LeagueManager::Instance().Dispose();
    NpcPlayerManager::Instance().Logout();
    TimeManager::Instance().Logout();
    GameEventManager::Instance().Dispose();
    TutorialManager::Instance().Clear();
    WorldHonorManager::Instance().Logout();
    BattleResultUIManager::Instance().Logout();
    ClosePanel(ScreenIds::MainUI);
    ClosePanel(ScreenIds::NavigationUI);
}

// The last write of the open career, before the world that it is packed from changes.
void GameManager::CloseCareerFile() {
    FlushSaves();
    if (User::Instance().IsDirty && !IsAdvancing()) Log::Guard([] { RecordManager::Instance().KeepUnwrittenCareer(); });
    _saveQueue.Remove(User::Instance());
    RecordManager::Instance().CloseCareer();
}

void GameManager::AddAutoSaveObject(ISaveObject& object) {
    _saveQueue.Add(object);
}

void GameManager::FlushSaves() {
    _saveQueue.Flush(HeldCareer());
}

Task<> GameManager::FlushSavesSoon() {
    _saveQueue.WriteAll(HeldCareer());
    co_await SavesWritten();
    _saveQueue.TakeResults();
}

Task<> GameManager::SavesWritten() {
    FileWriter& writer = RecordLogic::Writer();
    const std::uint64_t asked = writer.LastRequest();
    if (Clock::IsVirtual()) {
        // Frames take no time there, and any number of them would pass while the disk works: the disk is waited for
        // between this frame and the next instead, as a window's frames let it work meanwhile, so that a run repeats
        // exactly. The first frame goes on as a window's would, whatever part of a frame this was called from.
        co_await Yield();
        FrameLoop::PostBetweenFrames([&writer, asked] { writer.WaitFor(asked); });
        co_await Yield();
        co_return;
    }
    while (!writer.HasWritten(asked)) co_await Yield();
}

void GameManager::DropQueuedSaves() {
    _saveQueue.Clear();
}

void GameManager::UploadRecordQuickly() {
    UploadTimerDelta = std::min(UploadTimerDelta, SecondsSinceStart() + 1);
}
