/*
 * Registers the playoff screen classes with the engine's component registry in one call; another
 * class would join the same type list.
 */
#include "ui/screens/playoffs/PlayoffComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/playoffs/LeagueMLBPlayoffResultUI.h"
#include "ui/screens/playoffs/LeagueMLBPlayoffRiseResultUI.h"
#include "ui/screens/playoffs/PopupCongratulation.h"

void RegisterPlayoffComponents() {
    engine::ComponentRegistry::Register<LeagueMLBPlayoffResultUI, LeagueMLBPlayoffRiseResultUI, PopupCongratulation>();
}
