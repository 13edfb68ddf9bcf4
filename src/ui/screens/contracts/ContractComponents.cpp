/*
 * Registers the contract screens with the component registry in a single call. The talks row and
 * its list adapter are registered beside the panels, since UserTalksUI binds the adapter as a part
 * of its own. A further component joins the template arguments.
 */
#include "ui/screens/contracts/ContractComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/contracts/SalaryAskUI.h"
#include "ui/screens/contracts/UserClubContractUI.h"
#include "ui/screens/contracts/UserClubSignUI.h"
#include "ui/screens/contracts/UserSalaryResultUI.h"
#include "ui/screens/contracts/UserTalksItem.h"
#include "ui/screens/contracts/UserTalksListAdapter.h"
#include "ui/screens/contracts/UserTalksUI.h"
#include "ui/screens/contracts/UserTransferUI.h"

void RegisterContractComponents() {
    engine::ComponentRegistry::Register<SalaryAskUI, UserClubContractUI, UserClubSignUI, UserSalaryResultUI,
                                        UserTalksItem, UserTalksListAdapter, UserTalksUI, UserTransferUI>();
}
