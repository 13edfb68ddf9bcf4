#pragma once

#include <string>

// Countries and their codes.
class NationalLogic {
public:
    static std::string GetName(int id);
    // The country that holds the code, or the code itself when none does.
    static int GetCountryId(int codeId);
};
