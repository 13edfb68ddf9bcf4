/*
 * Keeps the settings and achievements of the installation in memory and writes each to its own
 * file. The two Init methods load a file or start a fresh record, and the accessors then work on
 * the loaded copy. Settings are written through the save queue: SaveConfig adds a saver object,
 * whose Save comes back to SaveConfigImpl. Achievements are written at once and go to the queue
 * only if that fails. InitSaveConfig has to run before InitAchievementConfig, which consults the
 * settings.
 */
#include "game/save/GlobalSaves.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameManager.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/ReadOrSetAside.h"

using namespace engine;

namespace {

// Local time, in a form that no locale changes.
constexpr const char* LoginTimeFormat = "%Y-%m-%d %H:%M:%S";

int ValueOrZero(const SaveMap<int, int>& map, int key) {
    // Asking contains first lets a missing key read as 0 without at() being called for it.
    return map.contains(key) ? map.at(key) : 0;
}

// Before version 4 the bests of a national team were kept for one country only.
void Migrate(SaveConfig& config) {
    constexpr int team = GlobalSaves::CHINA_TEAM_ID;
    config.TodayDiamondDic.clear();
    // Old bests move only into an empty place. With InnerScore 7 and no score for the team, all
    // five values are copied; if the team already has a score of 3, its entries stay as they are.
    if (config.InnerScore >= 1 && ValueOrZero(config.NativeWCScore, team) <= 0) {
        config.NativeWCScore[team] = config.InnerScore;
        config.NativePlayerName[team] = config.ChinesePlayerName;
        config.NativeGoalCount[team] = config.ChineseGoalCount;
        config.NativeFirstAchievement[team] = config.FirstAchievement;
        config.NativeSecondAchievement[team] = config.SecondAchievement;
    }
    // Nothing is queued here, so the migrated settings reach the file with the next write; until
    // then a new load migrates them again.
    config.version = SaveConfig::CURRENT_VERSION;
}

void TellAchievementsLost() {
    using Dialog = SecondaryConfirmationProperties;
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::AchievementsLostTitle, LangID::AchievementsLost, nullptr, Dialog::Type::NoCancel));
}

}  // namespace

void SaveConfigSaver::Save() {
    _saves.SaveConfigImpl();
}

void AchievementSaveConfigSaver::Save() {
    _saves.SaveAchievementImpl();
}

void GlobalSaves::InitSaveConfig() {
    _saveConfig = ReadOrSetAside<::SaveConfig>("", configPath, true);
    if (!_saveConfig) {
        // The leading :: picks the record type, since inside this class plain SaveConfig is the
        // method.
        _saveConfig = ::SaveConfig{};
        SaveConfig();
    }
    if (_saveConfig->version < ::SaveConfig::CURRENT_VERSION) Migrate(*_saveConfig);
}

void GlobalSaves::InitAchievementConfig() {
    _achievementConfig = ReadOrSetAside<AchievementSaveConfig>("", achievementPath, true);
    if (_achievementConfig) return;
    _achievementConfig = AchievementSaveConfig{};
    // A recordIndex above 0 shows that a career was once begun. Without loaded settings the player
    // is told nothing.
    SaveAchievement();
    // The file is written before the first career is, so only a newcomer has none.
    if (_saveConfig && _saveConfig->recordIndex > 0) TellAchievementsLost();
}

void GlobalSaves::Unload() {
    _saveConfig.reset();
    _achievementConfig.reset();
}

void GlobalSaves::SaveConfig() {
    GameManager::Instance().AddAutoSaveObject(_saveConfigSaver);
}

void GlobalSaves::SaveConfigImpl() {
    // A save may still be queued when Unload drops the settings; it then has nothing to write.
    if (_saveConfig) RecordLogic::SaveData("", configPath, *_saveConfig);
}

// Achievements change in the middle of a round, which a full disk must not break off.
void GlobalSaves::SaveAchievement() {
    // A save that is already queued writes whatever the record holds when it runs, so this change
    // is included without another attempt now.
    if (_achievementSaveConfigSaver.IsDirty) return;
    if (!Log::Guard([this] { SaveAchievementImpl(); })) {
        GameManager::Instance().AddAutoSaveObject(_achievementSaveConfigSaver);
    }
}

void GlobalSaves::SaveAchievementImpl() {
    if (_achievementConfig) RecordLogic::SaveData("", achievementPath, *_achievementConfig);
}

SaveMap<int, std::shared_ptr<AchievementSave>>& GlobalSaves::GetAchievementSave() {
    // Callers get the live map and can change it in place, but nothing is written until
    // SaveAchievement is called. The reference ends with Unload.
    return _achievementConfig.value().achievementSave;
}

SaveMap<int, SaveMap<int, int>>& GlobalSaves::GetSpecialAchievementSave() {
    return _achievementConfig.value().specialSave;
}

void GlobalSaves::AddAchievementSave(std::shared_ptr<AchievementSave> save) {
    // Read before the call, because the order in which arguments are evaluated is not fixed and
    // the move could empty the pointer first.
    const int id = save->id;
    GetAchievementSave().Add(id, std::move(save));
}

std::optional<std::string> GlobalSaves::GetAccountId() const {
    return _saveConfig ? _saveConfig->accountId : std::nullopt;
}

void GlobalSaves::SetAccountId(std::optional<std::string> accountId) {
    Settings().accountId = std::move(accountId);
    SaveConfig();
}

int GlobalSaves::GetHonorTotalDiamond(int scene) const {
    return ValueOrZero(Settings().TotoalDiamondDic, scene);
}

int GlobalSaves::GetHonorTodayDiamond(int dayOfYear, int scene) {
    // A new day empties the counts of all scenes, which is why this getter is not const. DayOfYear
    // itself is left for AddHonorDiamond to advance. With day 41 stored, asking for day 42 gives
    // 0.
    if (dayOfYear != Settings().DayOfYear) Settings().TodayDiamondDic.clear();
    return ValueOrZero(Settings().TodayDiamondDic, scene);
}

void GlobalSaves::AddHonorDiamond(int dayOfYear, int scene, int diamonds) {
    auto& settings = Settings();
    if (dayOfYear != settings.DayOfYear) {
        settings.DayOfYear = dayOfYear;
        settings.TodayDiamondDic[scene] = 0;
    }
    // If the scene stood at 30 on day 41, adding 5 on day 42 makes today's count 5, while the
    // total grows from 30 to 35.
    settings.TodayDiamondDic[scene] += diamonds;
    settings.TotoalDiamondDic[scene] += diamonds;
    SaveConfig();
}

bool GlobalSaves::IsPlayerCompleteOneSeason() const {
    return Settings().IsPlayerSeasonFinished;
}

void GlobalSaves::SavePlayerSeasonFinished() {
    // Change compares first, so only the first finished season asks for a save.
    Change(Settings().IsPlayerSeasonFinished, true);
}

bool GlobalSaves::IsCoachCompleteOneGame() const {
    return Settings().version > 1 ? Settings().IsCoachGamePlayed : HadCoach();
}

void GlobalSaves::SaveCoachCompleteOneGame() {
    Change(Settings().IsCoachGamePlayed, true);
}

bool GlobalSaves::HadCoach() const {
    return Settings().coachRecordIndex > 0;
}

bool GlobalSaves::IsCoachModeOpened() const {
    return Settings().version > 1 ? Settings().IsPlayerSeasonFinished : Settings().recordIndex > 0 || HadCoach();
}

int GlobalSaves::GetRecruitCount() const {
    return Settings().recruitCount;
}

void GlobalSaves::SaveRecruit() {
    ++Settings().recruitCount;
    // Must keep the same layout as LoginTimeFormat, or GetLastLoginTime cannot parse it back. Both
    // sides use local time.
    Settings().loginTime = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(Clock::UnixSeconds()));
    SaveConfig();
}

std::int64_t GlobalSaves::GetLastLoginTime() const {
    const std::string text = Settings().loginTime.value_or("");
    std::tm time{};
    // A negative value lets mktime work out whether daylight saving time applied, which the stored
    // text does not say.
    time.tm_isdst = -1;
    const char* rest = strptime(text.c_str(), LoginTimeFormat, &time);
    // strptime gives null when the text does not match, and the check for the end of the string
    // also rejects trailing characters. Either case counts as never.
    return rest && *rest == '\0' ? std::mktime(&time) : NeverLoggedIn;
}

void GlobalSaves::SaveLoginTime() {
    SaveConfig();
}

void GlobalSaves::SavePrivacy() {
    Narvo::EventManager::Instance().Dispatch("PrivacyConfirm");
}

bool GlobalSaves::IsEvaluated() const {
    return Settings().evaluated;
}

void GlobalSaves::SaveEvaluate() {
    Settings().evaluated = true;
    SaveConfig();
}

bool GlobalSaves::DiamondHasSynced() const {
    return Settings().diamondHasSynced;
}

void GlobalSaves::SaveDiamondHasSynced() {
    Settings().diamondHasSynced = true;
    SaveConfig();
}

void GlobalSaves::SetGooglePlayLogin() {
    Settings().googlePlayLogin = true;
}

bool GlobalSaves::GetGooglePlayLogin() const {
    return _saveConfig && _saveConfig->googlePlayLogin;
}

void GlobalSaves::SetGameCenterLogin() {
    Settings().gameCenterLogin = true;
}

bool GlobalSaves::GetGameCenterLogin() const {
    return _saveConfig && _saveConfig->gameCenterLogin;
}
