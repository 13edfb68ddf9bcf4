#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/ScreenProperties.h"

struct Contract;

// The offer that the offer card shows.
struct UserClubContractProperties : engine::ScreenProperties {
    explicit UserClubContractProperties(std::shared_ptr<Contract> data, std::string entry = {})
        : data(std::move(data)), entry(std::move(entry)) {}

    std::shared_ptr<Contract> data;
    // The panel to return to after a refusal; empty for the hub's feed.
    std::string entry;
};
