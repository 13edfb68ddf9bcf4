/*
 * Registers the four privacy and compliance panels by type; a new one has to be added to this list
 * and included.
 */
#include "ui/shell/privacy/PrivacyComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/privacy/AntiAddictionUI.h"
#include "ui/shell/privacy/RealnameVerifyUI.h"
#include "ui/shell/privacy/UserPrivacyDetailUI.h"
#include "ui/shell/privacy/UserPrivacyUI.h"

void RegisterPrivacyComponents() {
    engine::ComponentRegistry::Register<AntiAddictionUI, RealnameVerifyUI, UserPrivacyDetailUI, UserPrivacyUI>();
}
