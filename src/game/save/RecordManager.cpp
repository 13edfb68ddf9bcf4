/*
 * Keeps the list of careers, tracks the running one and moves careers between the managers and the
 * disk. The settings list the ids, a separate file holds a summary per player career, and each
 * player career has a file that PackCareer fills and UnpackCareer spreads over the managers. Init
 * mends the list from the files before careers are chosen by LoadRecord or the create methods,
 * which set RecordId. SaveRecordImpl writes only while the career is open. KeepUnwrittenCareer
 * holds packed bytes in memory, and ReloadRecord prefers them to the file until WriteCareer has
 * passed them on.
 */
#include "game/save/RecordManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "framework/client/EventManager.h"
#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/events/GameEventManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/panels/ScreenHost.h"
#include "game/save/NetworkException.h"
#include "game/save/ReadOrSetAside.h"
#include "game/save/SaveConst.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/Record.h"

using namespace engine;

namespace {

constexpr std::string_view CareerPrefix = "Save";
// Where a career's file may be: in its folder, or in the root, where older builds kept it.
constexpr const char* CareerDirs[] = {RecordManager::PlayerDir, ""};

std::string CareerFile(int recordId) {
    return std::string(CareerPrefix) + std::to_string(recordId);
}

std::optional<Record> ReadCareer(const std::string& dir, int recordId) {
    return RecordLogic::GetData<Record>(dir, CareerFile(recordId), true, true);
}

// The ids that have a career file, readable or not.
std::set<int> FindStoredCareers() {
    std::set<int> ids;
    for (const char* dir : CareerDirs) {
        for (const std::string& name : RecordLogic::ListDir(dir).value_or(std::vector<std::string>{})) {
            if (!name.starts_with(CareerPrefix)) continue;
            const int id = Strings::ParseInt(name.substr(CareerPrefix.size())).value_or(0);
            // Text that is no number becomes 0 and is refused. Comparing with the rebuilt name
            // drops lookalikes: "Save07" parses as 7, but the file of career 7 is "Save7".
            if (id > 0 && id < SaveConst::id && name == CareerFile(id)) ids.insert(id);
        }
    }
    return ids;
}

std::filesystem::file_time_type LastWritten(int recordId) {
    RecordLogic::AwaitWrites();
    std::error_code missing;  // gives the earliest time there is
    // Only the career folder is looked at, so a career that is still in the root counts as the
    // oldest.
    return std::filesystem::last_write_time(RecordLogic::MakeFileDir(RecordManager::PlayerDir, CareerFile(recordId)),
                                            missing);
}

std::optional<UserMiniSaveData> ReadSummaryFromCareer(int recordId) {
    for (const char* dir : CareerDirs) {
        try {
            // A record that reads ends the search, even one without a summary. A missing or
            // unreadable file leads on to the root, so an older copy there can still supply the
            // summary.
            if (const auto record = ReadCareer(dir, recordId)) return record->UserMini;
        } catch (const std::exception& error) {
            Log::Error("The career {} cannot be read: {}", recordId, error.what());
        }
    }
    return std::nullopt;
}

// Every other part has a meaning when it is absent, as in files of older builds.
void CheckCareer(const Record& record) {
    // The bound is exclusive: 253402300799 still passes, 253402300800 does not.
    constexpr std::int64_t Year10000 = 253402300800;
    // Comes first because the checks below, and UnpackCareer after them, dereference both parts.
    if (!record.User || !record.Time) throw SaveFormatError("the player or the calendar is missing");
    if (record.Time->NowTime < 0 || record.Time->NowTime >= Year10000) throw SaveFormatError("the date is impossible");
    if (!std::isfinite(record.User->money) || !std::isfinite(record.User->hp)) {
        throw SaveFormatError("the money or the stamina is not a number");
    }
}

// Needs a record that passed CheckCareer. The managers take their parts one by one, so a throw
// halfway leaves them holding a mixture; LoadRecord keeps the career closed meanwhile, so
// SaveRecordImpl does not write it.
void UnpackCareer(const Record& record) {
    TimeManager::Instance().LoadData(*record.Time);
    GameEventManager::Instance().LoadData(record.GameEvent);
    User::Instance().LoadData(*record.User);
    LeagueManager::Instance().LoadData(record.Leagues);
    ClubManager::Instance().LoadData(record.ClubManagerData);
    TutorialManager::Instance().LoadData(record.TutorialData);
}

Record PackCareer() {
    Record record;
    record.User = User::Instance().PackData();
    record.UserMini = User::Instance().PackMiniData();
    // Stamped into the summary so that GetRecordVersion can tell a career's version without
    // reading its file.
    record.UserMini->Version = GameManager::Instance().Csv_Version;
    record.Time = TimeManager::Instance().PackData();
    record.Leagues = LeagueManager::Instance().PackData();
    record.GameEvent = GameEventManager::Instance().PackData();
    record.TutorialData = TutorialManager::Instance().PackData();
    record.ClubManagerData = ClubManager::Instance().PackData();
    return record;
}

// Repeats until read returns. Failures 1 and 2 are only logged, failure 3 also shows the tip, and
// from failure 4 on there is only the log again. Exceptions of other types go through to the
// caller.
void RepeatUntilRead(const char* errorReason, const std::function<void()>& read) {
    constexpr int FailuresBeforeTip = 3;
    for (int failures = 1;; ++failures) {
        try {
            return read();
        } catch (const NetworkException&) {
            if (failures == FailuresBeforeTip) {
                GameManager::NetwordErrorReason = errorReason;
                ErrorTips::Show(fmt::format("{} [{}]", Lang::Get(LangID::RequireNetworkError), errorReason));
            }
            Log::Info("net work error, try again!");
        }
    }
}

// 0 stands for no career, which is what AdoptUnlistedCareers tests lastPlayed for.
int FirstOrZero(const std::vector<int>& ids) {
    return ids.empty() ? 0 : ids.front();
}

}  // namespace

RecordManager::RecordManager() {
    Log::Info("RecordManager init");
}

RecordManager::~RecordManager() = default;

Task<> RecordManager::Init() {
    RepeatUntilRead("105", [this] { InitSaveConfig(); });
    // Needs the settings just read, as it compares their list with the files on disk.
    AdoptUnlistedCareers();
    RepeatUntilRead("106", [this] { InitAchievementConfig(); });
    co_return;
}

// The career files are the truth: settings that were lost, or not written before a crash, are mended from them.
void RecordManager::AdoptUnlistedCareers() {
    auto& settings = Settings();
    std::set<int> unlisted = FindStoredCareers();
    for (const int id : settings.records) unlisted.erase(id);
    if (unlisted.empty()) return;

    settings.records.insert(settings.records.end(), unlisted.begin(), unlisted.end());
    std::sort(settings.records.begin(), settings.records.end());
    // After the sort, back() is the highest id. With 1 and 2 listed and Save5 found, the counter
    // rises to at least 5, so the next new career is not given an id in use.
    settings.recordIndex = std::max(settings.recordIndex, settings.records.back());
    // Makes room for the careers adopted. If InitialSaveCount were 2, five careers would need at
    // least 3 unlocked; max keeps a higher count, and keeps a negative difference from lowering
    // it.
    settings.unlocked =
        std::max(settings.unlocked, static_cast<int>(settings.records.size()) - SaveConst::InitialSaveCount);
    if (settings.lastPlayed == 0) {
        const auto older = [](int a, int b) { return LastWritten(a) < LastWritten(b); };
        // max_element returns the first of equals, so going through the ids backwards lets the
        // higher id win when two files have the same time.
        settings.lastPlayed = *std::max_element(unlisted.rbegin(), unlisted.rend(), older);
    }
    SaveConfig();
    _miniRecords.reset();  // the next InitMiniRecords adds the summaries of these careers
}

Task<> RecordManager::InitMiniRecords() {
    LoadSummaries();
    co_return;
}

// Reads the summaries on the first call and gives the same object afterwards. Callers hold a
// reference into _miniRecords, which ends when AdoptUnlistedCareers or DeleteStorage resets it.
MiniRecords& RecordManager::LoadSummaries() {
    if (_miniRecords) return *_miniRecords;

    auto stored = ReadOrSetAside<MiniRecords>(PlayerDir, PlayerMiniRecordsFile, false);
    bool changed = !stored;
    if (!stored) stored = MiniRecords{.MiniSaveDataDict = {}};
    for (const int id : GetRecords()) {
        // A stored summary is kept as it is, so only careers without one cost the reading of a
        // whole career file. One that cannot be read stays without a summary.
        if (stored->MiniSaveDataDict.contains(id)) continue;
        if (const auto summary = ReadSummaryFromCareer(id)) {
            stored->MiniSaveDataDict[id] = *summary;
            changed = true;
        }
    }
    // Must be set before WriteSummaries, which serializes *_miniRecords.
    _miniRecords = std::make_unique<MiniRecords>(std::move(*stored));
    // The summaries can be rebuilt again, so the chooser works even when they cannot be written.
    if (changed) Log::Guard([this] { WriteSummaries(); });
    return *_miniRecords;
}

void RecordManager::WriteSummaries() {
    // Lowered first, so that a throw from SaveData leaves it false and the next WriteCareer writes
    // the summaries even when they are unchanged.
    _summariesOnDisk = false;
    RecordLogic::SaveData(PlayerDir, PlayerMiniRecordsFile, *_miniRecords);
    _summariesOnDisk = true;
}

bool RecordManager::IsMiniRecordsFileExist() {
    return RecordLogic::IsFileExists(PlayerDir, PlayerMiniRecordsFile);
}

bool RecordManager::HasCareerFile(int recordId) {
    return FindStoredCareers().contains(recordId);
}

bool RecordManager::HasMiniRecords(int recordId) const {
    return GetPlayerMiniSaveData(recordId) != nullptr;
}

Ptr<const UserMiniSaveData> RecordManager::GetPlayerMiniSaveData(int recordId) const {
    // Null means an unknown id, or that the summaries are not loaded yet: this const method does
    // not load them.
    return _miniRecords ? _miniRecords->MiniSaveDataDict.Find(recordId) : nullptr;
}

int RecordManager::GetRecordVersion(int recordId) const {
    const auto summary = GetPlayerMiniSaveData(recordId);
    return summary ? summary->Version : GameConst::NEW_CONFIG_VER;
}

std::vector<int>& RecordManager::GetRecords() {
    return Settings().records;
}

std::vector<int>& RecordManager::GetCoachRecords() {
    return Settings().coachRecords;
}

int RecordManager::GetLastPlayerId() const {
    return Settings().lastPlayed;
}

int RecordManager::GetLastPlayedCoachId() const {
    return Settings().lastPlayedCoach;
}

bool RecordManager::HadPlayer() const {
    // DeleteRecord leaves the id counter alone, so this stays true after the last career is
    // deleted.
    return Settings().recordIndex > 0;
}

int RecordManager::GetUnlockedCount() const {
    return Settings().unlocked;
}

int RecordManager::GetUnlockedCoachCount() const {
    return Settings().unlockedCoach;
}

void RecordManager::UnlockByVideo() {
    ++Settings().unlocked;
    SaveConfig();
}

void RecordManager::UnlockCoachByVideo() {
    ++Settings().unlockedCoach;
    SaveConfig();
}

int RecordManager::CreateNewChar() {
    // Both read before the career's first save rather than after it, as a read waits for the disk to take the writes
    // queued before it; and the careers before the summaries, which may be written as they are read. When the
    // summaries cannot be read, the first save tries again.
    const std::set<int> taken = FindStoredCareers();
    Log::Guard([this] { LoadSummaries(); });
    auto& settings = Settings();
    // Counts up at least once and passes over ids with a file: from 3, with Save4 on disk, it
    // stops at 5. Otherwise the first save would replace another career's file.
    do {
        ++settings.recordIndex;
    } while (taken.contains(settings.recordIndex));

    // Closed before RecordId changes, so that the state of the previous career is not saved under
    // the new id.
    CloseCareer();
    RecordId = settings.lastPlayed = settings.recordIndex;
    settings.records.push_back(RecordId);
    SaveConfig();
    // The result carries the offset, while RecordId, the list and the file name use the bare
    // number: career 5 returns SaveConst::id + 5.
    return RecordId + SaveConst::id;
}

int RecordManager::CreateNewCoach() {
    auto& settings = Settings();
    CloseCareer();
    // Coach ids carry their offset everywhere. With the counter at 2, RecordId, lastPlayedCoach,
    // the list entry and the result are all SaveConst::coachId + 3.
    RecordId = settings.lastPlayedCoach = SaveConst::coachId + ++settings.coachRecordIndex;
    settings.coachRecords.push_back(RecordId);
    SaveConfig();
    return RecordId;
}

void RecordManager::OpenCareer() {
    _careerOpen = true;
}

void RecordManager::CloseCareer() {
    _careerOpen = false;
}

bool RecordManager::IsCareerOpen() const {
    return _careerOpen;
}

// Failures to read, check or unpack come out as a NetworkException with the same message. RecordId
// and lastPlayed name the career by then, but it stays closed, so SaveRecordImpl does not write
// over its file.
Task<> RecordManager::LoadRecord(int recordId, bool IsSaveConfig) {
    CloseCareer();
    RecordId = Settings().lastPlayed = recordId;
    try {
        const auto record = ReloadRecord(recordId);
        if (!record) throw SaveFormatError("account is empty");
        CheckCareer(*record);
        UnpackCareer(*record);
    } catch (const std::exception& error) {
        Log::Error("The career {} cannot be loaded: {}", recordId, error.what());
        throw NetworkException(error.what());
    }
    // Last, because from here on a save packs the managers into this career's file.
    OpenCareer();
    if (IsSaveConfig) SaveConfig();
    co_return;
}

std::unique_ptr<Record> RecordManager::ReloadRecord(int recordId) {
    // Kept bytes come from a newer state than the file, so they are taken first. They are not
    // removed here; WriteCareer does that.
    if (const auto kept = _unwritten.ById.find(recordId); kept != _unwritten.ById.end()) {
        return std::make_unique<Record>(SaveSerializer::Deserialize<Record>(kept->second).value());
    }
    // Only a missing file, or one without a record, leads on to the root. One that cannot be read
    // throws, so that an older copy does not silently take its place.
    if (auto record = ReadCareer(PlayerDir, recordId)) return std::make_unique<Record>(std::move(*record));
    if (auto record = ReadCareer("", recordId)) {
        // A copy that fails is made good by the career's next save.
        Log::Guard([&] { RecordLogic::SaveData(PlayerDir, CareerFile(recordId), *record); });
        return std::make_unique<Record>(std::move(*record));
    }
    Log::Error("Invalid Record Id: {}", recordId);
    return nullptr;
}

void RecordManager::SaveRecord() {
    GameManager::Instance().AddAutoSaveObject(User::Instance());
}

void RecordManager::SaveRecordImpl() {
    // While closed, the managers may hold another career or a half loaded one.
    if (_careerOpen) WriteCareer(RecordId, PackCareer());
}

void RecordManager::WriteCareer(int recordId, const Record& record) {
    RecordLogic::SaveData(PlayerDir, CareerFile(recordId), record);
    // Only after SaveData has returned: if it throws, the kept bytes remain for another try.
    _unwritten.ById.erase(recordId);

    // Most saves leave the summary as it is, and a durable write is the dearest part of a match day.
    auto& summary = LoadSummaries().MiniSaveDataDict[recordId];
    // Equality alone is not enough, as KeepUnwrittenCareer changes the summary in memory without
    // writing it. A new career gets an empty entry from the lookup above, which is then filled in.
    if (_summariesOnDisk && summary == *record.UserMini) return;
    summary = *record.UserMini;
    WriteSummaries();
}

void RecordManager::KeepUnwrittenCareer() {
    if (!_careerOpen) return;
    const Record record = PackCareer();
    // Serialized at once, so the copy stays as it is while the managers move on to another career.
    _unwritten.ById[RecordId] = SaveSerializer::Serialize(record);
    GameManager::Instance().AddAutoSaveObject(_unwritten);
    LoadSummaries().MiniSaveDataDict[RecordId] = *record.UserMini;
    // WriteCareer will find the summary equal to the record, so this flag is what makes it write
    // the summaries.
    _summariesOnDisk = false;
}

void RecordManager::UnwrittenCareers::Save() {
    auto& records = RecordManager::Instance();
    // WriteCareer erases the entry it has passed on, which is what moves the loop forward; begin()
    // is therefore taken anew each time. A throw leaves the remaining careers queued in ById.
    // ReloadRecord finds the kept bytes first, so its result is not null here.
    while (!ById.empty()) {
        const int recordId = ById.begin()->first;
        records.WriteCareer(recordId, *records.ReloadRecord(recordId));
    }
}

void RecordManager::DeleteRecord(int recordId) {
    // Loaded before the files go, since a missing summary can only be rebuilt from the career
    // file, and its country is needed below.
    auto& summaries = LoadSummaries().MiniSaveDataDict;
    // Keeps a save that is still queued from writing the deleted career again.
    if (recordId == RecordId) CloseCareer();
    // The files go first: when they cannot be deleted, the career stays as it was.
    RecordLogic::DeleteFile("", CareerFile(recordId));
    // Both places are cleared, as a copy left in either would be adopted again by the next Init.
    RecordLogic::DeleteFile(PlayerDir, CareerFile(recordId));
    _unwritten.ById.erase(recordId);

    // Must precede the erase from summaries, as the pointer leads into that map.
    if (const auto* summary = summaries.Find(recordId)) {
        AchievementManager::Instance().DeletePlayerByCountry(summary->Country);
    }
    std::erase(GetRecords(), recordId);
    summaries.erase(recordId);
    // The files are gone by now, so a failure here must not keep the settings below from being
    // saved without the id.
    Log::Guard([this] { WriteSummaries(); });
    Settings().lastPlayed = FirstOrZero(GetRecords());
    SaveConfig();
    Narvo::EventManager::Instance().Dispatch("DelectRecord");
}

void RecordManager::DeleteCoachRecord(int recordId) {
    std::erase(GetCoachRecords(), recordId);
    Settings().lastPlayedCoach = FirstOrZero(GetCoachRecords());
    SaveConfig();
    // A coach career is a whole folder named after its id, offset included, not a single file.
    RecordLogic::DeleteDir(std::to_string(recordId));
    Narvo::EventManager::Instance().Dispatch("DelectRecord");
}

void RecordManager::DeleteStorage() {
    // What could still write goes first: the queue, the open career, the settings and the kept
    // bytes. The files are cleared last, so that none of these puts an old career back.
    GameManager::Instance().DropQueuedSaves();
    CloseCareer();
    RecordId = 0;
    Unload();
    _unwritten.ById.clear();
    _miniRecords.reset();
    RecordLogic::ClearAllStorage();
}

std::string RecordManager::GetTmpAccountId() {
    const std::string key = "_default_account_id_";
    std::string id = Preferences::GetString(key);
    // Made on the first call and stored, so that later calls return the same id.
    if (id.empty()) {
        id = Random::NewUuid();
        Preferences::SetString(key, id);
    }
    return id;
}

void RecordManager::SetLocalRecordNum(int count) {
    _allLocalRecordCount = count;
    _curLocalRecordIndex = 0;
}

void RecordManager::AddLocalRecordNum() {
    ++_curLocalRecordIndex;
    // Guards the division against a count of 0, and the text against going past 100%.
    if (_allLocalRecordCount <= 0 || _curLocalRecordIndex > _allLocalRecordCount) return;
    Log::Info("AddLocalRecordNum curLocalRecordIndex = {}", _curLocalRecordIndex);
    Log::Info("AddLocalRecordNum allLocalRecordCount = {}", _allLocalRecordCount);
    // Multiplying first keeps the fraction: 3 of 8 gives 300 / 8 = 37, while 3 / 8 would already
    // be 0.
    ScreenHost::Current().ShowSpinnerText(fmt::format("{}%", _curLocalRecordIndex * 100 / _allLocalRecordCount));
}

std::string RecordManager::TryGetValue(const OrderedMap<std::string, std::string>& map, const std::string& key) {
    // A missing key and an empty value look the same to the caller.
    return map.contains(key) ? map.at(key) : "";
}
