/*
 * Gathers the component registrations of the engine, the screens, the shell and the widgets behind
 * one call. The function keeps no state and makes no choices: it runs each group's own
 * registration function in turn, the engine's first. The application's constructor calls it before
 * it registers or loads a scene, so the classes are known by the time the scene builders
 * instantiate their templates.
 */
#include "app/Components.h"

#include "engine/ui/EngineComponents.h"
#include "ui/screens/achievements/AchievementComponents.h"
#include "ui/screens/awards/AwardComponents.h"
#include "ui/screens/club/ClubComponents.h"
#include "ui/screens/contracts/ContractComponents.h"
#include "ui/screens/health/HealthComponents.h"
#include "ui/screens/league/LeagueComponents.h"
#include "ui/screens/matchday/MatchdayComponents.h"
#include "ui/screens/playoffs/PlayoffComponents.h"
#include "ui/screens/profile/ProfileComponents.h"
#include "ui/screens/retirement/RetirementComponents.h"
#include "ui/screens/seasons/SeasonComponents.h"
#include "ui/screens/shop/ShopComponents.h"
#include "ui/screens/training/TrainingComponents.h"
#include "ui/shell/account/AccountComponents.h"
#include "ui/shell/developer/DeveloperComponents.h"
#include "ui/shell/dialogs/DialogComponents.h"
#include "ui/shell/hub/HubComponents.h"
#include "ui/shell/privacy/PrivacyComponents.h"
#include "ui/shell/settings/SettingsComponents.h"
#include "ui/shell/startup/StartupComponents.h"
#include "ui/shell/tutorial/TutorialComponents.h"
#include "ui/widgets/abilities/AbilityComponents.h"
#include "ui/widgets/account/AccountWidgetComponents.h"
#include "ui/widgets/common/CommonComponents.h"
#include "ui/widgets/debug/DebugComponents.h"
#include "ui/widgets/effects/EffectComponents.h"
#include "ui/widgets/honors/HonorComponents.h"
#include "ui/widgets/knockout/KnockoutComponents.h"
#include "ui/widgets/localization/LocalizationComponents.h"
#include "ui/widgets/ranking/RankingComponents.h"
#include "ui/widgets/seasons/SeasonWidgetComponents.h"
#include "ui/widgets/toggles/ToggleComponents.h"
#include "ui/widgets/transitions/TransitionComponents.h"

// A new group needs its header included above and its call added here. Nothing checks the list: a
// group that is left out still compiles, and its classes simply stay unregistered. Nothing stops a
// second call either, which would run each registration again.
void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterAccountComponents();
    // The account components of the widgets are a group apart from those of the shell, registered
    // just before. The seasons are split in the same way between a screen group and a widget
    // group, so each needs both of its calls.
    RegisterAccountWidgetComponents();
    RegisterCommonComponents();
    RegisterContractComponents();
    RegisterProfileComponents();
    RegisterClubComponents();
    RegisterRetirementComponents();
    RegisterDeveloperComponents();
    RegisterDebugComponents();
    RegisterDialogComponents();
    RegisterLeagueComponents();
    RegisterMatchdayComponents();
    RegisterAbilityComponents();
    RegisterEffectComponents();
    RegisterHonorComponents();
    RegisterHubComponents();
    RegisterTutorialComponents();
    RegisterAchievementComponents();
    RegisterLocalizationComponents();
    RegisterRankingComponents();
    RegisterStartupComponents();
    RegisterHealthComponents();
    RegisterShopComponents();
    RegisterTrainingComponents();
    RegisterPlayoffComponents();
    RegisterSeasonComponents();
    RegisterAwardComponents();
    RegisterSeasonWidgetComponents();
    RegisterKnockoutComponents();
    RegisterPrivacyComponents();
    RegisterSettingsComponents();
    RegisterToggleComponents();
    RegisterTransitionComponents();
}
