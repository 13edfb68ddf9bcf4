/*
 * Gives each panel's text name a constant, so that a misspelt identifier stops the build instead
 * of failing at run time, and sets the row counts of a few fixed lists. Apart from DetailMatchUI
 * and UserSetUI, a panel constant's text equals its identifier. The panel constants are const char
 * pointers: == between two of them compares addresses, so a name that comes from elsewhere has to
 * be compared as text, for example through std::string_view.
 */
#pragma once

// The names by which panels are opened and closed.
namespace ScreenIds {
inline constexpr const char* LoadingUI = "LoadingUI";
inline constexpr const char* SaveUI = "SaveUI";
inline constexpr const char* CreateUI = "CreateUI";
inline constexpr const char* MainUI = "MainUI";
inline constexpr const char* UserUI = "UserUI";
inline constexpr const char* TrainUI = "TrainUI";
inline constexpr const char* ClubUI = "ClubUI";
inline constexpr const char* HonorUI = "HonorUI";
inline constexpr const char* NavigationUI = "NavigationUI";
inline constexpr const char* RealnameVerifyUI = "RealnameVerifyUI";
inline constexpr const char* AntiAddictionUI = "AntiAddictionUI";
inline constexpr const char* BattleDetailUI = "BattleDetailUI";
inline constexpr const char* PropertyUI = "PropertyUI";
// Ends in the full name of LeagueRankUI, a separate panel. Match names whole, since a search for
// the shorter text finds both.
inline constexpr const char* FullScreenLeagueRankUI = "FullScreenLeagueRankUI";
inline constexpr const char* AdvocateUI = "AdvocateUI";
inline constexpr const char* AdvocateSucceedUI = "AdvocateSucceedUI";
inline constexpr const char* LeagueResultUI = "LeagueResultUI";
inline constexpr const char* LeagueMLBPlayoffResultUI = "LeagueMLBPlayoffResultUI";
inline constexpr const char* UserPrivacyUI = "UserPrivacyUI";
inline constexpr const char* UserPrivacyDetailUI = "UserPrivacyDetailUI";
inline constexpr const char* PowerRecoveryUI = "PowerRecoveryUI";
inline constexpr const char* TreatmentUI = "TreatmentUI";
inline constexpr const char* UserRandomEventUI = "UserRandomEventUI";
inline constexpr const char* SalaryAskUI = "SalaryAskUI";
inline constexpr const char* UserSalaryResultUI = "UserSalaryResultUI";
inline constexpr const char* UserTransferUI = "UserTransferUI";
inline constexpr const char* UserTalksUI = "UserTalksUI";
inline constexpr const char* UserClubContractUI = "UserClubContractUI";
inline constexpr const char* UserClubSignUI = "UserClubSignUI";
inline constexpr const char* PersonalSummaryUI = "PersonalSummaryUI";
inline constexpr const char* SkillTrainUI = "SkillTrainUI";
inline constexpr const char* PersonalTrainerUI = "PersonalTrainerUI";
inline constexpr const char* SkillSpeedUpUI = "SkillSpeedUpUI";
inline constexpr const char* LeagueRankUI = "LeagueRankUI";
inline constexpr const char* LeagueRankDataUI = "LeagueRankDataUI";
inline constexpr const char* ClubPlayerUI = "ClubPlayerUI";
// The text differs from the identifier: this panel goes by "NextMatchUI", and searching data for
// "DetailMatchUI" won't lead to it. Renaming the constant leaves the panel's name as it is, while
// changing the text asks for another panel.
inline constexpr const char* DetailMatchUI = "NextMatchUI";
// "SeasonEndUI" is also the tail of LeagueSeasonEndUI and ClubSeasonEndUI, so a test of the ending
// alone would accept all three.
inline constexpr const char* SeasonEndUI = "SeasonEndUI";
inline constexpr const char* SalaryAdjustmentUI = "SalaryAdjustmentUI";
inline constexpr const char* SeasonCdUI = "SeasonCdUI";
inline constexpr const char* SkillCompleteUI = "SkillCompleteUI";
inline constexpr const char* SkillCompleteDoubleUI = "SkillCompleteDoubleUI";
inline constexpr const char* TipsUI = "TipsUI";
inline constexpr const char* HelpTipsUI = "HelpTipsUI";
inline constexpr const char* HonorGetUI = "HonorGetUI";
inline constexpr const char* RetireUI = "RetireUI";
inline constexpr const char* DiamondGetUI = "DiamondGetUI";
// The one panel name without the "UI" ending, so code can't recognise a panel by that suffix.
inline constexpr const char* PopupCongratulation = "PopupCongratulation";
inline constexpr const char* LeagueMLBPlayoffRiseResultUI = "LeagueMLBPlayoffRiseResultUI";
inline constexpr const char* TutorialUI = "TutorialUI";
inline constexpr const char* DevUI = "DevUI";
inline constexpr const char* DebugUI = "DebugUI";
inline constexpr const char* GMReviewUI = "GMReviewUI";
inline constexpr const char* WorldHonorNoticeUI = "WorldHonorNoticeUI";
inline constexpr const char* WorldHonorRewardUI = "WorldHonorRewardUI";
inline constexpr const char* LanguageUI = "LanguageUI";
inline constexpr const char* SecondaryConfirmationUI = "SecondaryConfirmationUI";
inline constexpr const char* LosAngeles4amUI = "LosAngeles4amUI";
inline constexpr const char* LeagueSeasonEndUI = "LeagueSeasonEndUI";
inline constexpr const char* ClubSeasonEndUI = "ClubSeasonEndUI";
inline constexpr const char* SeasonBeginUI = "SeasonBeginUI";
inline constexpr const char* ClubLevelChangeUI = "ClubLevelChangeUI";
// The text is "UserSetCnUI", so a panel name built from the identifier would miss it.
inline constexpr const char* UserSetUI = "UserSetCnUI";
inline constexpr const char* ClubTargetUI = "ClubTargetUI";
inline constexpr const char* ClubTargetResultUI = "ClubTargetResultUI";
inline constexpr const char* EvaluateUI = "EvaluateUI";
inline constexpr const char* ShopUI = "ShopUI";
inline constexpr const char* HotShopUI = "HotShopUI";
inline constexpr const char* ForceUpdateUI = "ForceUpdateUI";
inline constexpr const char* AskUpdateUI = "AskUpdateUI";
inline constexpr const char* ScreenCurtainUI = "ScreenCurtainUI";
// A different panel from SeasonCdUI, although only "List" sets the names apart.
inline constexpr const char* SeasonCdListUI = "SeasonCdListUI";
inline constexpr const char* NetworkDelayUI = "NetworkDelayUI";
inline constexpr const char* AchievementUI = "AchievementUI";
inline constexpr const char* AchievementPopUI = "AchievementPopUI";
inline constexpr const char* RecruitUI = "RecruitUI";
inline constexpr const char* WarningUI = "WarningUI";
inline constexpr const char* SelectCountryUI = "SelectCountryUI";
}  // namespace ScreenIds

// How many rows the fixed lists of the screens have.
namespace UIConfig {
// Twice CoachAbilityCount: a loop bounded by this count over a list of coach rows would run six
// past its end.
inline constexpr int AbilityCount = 12;
inline constexpr int CoachAbilityCount = 6;
// Being constexpr, these counts can size arrays, and code that uses them has to be rebuilt when
// they change.
inline constexpr int PlayerCountPerClub = 14;
}  // namespace UIConfig
