#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/Field.h"

// The account file of earlier versions, which kept the diamonds on the device.
struct AccountSaveData {
    std::optional<std::string> accountId;
    int diamond = 0;

    static constexpr auto Fields = std::tuple{
        Field{"accountId", &AccountSaveData::accountId},
        Field{"diamond", &AccountSaveData::diamond},
    };
};
