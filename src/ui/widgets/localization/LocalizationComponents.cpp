/*
 * Hands the text translator and the child selector to the component registry, so both become
 * available through one call.
 */
#include "ui/widgets/localization/LocalizationComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/localization/GlobalizationTextFiller.h"
#include "ui/widgets/localization/GlobalizationUISelector.h"

void RegisterLocalizationComponents() {
    using namespace Narvo::Globalization;
    engine::ComponentRegistry::Register<GlobalizationTextFiller, GlobalizationUISelector>();
}
