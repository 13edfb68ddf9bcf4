/*
 * Builds the question dialog's data through a chain of constructors, each filling in one missing
 * part and passing the rest on to the last, which sets the members. Text ids are looked up during
 * construction, so the texts must be loaded by then, and a dialog already built keeps its wording.
 */
#include "game/panels/SecondaryConfirmationProperties.h"

#include <utility>

#include "game/config/Lang.h"

SecondaryConfirmationProperties::SecondaryConfirmationProperties(int langID, Action action, Type type)
    : SecondaryConfirmationProperties(Lang::Get(langID), std::move(action), type) {}

SecondaryConfirmationProperties::SecondaryConfirmationProperties(std::string description, Action action, Type type)
    : SecondaryConfirmationProperties(LangID::ConfirmTitle, std::move(description), std::move(action), type) {}

SecondaryConfirmationProperties::SecondaryConfirmationProperties(int titleLangID, int langID, Action action, Type type)
    : SecondaryConfirmationProperties(titleLangID, Lang::Get(langID), std::move(action), type) {}

// Passes an empty cancel action. The three shorter forms end up here too, so only the
// five-argument constructor can set one.
SecondaryConfirmationProperties::SecondaryConfirmationProperties(int titleLangID, std::string des, Action action,
                                                                 Type type)
    : SecondaryConfirmationProperties(titleLangID, std::move(des), std::move(action), nullptr, type) {}

SecondaryConfirmationProperties::SecondaryConfirmationProperties(int titleLangID, std::string des, Action action,
                                                                 Action action2, Type type)
    : title(Lang::Get(titleLangID)),
      description(std::move(des)),
      confirmAction(std::move(action)),
      cancelAction(std::move(action2)),
      type(type) {}
