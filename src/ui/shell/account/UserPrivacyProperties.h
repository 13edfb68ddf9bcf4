/*
 * Carries the choice of text to the privacy window, with the privacy text as the default.
 */
#pragma once

#include "engine/ScreenProperties.h"

enum class PrivacyType { Privacy = 0, Agreement = 1, Age = 2 };

// Which text the privacy window shows.
struct UserPrivacyProperties : engine::ScreenProperties {
    PrivacyType privacyType;

    explicit UserPrivacyProperties(PrivacyType privacyType = PrivacyType::Privacy) : privacyType(privacyType) {}
};
