/*
 * Starts the whole app and plays the start screen the way a player would: signing in, entering the
 * game, and answering the prompts that events bring up. What startup should find, such as
 * preferences, a broken file or a sign-in service, has to be put in place before Start. Post then
 * raises later events by name and leaves time for their panels to open. Sign-in runs through a
 * scripted service whose answer the test holds back, which makes the waiting state observable.
 */
#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/startup/SDKConfig.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "support/AppTest.h"
#include "ui/shell/startup/AppOpenAdUI.h"
#include "ui/shell/startup/LoadingUI.h"

using namespace engine;
using namespace Narvo::Client::SDK;

namespace {

// Takes the desktop's place as "Google", and answers when the test says so.
struct ScriptedGoogle : IAccountService {
    // Static, because the app creates the service through the factory and the test never holds it.
    // A source can be completed just once, so a test that signs in again must put a fresh one here
    // first.
    static inline CompletionSource<bool> Answer;

    std::string Name() const override { return "Google"; }
    Task<bool> Login() override {
        // Login stays suspended here until the test answers. An exception set on the source is
        // thrown from this line and leaves through the returned task.
        const bool accepted = co_await Answer.GetTask();
        // The account is set before the result is returned, so whoever awaits Login can already
        // read it.
        if (accepted) AccountServiceManager::Instance().SetAccount("google-1", "session");
        co_return accepted;
    }
    Task<bool> SilentLogin() override { co_return false; }
    Task<bool> Logout() override { co_return false; }
    Task<bool> Bind() override { co_return false; }
    Task<bool> Unbind() override { co_return false; }
    Task<Json> IsBind() override { co_return Json(); }
};

struct ScriptedGoogleFactory : IAccountServiceFactory {
    std::shared_ptr<IAccountService> CreateAccountService() override { return std::make_shared<ScriptedGoogle>(); }
};

class StartScreenTest : public AppTest {
protected:
    void Post(const std::string& event) {
        Narvo::EventManager::Instance().Dispatch(event);
        Game->Wait(1);
    }
};

TEST_F(StartScreenTest, StartsEverythingOnceAndOffersOnlyWhatWorks) {
    // Stored before Start, so that startup can carry it into the project configuration checked
    // below.
    Preferences::SetString("__hotfix_downloadurl", "https://assets.example.org");
    Start();
    Game->Wait(0.5);
    Look("LoadingUI");
    EXPECT_TRUE(ShowsText("Play"));
    EXPECT_FALSE(ShowsText("Sign in"));
    using Narvo::Client::ProjectConfig;
    EXPECT_EQ(ProjectConfig::FindConfig<std::string>(ProjectConfig::AssetDownloadUrlKey), "https://assets.example.org");
    EXPECT_EQ(Logged("Update Server Time"), 1);

    Play("tap \"Play\"\n expect CreateUI\n expect no LoadingUI");
    // Comes back to the start screen within the same run. The log counts below must still be 1, as
    // the SDK and the local login are not to be started again.
    CloseAllPanels();
    Play("open LoadingUI\n tap \"Play\"\n expect CreateUI");
    EXPECT_EQ(Logged("Init sdk end...."), 1);
    EXPECT_EQ(Logged("[Login] Local True"), 1);
}

TEST_F(StartScreenTest, LeadsToTheCareersEvenWithoutTheirSummaries) {
    PrepareCareer("name Ty Brand");
    // The removal returns false if there was no such file, so the assertion also proves that the
    // summaries existed. The career must then be listed without them.
    ASSERT_TRUE(std::filesystem::remove(DataFolder() / "GameSave/Player/MiniRecords.json"));
    Start();
    Play("tap \"Play\"\n expect SaveUI\n expect \"Ty Brand\"\n expect no NetworkDelayUI");
}

TEST_F(StartScreenTest, TellsOfADamagedWalletUntilThePlayerHasConfirmed) {
    // 5000 bytes of the letter x are no wallet database, and they have to be on disk before
    // startup opens it.
    Files::Write(DataFolder() / "wallet.db", std::string(5000, 'x'));
    Start();
    Play("expect \"start again with 100\"\n expect \"wallet.db.damaged\"\n wait 1");
    Look("LoadingUI-damaged-wallet");

    // What the next start would find, before and after the player's answer.
    const auto toldAgain = [this] {
        // Reading the preferences again makes the check depend on what was stored, as it would be
        // after a restart.
        Preferences::Reload();
        Post("GameManagerInitOkWithoutAccountId");
        return Shows("SecondaryConfirmationUI");
    };
    // A dialog closed from outside has not been confirmed, so the message must come again. Only
    // after the tap on OK does it stay away.
    ClosePanel("SecondaryConfirmationUI");
    Play("expect no SecondaryConfirmationUI");
    EXPECT_TRUE(toldAgain());
    Play("tap \"OK\"\n wait 1");
    EXPECT_FALSE(toldAgain());
    Play("tap \"Play\"\n expect CreateUI");
}

TEST_F(StartScreenTest, ASignInThatFailsLeavesNoSpinnerAndCanBeTriedAgain) {
    // Registered before Start, so that the start screen finds a sign-in service to offer.
    AccountServiceManager::AddAccountServiceFactory(std::make_shared<ScriptedGoogleFactory>());
    Start();
    Look("LoadingUI-sign-in");

    Tap("googleBtn");
    EXPECT_TRUE(Shows("NetworkDelayUI"));
    // Called directly, since the spinner covers the screen while the sign-in is pending. The
    // second entry is turned away with a log line and no toast.
    Panel<LoadingUI>("LoadingUI").OnEnterGame();
    EXPECT_EQ(Logged("Busy, Try Later!"), 1);
    // The exchange puts a fresh source in place before the old one is completed, so a retry waits
    // for a new answer and cannot pick up this one.
    std::exchange(ScriptedGoogle::Answer, {}).SetResult(false);
    Play("expect \"Login Error\"\n expect no NetworkDelayUI\n expect no TipsUI");

    Tap("googleBtn");
    std::exchange(ScriptedGoogle::Answer, {}).SetException(std::make_exception_ptr(std::runtime_error("broken")));
    Play("expect \"Login Error\"\n expect no NetworkDelayUI");
    // Covers both attempts: the exception counts as one failure, while the plain refusal adds
    // none.
    EXPECT_EQ(TakeFailures(), 1);

    // Answered ahead of the tap, so Login finds the result ready and need not wait.
    ScriptedGoogle::Answer.SetResult(true);
    Play("tap googleBtn\n expect CreateUI\n expect no NetworkDelayUI");
    EXPECT_EQ(RecordManager::Instance().GetAccountId(), "google-1");
}

TEST_F(StartScreenTest, PassesOnTheAnswersToUpdatePrompts) {
    Start();
    std::string heard;
    auto& bus = Narvo::EventManager::Instance();
    bus.Register("__AskUpdate", [&](const Narvo::EventArgs& args) { heard += args.Get<bool>(0) ? "yes " : "no "; });
    bus.Register("__ForceUpdate", [&] { heard += "forced"; });

    // The close button must answer like the cancel button, hence "yes no no" for the three rounds.
    for (const char* button : {"confirmBtn", "cancelBtn", "closeBtn"}) {
        Post("__ShowAskUpdateTip");
        Look("AskUpdateUI");
        Tap(button);
    }
    Post("__ShowForceUpdateTip");
    Look("ForceUpdateUI");
    Tap("updateBtn");
    EXPECT_EQ(heard, "yes no no forced");

    Post("__ShowGetVersionInfoFailedTip");
    Game->TapLabel("OK");
    Game->Wait(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(StartScreenTest, ShowsTheRecruitNoticeOnThreeDaysOnly) {
    Start();
    Narvo::Settings::Current().SupportEmail = "team@example.org";
    SDKConfigRecruit::Instance().DescText = "We are looking for playtesters who know their baseball.";
    std::string shown;
    // The skips add up to days 0, 0, 1, 2 and 3. The notice shows on day 0, not again that same
    // day, then on days 1 and 2, and no longer on day 3: "ynyyn".
    for (const int daysLater : {0, 0, 1, 1, 1}) {
        Clock::Skip(daysLater * 24 * 3600);
        Post("GameManagerInitOkWithoutAccountId");
        shown += Shows("RecruitUI") ? 'y' : 'n';
        // Closed again, so that the next round doesn't mistake this notice for a new one.
        if (Shows("RecruitUI")) Tap("closeBtn");
    }
    EXPECT_EQ(shown, "ynyyn");

    std::string opened;
    // Keeps the address and reports success if it isn't empty, so no mail program is started.
    Application::SetUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    // The button still opens the notice after its three days are used up.
    Tap("recruitBtn");
    Look("RecruitUI");
    Tap("confirmBtn");
    EXPECT_TRUE(opened.starts_with("mailto:team@example.org?subject=Dugout")) << opened;
}

TEST_F(StartScreenTest, TheCommandPanelTakes21TapsWithoutALongPause) {
    Start();
    // 40 taps are not enough, because the pause of 11 seconds starts the count afresh. The
    // one-second wait does not, so the next tap is number 21 of the second run.
    Play("repeat 20\n tap gmBtn\n end\n wait 11\n repeat 20\n tap gmBtn\n end\n wait 1");
    EXPECT_FALSE(Shows("GMReviewUI"));
    Play("tap gmBtn\n expect GMReviewUI");
}

TEST_F(StartScreenTest, TheCoverStaysTwoRealSecondsOrTenForAnAd) {
    Start();
    // With game time standing still, the cover can go away only if it counts real seconds.
    Clock::SetTimeScale(0);
    for (const double seconds : {2, 10}) {
        auto& cover = Template::Load("Panels/AppOpenAdUI").Instantiate<AppOpenAdUI>(nullptr);
        // Lengthens the stay from 2 to 10 seconds. The checks fall 0.1 seconds before and after
        // the limit, for example at 9.9 and 10.1.
        if (seconds == 10) cover.ShowOpenApp();
        Game->Wait(seconds - 0.1);
        Look("AppOpenAdUI");
        // The cover must leave no button within reach while it is up.
        EXPECT_TRUE(Sight::Take().Buttons.empty());
        Game->Wait(0.2);
        EXPECT_FALSE(cover.IsActiveSelf());
    }
}

}  // namespace
