#pragma once

#include <cstdint>
#include <string>

// Writes large sums briefly: in millions in English, and in the units of ten thousand and a hundred million otherwise.
class BigMoneyLogic {
public:
    static std::string Show(std::int64_t money);
};
