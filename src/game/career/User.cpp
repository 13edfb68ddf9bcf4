/*
 * Opens, fills, packs and closes the one career that can be open at a time. InitData builds a
 * Career object and points the public members of User into it; Logout disposes of the managers and
 * empties those pointers again. A new career gets its starting values from RegistByGM, a saved one
 * comes in through Login. LoadData and PackData are mirror images that hand each part its piece of
 * the save record. Apart from InitData, Regist, RegistByGM, Login, Logout and Save, the methods
 * here read the career directly and need one to be open.
 */
#include "game/career/User.h"

#include "engine/Strings.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/messages/WorldMessages.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/ClubConfig.h"
#include "game/save/RecordManager.h"
#include "game/save/records/UserMiniSaveData.h"
#include "game/save/records/UserSaveData.h"
#include "services/game-layer/analytics/AppEventManager.h"

using namespace engine;

namespace {

// Fifteen years and a day.
constexpr std::int64_t AgeAtFirstDay = 473126400;

}  // namespace

// Owns what the public pointers of User lead to.
struct User::Career {
    // Shared, so that a holder such as a waiting spend in IAPManager can keep it beyond the
    // career. The managers below are plain members and end with this object.
    std::shared_ptr<UserModel> Model = std::make_shared<UserModel>();
    UserBattleManager Battles;
    UserAbilityManager Abilities;
    UserTrainManager Training;
    UserClubManager Club;
    UserMessageManager Messages;
    UserHonorManager Honors;
    UserStatisticsManager Statistics;
};

// Constructor and destructor are defined here because unique_ptr must see the whole of Career to
// destroy it, and the header only declares it.
User::User() = default;
User::~User() = default;

// Closes a career that is still open before building the next, so the old managers are disposed of
// while they still exist.
void User::InitData() {
    Logout();
    _career = std::make_unique<Career>();
    Model = _career->Model;
    BattleManager = &_career->Battles;
    AbilityManager = &_career->Abilities;
    TrainManager = &_career->Training;
    ClubManager = &_career->Club;
    MessageManager = &_career->Messages;
    HonorManager = &_career->Honors;
    StatisticsManager = &_career->Statistics;
}

// Can be called with no career open, since empty pointers are skipped. Model is emptied first, so
// a manager's Dispose must not reach for it through User.
void User::Logout() {
    const auto dispose = [](auto& manager) {
        if (manager) manager->Dispose();
        manager = nullptr;
    };
    Model = nullptr;
    dispose(BattleManager);
    dispose(AbilityManager);
    dispose(TrainManager);
    dispose(ClubManager);
    dispose(MessageManager);
    dispose(HonorManager);
    dispose(StatisticsManager);
    // Last, because the pointers above lead into this object and Dispose needs it alive.
    _career.reset();

    // These belong to the closed career; a leftover treatment price would otherwise be taken for
    // the next player's.
    MedicineExp = 0;
    _operationCost = 0;
    _diamondCost = 0;
}

std::shared_ptr<UserModel> User::ShareModel() const {
    return engine::Ptr<Career>(_career)->Model;
}

void User::Regist(int id, const std::string& name, const std::string& icon, int position, int country) {
    // Must come first: it creates the Model and MessageManager used below.
    RegistByGM(id, name, icon, position, country);
    Model->SourceName = name;
    MessageManager->Add<ConfigWorldMessage>(Lang::Get(LangID::UserRegistWorldMessage));
    MessageManager->OnTimeChange();
    NpcPlayerManager::Instance().AddUserPlayer();

    ClosePanel(ScreenIds::CreateUI);
    OpenPanel(ScreenIds::MainUI);
    OpenPanel(ScreenIds::NavigationUI);
}

void User::RegistByGM(int id, const std::string& name, const std::string& icon, int position, int country) {
    InitData();
    Model->Name = name;
    Model->Id = id;
    Model->Icon = icon;
    Model->position = position;
    Model->SetCountry(country);
    // The offset is 473,126,400 / 86,400 = 5,476 days before the first day listed for Csv_Version.
    Model->Birthday = GameConst::FIRST_DAY_TICK.at(GameManager::Instance().Csv_Version) - AgeAtFirstDay;
    Model->CreateTime = TimeStamp::GetNowUnixTime();
    Model->HP = GameConst::INIT_MAX_HP;
    AbilityManager->Init(position);
    StatisticsManager->YearLog();
    // Comes after the model and managers have their starting values.
    RecordManager::Instance().OpenCareer();
}

// Until the returned task has finished, the career exists but may still hold the defaults from
// InitData, so callers must await it before reading. The player's roster entry and first club wait
// for the record for the same reason.
engine::Task<> User::Login(int recordId) {
    InitData();
    co_await RecordManager::Instance().LoadRecord(recordId, true);
    NpcPlayerManager::Instance().AddUserPlayer();
    ClubManager->EnsureFirstClub();
}

void User::OnLogin() const {
    // An icon that is not a number is reported as portrait 0.
    const int portrait = Strings::ParseInt(Model->Icon).value_or(0);
    Narvo::SDK::AppEventManager::Instance().EnterGame(std::to_string(Model->Id), Model->Name, Model->position, 0,
                                                      {{"country", Model->Country()}, {"portrait", portrait}});
}

// The model goes first because the abilities are set up from its position, and Init precedes the
// saved abilities. HonorManager is handed nothing here, nor does PackData ask it for anything.
void User::LoadData(const UserSaveData& data) {
    Model->LoadData(data);
    AbilityManager->Init(Model->position);
    // Joining the club resets the routines, and messages look up the offers and the camp: hence this order.
    ClubManager->LoadData(data.ClubData);
    BattleManager->LoadData(data.BattleData);
    AbilityManager->LoadData(data.AbilityData);
    TrainManager->LoadData(data.TrainData);
    MessageManager->LoadData(data.MessageData);
    StatisticsManager->LoadData(data.StatisticsData);
}

// The model supplies the base record and the managers fill in their parts. A part added here needs
// its line in LoadData too, or it is saved but not restored.
UserSaveData User::PackData() const {
    UserSaveData data = Model->PackData();
    data.BattleData = BattleManager->PackData();
    data.AbilityData = AbilityManager->PackData();
    data.TrainData = TrainManager->PackData();
    data.ClubData = ClubManager->PackData();
    data.MessageData = MessageManager->PackData();
    data.StatisticsData = StatisticsManager->PackData();
    return data;
}

UserMiniSaveData User::PackMiniData() const {
    UserMiniSaveData summary;
    summary.Icon = Model->Icon;
    summary.Name = Model->Name;
    summary.ClubId = GetClubId();
    // A club id without a table row, as for a player without a club, leaves the icon and name at
    // their defaults.
    if (const auto club = FindConfig<ClubConfig>(summary.ClubId)) {
        summary.ClubIcon = club->icon;
        summary.ClubName = club->name();
    }
    summary.Country = Model->Country();
    summary.Fans = Model->Fans;
    summary.Position = Model->position;
    summary.SetMoney(Model->Money);
    summary.Age = Model->GetAge();
    summary.CreateTime = Model->CreateTime;
    summary.AbilityTotalLevel = AbilityManager->GetTotalAbilityLevel();
    summary.TotalHonorCount = static_cast<int>(HonorManager->GetAllHonor().size());
    summary.GainHonorCount = HonorManager->GetGainCount();
    summary.SpeedP = Model->GetAttributePercent(AttributeType::Speed);
    summary.PowerP = Model->GetAttributePercent(AttributeType::Power);
    summary.TechP = Model->GetAttributePercent(AttributeType::Technique);
    summary.DefP = Model->GetAttributePercent(AttributeType::Def);
    summary.AtkP = Model->GetAttributePercent(AttributeType::Atk);
    summary.StrengthP = Model->GetAttributePercent(AttributeType::Strength);
    summary.IsRetire = Model->IsRetire;
    return summary;
}

void User::Save() {
    RecordManager::Instance().SaveRecordImpl();
}
