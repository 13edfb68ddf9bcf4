#pragma once

#include <string>
#include <vector>

// The captions of the radar graph.
class PropertyNamesLogic {
public:
    // Six, in the order of the axes.
    static std::vector<std::string> GetPlayerPropertyNames();
};
