#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"
#include "game/config/ConfigLoader.h"
#include "game/save/SaveQueue.h"

// The flow of the game around the career: it loads the tables, opens and closes careers, and writes what has asked
// to be saved. It needs no screens. The order of a run:
//
//     co_await LoadConfigsRoutine, or StartLoad and its event;  co_await LoadRecordAsyncImpl(false);
//     then for each career: StartLoadSpecificRoutine and its callback;  NewWorld and Regist, or co_await Login;
//     Logout.
class GameManager : public ComponentSingleton<GameManager> {
public:
    static constexpr int DEFAULT_UPLOAD_DELTA = 600;

    // The code of the last start-up or network failure, which error texts show in square brackets.
    static inline std::string NetwordErrorReason;
    static inline bool serializerRegistered = false;

    bool isLoadCompleted = false;
    // The real-name panel was asked for during loading; the loading screen opens it when it is done.
    bool isShowRealNameUI = false;
    std::int64_t onlineTimeInSec = 0;
    // The next moment for a record upload, in seconds since start-up.
    int UploadTimerDelta = DEFAULT_UPLOAD_DELTA;
    // The data version of the loaded versioned tables; 0 for the base tables.
    int Csv_Version = 0;

    // Sets up the save format. Called once, before the first scene.
    static void Initialize();

    // Loads the tables that no data version changes, then posts "GameManagerInitOkWithoutAccountId".
    void StartLoad();
    engine::Routine LoadConfigsRoutine();
    // A load sequence of one table.
    template <class T>
    static engine::Routine LoadConfig(std::string name) {
        return ConfigLoader::Run({ConfigLoader::Csv<T>(std::move(name))});
    }
    template <class T>
    static engine::Routine LoadConfigFromBinary(std::string name) {
        return ConfigLoader::Run({ConfigLoader::Binary<T>(std::move(name))});
    }
    // Replaces the versioned tables and rebuilds what is made from them. The callback may be empty.
    // When the load fails, the routine ends without calling it.
    engine::RoutineHandle StartLoadSpecificRoutine(int ver, std::function<void()> callback);
    void ReloadClubTable();
    // Sets up the world of a career, as it is on the first day.
    void InitManager(int lid);

    // Loads the settings and the achievements, after a sign-in.
    engine::Task<> LoadRecordAsyncImpl(bool IsInLoadingState);
    // The world of a new career, as it is on the first day, with its first season drawn. Nothing of it is saved
    // until Regist, which may follow in a later frame.
    void NewWorld();
    // Makes the player of a new career in the world that NewWorld made, queues the career's first save and opens the
    // hub.
    void Regist(const std::string& name, const std::string& portrait, int position, int country);
    // Fails with NetworkException when the career cannot be read; the caller then logs out.
    engine::Task<> Login(int recordId);
    // Writes the career and closes it. During an advance of the calendar, the wait for the save before it included,
    // this happens when the advance has ended.
    void Logout();

    // Queues the object to be written at the end of the frame. It must outlive the request.
    void AddAutoSaveObject(ISaveObject& object);
    // Writes all that is queued now, and returns once it is on the disk; except a career in mid-advance, whose file
    // would hold half a round.
    void FlushSaves();
    // The same, but the frames go on while the writer writes: it finishes once what it gave the writer has been
    // written, or has failed, and the failures have been told.
    engine::Task<> FlushSavesSoon();
    // Finishes once what was given to the save writer so far has been written, or has failed; the frames go on
    // meanwhile. On the virtual clock it always takes two frames.
    static engine::Task<> SavesWritten();
    void DropQueuedSaves();
    void UploadRecordQuickly();

    void StartOnlineStatisticRoutine();
    void StopOnlineStatisticRoutine();

    // The platform's games service. The callback runs only after a successful sign-in, and may be empty.
    void AccountLogin(std::function<void()> callback);
    void AccountSilentLogin();
    void AccountLeaderBoardReport();
    static bool IsOrvalline() { return false; }

    // Forgets the local account with its links and diamonds, and deletes every save.
    static void WipeAccount();
    // The dialogs for a wiped account and an expired session. Any thread may call the latter two.
    void UserAllUnbinded();
    void UserSessionExpired1();
    void UserSessionExpired2();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Update() override;
    void WhenQuitting() override;

    engine::Routine Loading();
    engine::Routine LoadSpecificRoutine(int ver, std::function<void()> callback);
    engine::Routine StartAddListener();
    engine::Routine CountOnlineTime();
    void OnShowRealnameVerifyPanel();
    void CloseCareerFile();
    engine::Task<> ResetSession(bool deleteSaves);

    SaveQueue _saveQueue;
    engine::RoutineHandle _onlineStatRoutine;
    bool _logoutPending = false;
};
