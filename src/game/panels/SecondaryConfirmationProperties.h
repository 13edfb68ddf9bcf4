/*
 * Carries a dialog's title, text, button layout and the callbacks for its answers, with
 * constructors that take texts either as language ids or ready-made.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ScreenProperties.h"

// A question, and what follows from each answer. Either action may be empty.
struct SecondaryConfirmationProperties : engine::ScreenProperties {
    enum class Type { Normal = 0, NoCancel = 1 };
    using Action = std::function<void()>;

    std::string title;
    std::string description;
    Action confirmAction;
    // Stays empty unless the constructor with two actions is used.
    Action cancelAction;
    Type type = Type::Normal;

    SecondaryConfirmationProperties() = default;
    SecondaryConfirmationProperties(int langID, Action action, Type type);
    // The title becomes LangID::ConfirmTitle, as it does for the form above.
    SecondaryConfirmationProperties(std::string description, Action action, Type type);
    SecondaryConfirmationProperties(int titleLangID, int langID, Action action, Type type);
    SecondaryConfirmationProperties(int titleLangID, std::string des, Action action, Type type);
    SecondaryConfirmationProperties(int titleLangID, std::string des, Action action, Action action2, Type type);
};
