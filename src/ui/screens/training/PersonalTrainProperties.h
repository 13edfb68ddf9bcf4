#pragma once

#include "engine/ScreenProperties.h"

// The kind of trainer to list, a PTType.
struct PersonalTrainProperties : engine::ScreenProperties {
    explicit PersonalTrainProperties(int trainerType) : type(trainerType) {}

    int type;
};
