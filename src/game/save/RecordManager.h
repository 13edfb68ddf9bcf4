#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"
#include "game/save/GlobalSaves.h"
#include "game/save/RecordLogic.h"

struct MiniRecords;
struct Record;
struct UserMiniSaveData;

// The career slots: hands out their ids, keeps their summaries, and loads, writes and deletes careers.
// The settings and the achievement file, which belong to no career, are in the base class.
class RecordManager : public Singleton<RecordManager>, public GlobalSaves {
public:
    static constexpr const char* PlayerDir = "Player";
    static constexpr const char* PlayerMiniRecordsFile = "MiniRecords";

    RecordManager();
    ~RecordManager();

    // The current career; 0 until one is created or loaded.
    int RecordId = 0;

    // Loads the settings and the achievements.
    engine::Task<> Init();

    // Loads the slot summaries once, rebuilding from the careers whatever is missing.
    engine::Task<> InitMiniRecords();
    static bool IsMiniRecordsFileExist();
    // Whether the career has a file, readable or not.
    static bool HasCareerFile(int recordId);
    bool HasMiniRecords(int recordId) const;
    engine::Ptr<const UserMiniSaveData> GetPlayerMiniSaveData(int recordId) const;
    // The data version whose tables must be loaded before this career is entered.
    int GetRecordVersion(int recordId) const;

    std::vector<int>& GetRecords();
    std::vector<int>& GetCoachRecords();
    int GetLastPlayerId() const;
    int GetLastPlayedCoachId() const;
    bool HadPlayer() const;
    int GetUnlockedCount() const;
    int GetUnlockedCoachCount() const;
    void UnlockByVideo();
    void UnlockCoachByVideo();

    // Makes a new slot current and returns the id of its player.
    int CreateNewChar();
    int CreateNewCoach();

    // The model is written only between these two, so a half-built career never reaches a file.
    // Registration opens a career, and so does a successful LoadRecord.
    void OpenCareer();
    void CloseCareer();
    bool IsCareerOpen() const;

    // Hands a stored career to the managers. Fails with NetworkException, leaving the file as it is.
    engine::Task<> LoadRecord(int recordId, bool IsSaveConfig);
    // Reads a career's file; null when it has none.
    std::unique_ptr<Record> ReloadRecord(int recordId);
    // Asks for the current career to be written at the end of the frame.
    void SaveRecord();
    // Writes the current career now. Throws when that fails.
    void SaveRecordImpl();
    // For a career that is closed while it cannot be written: packs it, and leaves it to the save queue to try again.
    // Until that succeeds, it is entered from this copy.
    void KeepUnwrittenCareer();

    void DeleteRecord(int recordId);
    void DeleteCoachRecord(int recordId);
    // Deletes every save, and returns to the state before Init.
    void DeleteStorage();

    // Stands in for the account id while there is none.
    static std::string GetTmpAccountId();

    // A step counter that the spinner shows as a percentage.
    void SetLocalRecordNum(int count);
    void AddLocalRecordNum();

    static std::string TryGetValue(const engine::OrderedMap<std::string, std::string>& map, const std::string& key);

    template <class T>
    static engine::Task<std::optional<T>> GetCoachRecord(std::string dir, std::string file) {
        co_return RecordLogic::GetData<T>(dir, file, true, false);
    }

    template <class T>
    static engine::Task<std::optional<T>> GetCoachRecord(int recordId, std::string file) {
        return GetCoachRecord<T>(std::to_string(recordId), std::move(file));
    }

private:
    // Stands for the closed careers that are still to be written in the save queue.
    struct UnwrittenCareers : ISaveObject {
        std::map<int, std::string> ById;  // as bytes, which share nothing with the model
        void Save() override;
    };

    void AdoptUnlistedCareers();
    void WriteCareer(int recordId, const Record& record);
    MiniRecords& LoadSummaries();
    void WriteSummaries();

    std::unique_ptr<MiniRecords> _miniRecords;
    UnwrittenCareers _unwritten;
    bool _summariesOnDisk = false;
    bool _careerOpen = false;
    int _allLocalRecordCount = 0;
    int _curLocalRecordIndex = 0;
};
