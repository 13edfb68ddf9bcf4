#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/save/ISaveObject.h"
#include "game/save/records/AchievementSave.h"
#include "game/save/records/SaveConfig.h"

class GlobalSaves;

// Stands for the settings in the save queue.
class SaveConfigSaver : public ISaveObject {
public:
    explicit SaveConfigSaver(GlobalSaves& saves) : _saves(saves) {}
    void Save() override;

private:
    GlobalSaves& _saves;
};

// Stands for the achievement file in the save queue.
class AchievementSaveConfigSaver : public ISaveObject {
public:
    explicit AchievementSaveConfigSaver(GlobalSaves& saves) : _saves(saves) {}
    void Save() override;

private:
    GlobalSaves& _saves;
};

// The half of RecordManager that keeps the two files of the installation: the settings and the achievements.
// Unless it says otherwise, an accessor throws while they are not loaded.
class GlobalSaves {
public:
    using TeamValues = SaveMap<int, int>;
    using TeamNames = SaveMap<int, std::optional<std::string>>;

    static constexpr const char* configPath = "SaveConfig";
    static constexpr const char* achievementPath = "Achievement";
    static constexpr int CHINA_TEAM_ID = 4009;

    GlobalSaves() = default;
    GlobalSaves(const GlobalSaves&) = delete;
    GlobalSaves& operator=(const GlobalSaves&) = delete;

    // A file that cannot be read is set aside and replaced by a new one.
    void InitSaveConfig();
    void InitAchievementConfig();
    bool AreSettingsLoaded() const { return _saveConfig.has_value(); }

    // Asks for the settings to be written at the end of the frame.
    void SaveConfig();
    void SaveConfigImpl();
    // Writes the achievements now; a write that fails is left to the save queue to repeat.
    void SaveAchievement();
    void SaveAchievementImpl();

    SaveMap<int, std::shared_ptr<AchievementSave>>& GetAchievementSave();
    SaveMap<int, SaveMap<int, int>>& GetSpecialAchievementSave();
    // Throws when the achievement has a record already.
    void AddAchievementSave(std::shared_ptr<AchievementSave> save);

    // Absent also while no settings are loaded.
    std::optional<std::string> GetAccountId() const;
    void SetAccountId(std::optional<std::string> accountId);

    int GetHonorTotalDiamond(int scene) const;
    int GetHonorTodayDiamond(int dayOfYear, int scene);
    void AddHonorDiamond(int dayOfYear, int scene, int diamonds);

    bool IsPlayerCompleteOneSeason() const;
    void SavePlayerSeasonFinished();
    bool IsCoachCompleteOneGame() const;
    void SaveCoachCompleteOneGame();
    bool HadCoach() const;
    bool IsCoachModeOpened() const;

    int GetRecruitCount() const;
    void SaveRecruit();
    // When the recruit notice was last shown, in unix seconds; NeverLoggedIn when that is not known.
    std::int64_t GetLastLoginTime() const;
    static constexpr std::int64_t NeverLoggedIn = -62135596800;  // the first second of the year 1
    void SaveLoginTime();
    void SavePrivacy();
    bool IsEvaluated() const;
    void SaveEvaluate();
    bool DiamondHasSynced() const;
    void SaveDiamondHasSynced();

    // These reach the file with the next write of the settings, and read as false while none are loaded.
    void SetGooglePlayLogin();
    bool GetGooglePlayLogin() const;
    void SetGameCenterLogin();
    bool GetGameCenterLogin() const;

    // A setter below asks for a save when it changes the value.
    bool IsUploadUserInfo() const { return Settings().IsUploadUserInfo; }
    void SetIsUploadUserInfo(bool value) { Change(Settings().IsUploadUserInfo, value); }
    int CLGoalCount() const { return Settings().CLGoalCount; }
    void SetCLGoalCount(int value) { Change(Settings().CLGoalCount, value); }
    int CLAssistCount() const { return Settings().CLAssistCount; }
    void SetCLAssistCount(int value) { Change(Settings().CLAssistCount, value); }
    int CLChampionCount() const { return Settings().CLChampionCount; }
    void SetCLChampionCount(int value) { Change(Settings().CLChampionCount, value); }
    int CLScore() const { return Settings().CLScore; }
    void SetCLScore(int value) { Change(Settings().CLScore, value); }
    int WCLGoalCount() const { return Settings().WCLGoalCount; }
    void SetWCLGoalCount(int value) { Change(Settings().WCLGoalCount, value); }
    int WCLAssistCount() const { return Settings().WCLAssistCount; }
    void SetWCLAssistCount(int value) { Change(Settings().WCLAssistCount, value); }
    int WCLChampionCount() const { return Settings().WCLChampionCount; }
    void SetWCLChampionCount(int value) { Change(Settings().WCLChampionCount, value); }
    std::optional<std::string> CLPlayerName() const { return Settings().CLPlayerName; }
    void SetCLPlayerName(const std::optional<std::string>& value) { Change(Settings().CLPlayerName, value); }
    std::optional<std::string> WCLPlayerName() const { return Settings().WCLPlayerName; }
    void SetWCLPlayerName(const std::optional<std::string>& value) { Change(Settings().WCLPlayerName, value); }
    const TeamValues& NativeFirstAchievement() const { return Settings().NativeFirstAchievement; }
    void SetNativeFirstAchievement(const TeamValues& value) { Change(Settings().NativeFirstAchievement, value); }
    const TeamValues& NativeSecondAchievement() const { return Settings().NativeSecondAchievement; }
    void SetNativeSecondAchievement(const TeamValues& value) { Change(Settings().NativeSecondAchievement, value); }
    const TeamValues& NativeWCScore() const { return Settings().NativeWCScore; }
    void SetNativeWCScore(const TeamValues& value) { Change(Settings().NativeWCScore, value); }
    const TeamValues& NativeGoalCount() const { return Settings().NativeGoalCount; }
    void SetNativeGoalCount(const TeamValues& value) { Change(Settings().NativeGoalCount, value); }
    const TeamNames& NativePlayerName() const { return Settings().NativePlayerName; }
    void SetNativePlayerName(const TeamNames& value) { Change(Settings().NativePlayerName, value); }
    int FirstAchievement() const { return Settings().FirstAchievement; }
    int SecondAchievement() const { return Settings().SecondAchievement; }
    int ChineseGoalCount() const { return Settings().ChineseGoalCount; }
    int InnerScore() const { return Settings().InnerScore; }

protected:
    ~GlobalSaves() = default;

    ::SaveConfig& Settings() { return _saveConfig.value(); }
    const ::SaveConfig& Settings() const { return _saveConfig.value(); }
    void Unload();

private:
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        SaveConfig();
    }

    std::optional<::SaveConfig> _saveConfig;
    std::optional<AchievementSaveConfig> _achievementConfig;
    SaveConfigSaver _saveConfigSaver{*this};
    AchievementSaveConfigSaver _achievementSaveConfigSaver{*this};
};
