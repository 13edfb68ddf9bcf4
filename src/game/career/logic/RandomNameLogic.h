#pragma once

#include <string>

// Random names in the current language.
class RandomNameLogic {
public:
    static std::string GetOneName();
    static std::string GetOneClubName();
};
