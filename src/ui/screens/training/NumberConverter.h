#pragma once

#include <string>

// Shortens the large numbers of the training screens.
namespace NumberConverter {

// Below `top` the number itself, else how many whole `top`s it holds, followed by the unit.
std::string Converter(int number, int top, const std::string& unit);
std::string InTenThousands(int number);

}  // namespace NumberConverter
