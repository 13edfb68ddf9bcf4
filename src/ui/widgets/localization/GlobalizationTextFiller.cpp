/*
 * Looks up the object's own text as set at creation, and turns break tags in the result into line
 * breaks.
 */
#include "ui/widgets/localization/GlobalizationTextFiller.h"

#include "engine/Strings.h"
#include "engine/ui/widgets/Text.h"
#include "framework/client/Globalizer.h"

void Narvo::Globalization::GlobalizationTextFiller::WhenCreated() {
    engine::Text& text = *GetObject().GetComponent<engine::Text>();
    text.SetText(
        engine::Strings::ReplaceAll(Globalizer::Instance().GetGlobalizationText(text.GetText()), "<br/>", "\n"));
}
