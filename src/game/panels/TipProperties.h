#pragma once

#include <string>
#include <utility>

#include "engine/ScreenProperties.h"
#include "game/config/Lang.h"

// What the toast says. With a diamond count other than 0 it also shows that number.
struct TipProperties : engine::ScreenProperties {
    std::string message1;
    int diamondCnt = 0;

    TipProperties() = default;
    explicit TipProperties(std::string message, int diamond = 0) : message1(std::move(message)), diamondCnt(diamond) {}
    explicit TipProperties(int id, int diamond = 0) : TipProperties(Lang::Get(id), diamond) {}
};
