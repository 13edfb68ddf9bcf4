#pragma once

#include <string>

// Chinese and Roman numerals.
namespace XNum {

// As it is spoken: 15 is "ten five", not "one ten five". Zero for anything below 1.
std::string ToChineseEasy(int num);
// Both throw for a negative number. NumberToChinese reads out every digit, zeros too.
std::string ToChinese(int num);
std::string NumberToChinese(int number);

// Empty for 0. Throws std::out_of_range below that and from 4000 on.
std::string ToRoman(int number);

}  // namespace XNum
