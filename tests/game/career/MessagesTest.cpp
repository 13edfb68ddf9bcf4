/*
 * Tests of the career inbox and of the messages that fill it. Personal messages and world news sit
 * in two separate lists, and the tests add entries, move GameTime::NowTime and look at what is
 * left, shown or announced. Others save and reload the career, or build messages directly and
 * compare their texts with the language table. Some messages read the player's injury, contracts
 * or league as they are at that moment, so a test has to set that state before it asks for a text.
 */
#include "engine/Strings.h"
#include "game/career/ModelTest.h"
#include "game/career/messages/BattleMessages.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/MessageFactory.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/WorldMessages.h"
#include "game/competition/leagues/Season.h"

namespace {

using MessagesTest = ModelTest;
using engine::Strings::Contains;

// A brace counts as a failure because it would be a placeholder, such as {abilitys}, that was not
// filled in. The parameter is unsigned char on purpose: where char is signed, the bytes of a
// non-English letter would be negative and pass the comparison with 0x80.
bool IsPlainAscii(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80 && c != '{'; });
}

// Four messages go in and two stay in MessageList: the empty text leaves no entry, and the news
// does not belong to this list.
TEST_F(MessagesTest, PersonalMessagesAreNewestFirstAndLastADay) {
    Inbox().Add<UserGameEventMessage>("older");
    Inbox().Add<UserGameEventMessage>("");
    Inbox().Add<WorldMessage>("news");
    Inbox().Add<UserGameEventMessage>("newer");
    ASSERT_EQ(Inbox().MessageList.size(), 2u);
    EXPECT_EQ(Inbox().MessageList[0]->GetContent(), "newer");
    EXPECT_EQ(Inbox().MessageList[0]->GetAnimatorState(), MessageAnimatorState::Show);

    // Counts the RemoveMessage events of one check, not the messages removed. Two messages expire
    // together below, yet a single event is expected.
    const auto removals = [] { return Posted("RemoveMessage", [] { Inbox().CheckRemoveMessage(); }).size(); };
    // One second short of a day nothing expires. At exactly one day both messages go.
    GameTime::NowTime += Day - 1;
    EXPECT_EQ(removals(), 0u);
    ++GameTime::NowTime;
    EXPECT_EQ(removals(), 1u);
    EXPECT_TRUE(Inbox().MessageList.empty());
}

TEST_F(MessagesTest, StaleNewsStaysOnShowUntilThereIsFresh) {
    // The text is read from the event that the check posts, and at(0) throws if no news was
    // announced at all.
    const auto shown = [] {
        return Posted("NewWorldMessage", [] { Inbox().CheckWordMessage(); })
            .at(0)
            .Get<std::shared_ptr<IMessage>>(0)
            ->GetContent();
    };
    const std::string welcome = shown();
    // Four days is the lifetime of news. The list is empty afterwards, so the welcome text must be
    // remembered outside it to be shown again.
    GameTime::NowTime += 4 * Day;
    EXPECT_EQ(shown(), welcome);
    EXPECT_TRUE(Inbox().WorldMessageList.empty());
    Inbox().Add<WorldMessage>("fresh");
    EXPECT_EQ(shown(), "fresh");
}

TEST_F(MessagesTest, EachTypeReloadsAsItself) {
    int reloadable = 0;
    // Create returns null for a number it has no message for, and the loop passes over it. The
    // fixed count at the end notices a type that drops out of the factory, which skipping alone
    // would hide.
    for (int type = -1; type <= 40; ++type) {
        const auto message = MessageFactory::Create(type);
        if (!message) continue;
        ++reloadable;
        message->LoadData({.Message = "text", .Type = type, .Ctime = 77, .State = MessageState::RECOVERY});
        // The four fields must come through unchanged whatever class was created, including a
        // state and a time that a new message would not have.
        const auto saved = message->PackData();
        EXPECT_EQ(std::tuple(saved.Message, saved.Type, saved.Ctime, saved.State),
                  std::tuple("text", type, 77, MessageState::RECOVERY));
    }
    EXPECT_EQ(reloadable, 22);
}

// The refused renewal and the offer end up in MessageList, newest first, so the offer made last is
// at index 0.
TEST_F(MessagesTest, ALoadedInboxFindsItsOffersAndBadgesAgain) {
    Inbox().Add<ClassOverMessage>(LangID::PlayerRetireMessage);
    Inbox().Add<RefuseRenewMessage>(FirstClub);
    Inbox().Add<ContinueMessage>(FirstClub, 1022, 6, 1);
    const int offerId =
        Membership().MakeClubContract(ContractType::POACHING, *ClubManager::Instance().GetClub(OtherClub))->Id;
    Me().Save();
    Reload();

    ASSERT_EQ(Inbox().MessageList.size(), 2u);
    EXPECT_EQ(Inbox().MessageList[1]->GetIcon(), "Sprites/ClubIcon/101101");
    EXPECT_EQ(Inbox().WorldMessageList.back()->GetRemoveTime(), GameTime::NowTime + 4 * Day);
    // The offer's text follows its contract. After loading, the message has to find the contract
    // again, because refusing it through Membership() changes the text although the message itself
    // is not touched.
    const auto offer = Inbox().MessageList[0];
    EXPECT_EQ(offer->GetIcon(), "Sprites/ClubIcon/101102");
    EXPECT_EQ(offer->GetAnimatorState(), MessageAnimatorState::Idle);
    EXPECT_EQ(offer->GetStateText(), Lang::Get(LangID::NeedProcesse));
    Membership().RefuseContract(offerId);
    EXPECT_EQ(offer->GetStateText(), Lang::Get(LangID::Processed));
}

TEST_F(MessagesTest, AnAnsweredInjuryStaysAnswered) {
    // The injury has to exist first, since an injury message has an empty text while the player is
    // healthy.
    Injure(Week);
    Inbox().Add<InjuredMessage>("Rivals");
    // The first message is answered before the second exists. The recovery must then change the
    // newer one at index 0 and leave the older one at index 1 as HANDLED.
    Inbox().HandleInjuredMessage();
    Inbox().Add<InjuredMessage>("Rivals");
    Inbox().HandleInjuredMessageRecovery();
    EXPECT_EQ(Inbox().MessageList.at(0)->GetStateText(), Lang::Get(LangID::Revoeried));
    EXPECT_EQ(Inbox().MessageList.at(1)->GetState(), MessageState::HANDLED);
}

TEST_F(MessagesTest, EnglishTextsAreFilledInEnglish) {
    Injure(Week);
    // The remainders mix the arguments over forty rounds. For draw 23 the result is a win, the
    // goals are 1 + 3 = 4, the score is 5.5 because 23 % 4 is 3, the contract type is 6 and the
    // medicine is 3.
    for (int draw = 0; draw < 40; ++draw) {
        const int result = draw % 2 ? BattleResultType::WIN : BattleResultType::LOSE;
        for (const std::string& text : {
                 BBGoalMessage(result, 1 + draw % 5, "Club").GetContent(),
                 BBMvpMessage(result, "Club").GetContent(),
                 BBScoreMessage(result, draw % 4 < 2 ? 8.5 : 5.5, "Club").GetContent(),
                 TrainMessage({1, 2, 3, 8}, {}).GetContent(),
                 TrainMessage({1}, {1, 2}).GetContent(),
                 TreatmentMessage(TreatmentType::CONSERVATIVE, -1).GetContent(),
                 AgreeContractMessage(1 + draw % 6, "Club", draw % 20 - 1, "Sam").GetContent(),
                 BanMessage("Club", BanMessageBanType::RED_CARD).GetContent(),
                 InjuredMessage("Club").GetContent(),
                 MedicineMessage(1 + draw % 3).GetContent(),
                 LosAngeles4amTrainResultMessage(1, 50).GetContent(),
                 ChampionMessage(FirstClub, 1022).GetContent(),
                 ContinueMessage(FirstClub, 1022, 12, result).GetContent(),
                 BigGoalMessage(2001, "Winners", "Losers", 9, 1).GetContent(),
                 WorldHonorMessage(HonorId::MVP, Me().GetID()).GetContent(),
             }) {
            EXPECT_TRUE(!text.empty() && IsPlainAscii(text)) << draw << ": " << text;
        }
    }
    // A rehab that is over reads as none left, in the language's own unit, and names are listed with commas.
    EXPECT_TRUE(Contains(TreatmentMessage(TreatmentType::CONSERVATIVE, -1).GetContent(), "0" + Lang::Get(LangID::Day)));
    EXPECT_TRUE(Contains(TrainMessage({1, 2, 3}, {}).GetContent(), ", "));
}

TEST_F(MessagesTest, TheWeeksReportNamesAnAbilityOnce) {
    const auto report = [](const std::string& names) {
        return engine::Strings::ReplaceAll(Lang::Get(LangID::TrainLevelUpMessage), "{abilitys}", names);
    };
    // When both lists have entries the second decides: abilities 1 and 3 are not named, and 2
    // appears once though it is listed twice.
    EXPECT_EQ(TrainMessage({1, 2, 3}, {2, 2}).GetContent(), report("Power"));
    const std::string two = TrainMessage({}, {1, 2, 1}).GetContent();
    // The order of the names is not fixed, so both orders are accepted.
    EXPECT_TRUE(two == report("Contact, Power") || two == report("Power, Contact")) << two;
}

TEST_F(MessagesTest, ARatingIsRoundedHalfToEven) {
    std::string texts;
    // 8.25 is exact in binary and therefore a true tie: half to even gives 8.2, half up would give
    // 8.3. The texts are joined because a single one need not mention the rating.
    for (int draw = 0; draw < 40; ++draw) texts += BBScoreMessage(BattleResultType::WIN, 8.25, "Club").GetContent();
    EXPECT_TRUE(Contains(texts, "8.2") && !Contains(texts, "8.25") && !Contains(texts, "8.3")) << texts;
}

TEST_F(MessagesTest, AMessageWithNothingToSayIsEmpty) {
    EXPECT_EQ(InjuredMessage("Club").GetContent(), "");
    EXPECT_EQ(InjuredRecoveryMessage(Reason::NotPlayBan).GetContent(), "");
    EXPECT_EQ(MedicineMessage(4).GetContent(), "");
    EXPECT_EQ(ChampionMessage(7, 1022).GetContent(), "");

    // Filling the list of the last eight empties the text of the agreement. It comes last because
    // it changes the league that the test runs in.
    Membership().GetLeague()->NowSeason->MLBTop8ClubList = ClubManager::Instance().GetClubs();
    EXPECT_EQ(AgreeContractMessage(ContractType::POACHING, "Club", 1, "Sam").GetContent(), "");
}

}  // namespace
