/*
 * Picks children by name suffix at creation, with a second pass for English only if the first one
 * shows no child.
 */
#include "ui/widgets/localization/GlobalizationUISelector.h"

#include "framework/client/Globalizer.h"

namespace Narvo::Globalization {

void GlobalizationUISelector::WhenCreated() {
    Select(Globalizer::Instance().GetCurLanguageSuffix());
    if (!_selected) Select(Globalizer::GetEnglishSuffix());
}

void GlobalizationUISelector::Select(const std::string& suffix) {
    for (const auto& child : GetObject().Children()) {
        child->SetActive(child->Name().ends_with(suffix));
        if (child->IsActiveSelf()) _selected = *child;
    }
}

}  // namespace Narvo::Globalization
