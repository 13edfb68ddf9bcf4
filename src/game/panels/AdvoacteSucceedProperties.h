#pragma once

#include "engine/ScreenProperties.h"

// What "AdvocateSucceedUI" shows: the money that an endorsement deal brought.
struct AdvoacteSucceedProperties : engine::ScreenProperties {
    explicit AdvoacteSucceedProperties(int money = 0) : Money(money) {}

    int Money;
};
