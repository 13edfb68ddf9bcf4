/*
 * Registers the club's panels in a single call, and with them the list adapters, which the panels
 * bind by type.
 */
#include "ui/screens/club/ClubComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/club/ClubPlayerListAdapter.h"
#include "ui/screens/club/ClubPlayerUI.h"
#include "ui/screens/club/ClubUI.h"
#include "ui/screens/club/MatchInfoListAdapter.h"

void RegisterClubComponents() {
    engine::ComponentRegistry::Register<ClubPlayerListAdapter, ClubPlayerUI, ClubUI, MatchInfoListAdapter>();
}
