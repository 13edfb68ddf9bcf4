/*
 * Registers both health panels in one call; a further panel joins the template arguments.
 */
#include "ui/screens/health/HealthComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/health/PowerRecoveryUI.h"
#include "ui/screens/health/TreatmentUI.h"

void RegisterHealthComponents() {
    engine::ComponentRegistry::Register<PowerRecoveryUI, TreatmentUI>();
}
