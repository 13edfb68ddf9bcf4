/*
 * Gives the career tests a common base: short access to the managers of the current user, a way to
 * catch posted events, and helpers that put the player into a wanted state. The accessors look the
 * user up at each call, so they can be used again after a reload. The helpers are static, which
 * lets lambdas without captures call them. Those that watch an action run a frame first, so that
 * work left from earlier steps is not taken for its result.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/client/EventManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/leagues/League.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/save/records/UserSaveData.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "support/CareerTest.h"

// A new career, with short ways to its parts and to what it announces. The player is a first baseman.
class ModelTest : public CareerTest {
protected:
    static constexpr int Day = GameConst::DAY;
    static constexpr int Week = GameConst::WEEK;
    static constexpr int FirstClub = GameConst::FIRST_CLUB_ID;
    static constexpr int OtherClub = FirstClub + 1;

    static User& Me() { return User::Instance(); }
    static UserModel& Model() { return *Me().Model; }
    static UserAbilityManager& Abilities() { return *Me().AbilityManager; }
    static UserTrainManager& Training() { return *Me().TrainManager; }
    static UserClubManager& Membership() { return *Me().ClubManager; }
    static UserBattleManager& Matches() { return *Me().BattleManager; }
    static UserStatisticsManager& Statistics() { return *Me().StatisticsManager; }
    static UserMessageManager& Inbox() { return *Me().MessageManager; }

    using Events = std::vector<Narvo::EventArgs>;

    // The events of that name that `action` posts.
    template <class Action>
    static Events Posted(const std::string& name, Action action) {
        // Events still waiting are delivered here, before the handler listens, and so are not
        // counted.
        engine::FrameLoop::RunFrame();
        auto events = std::make_shared<Events>();
        // The handler stays registered after the return. It holds the list weakly, so later events
        // find it gone and do nothing, where a reference would dangle.
        Narvo::EventManager::Instance().Register(name, [heard = std::weak_ptr(events)](const Narvo::EventArgs& args) {
            if (const auto list = heard.lock()) list->push_back(args);
        });
        action();
        // Events that the action queued arrive during this frame.
        engine::FrameLoop::RunFrame();
        return *events;
    }

    // The flag is read before another frame runs, as the action left it. The frame beforehand
    // deals with a save that was already asked for.
    template <class Action>
    static bool AsksForSave(Action action) {
        engine::FrameLoop::RunFrame();
        action();
        return Me().IsDirty;
    }

    // Counts personal messages; world news is kept in another list.
    static int CountMessages(int type) {
        return static_cast<int>(std::ranges::count(Inbox().MessageList, type, &IMessage::GetMessageType));
    }

    // The last second still counts as injured, so Injure(0) hurts the player until the clock moves
    // on by one.
    static void Injure(std::int64_t seconds) {
        Model().InjuredType = InjuryType::SERIOUS_INJURY;
        Model().InjuredEndTime = GameTime::NowTime + seconds;
    }

    // A match of the running season. A score of 0 means that the player sat on the bench.
    static UserBattleHistory Played(double score, int clubId = FirstClub) {
        UserBattleHistory record;
        record.SeasonId = Membership().GetLeague()->GetNowSeasonId();
        record.UserClubId = clubId;
        record.UserScore = score;
        record.UserBattleState = score > 0 ? BattlePlayerState::FIRST : BattlePlayerState::SUBSTITUTE;
        return record;
    }

    // Replaces the history instead of adding to it. The rest of the save data has default values,
    // so do not rely on other stored match data surviving the call.
    static void SetHistory(std::vector<UserBattleHistory> newestFirst) {
        BattleSaveData data;
        data.HistoryList = std::move(newestFirst);
        Matches().LoadData(data);
    }

    static int Diamonds() { return Narvo::SDK::DiamondServiceManager::Instance().Diamond(); }

    static void GrantDiamonds(int count) {
        const int before = Diamonds();
        Narvo::SDK::DiamondServiceManager::Instance().Add(0, "grant", count);
        // The balance changes some frames after the request. A failed ASSERT leaves this helper
        // but not the calling test.
        ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Diamonds() >= before + count; }));
    }
};
