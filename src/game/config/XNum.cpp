/*
 * Spells integers as Chinese or Roman numerals. ToChinese cuts the decimal digits into groups of
 * four from the right, has GroupToChinese word each group and puts the group's unit behind it.
 * ToChineseEasy deals with 10 to 19 and anything below 1 itself and hands the rest on to
 * ToChinese. ToRoman works by repeated subtraction.
 */
#include "game/config/XNum.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/config/Lang.h"

namespace XNum {
namespace {

constexpr std::array<const char*, 10> Numerals{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// The first four entries are indexed by the power of ten, so their order matters.
constexpr std::array<const char*, 6> PlaceUnits{"", "十", "百", "千", "万", "亿"};
constexpr std::size_t GroupSize = 4;

std::string Digits(int number) {
    if (number < 0) throw std::out_of_range("A negative number has no Chinese numeral");
    return std::to_string(number);
}

const char* Numeral(char digit) {
    return Numerals.at(digit - '0');
}

// A run of zeros is said once, and only when another digit follows it.
std::string GroupToChinese(std::string_view digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '0') continue;
        // In 305 the zero is passed over and then said before the five: 三百零五. In 300 no digit
        // follows, so no zero is said.
        if (i > 0 && digits[i - 1] == '0') text += Numerals[0];
        text += Numeral(digits[i]);
        text += PlaceUnits.at(digits.size() - 1 - i);
    }
    return text;
}

}  // namespace

std::string ToChineseEasy(int num) {
    if (num <= 0) return Numerals[0];
    // 15 becomes 十 and ToChinese(5). 10 is singled out because ToChinese(0) would add 零.
    if (num >= 10 && num < 20) return PlaceUnits[1] + (num == 10 ? "" : ToChinese(num - 10));
    return ToChinese(num);
}

std::string ToChinese(int num) {
    if (num == 0) return Numerals[0];
    // An int has at most ten digits, so three groups of four are enough and at() stays in range.
    constexpr std::array GroupUnits{LangID::Null, LangID::NumWan, LangID::NumYi};
    std::string digits = Digits(num);
    std::string text;
    for (std::size_t group = 0; !digits.empty(); ++group) {
        const std::size_t start = digits.size() - std::min(digits.size(), GroupSize);
        const auto words = GroupToChinese(digits.substr(start));
        // A group of zeros gets no unit either: 100000005 is worded from "0005" and "1", and the
        // middle group leaves no trace.
        if (!words.empty()) text.insert(0, words + Lang::Get(GroupUnits.at(group)));
        digits.resize(start);
    }
    return text;
}

std::string NumberToChinese(int number) {
    const auto digits = Digits(number);
    const std::size_t place = digits.size() - 1;
    // A single digit ends the recursion, which takes off the leading digit at each step.
    if (place == 0) return Numeral(digits[0]);
    const std::string unit = place < GroupSize    ? PlaceUnits[place]
                             : place == GroupSize ? Lang::Get(LangID::NumWan)
                                                  : "";
    return Numeral(digits[0]) + unit + NumberToChinese(std::stoi(digits.substr(1)));
}

std::string ToRoman(int number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    // Falling order with the subtractive pairs in their places lets the greedy loop work: 1994
    // gives M, CM, XC, IV. Without CM, 900 would become DCCCC.
    static constexpr std::pair<int, const char*> Symbols[]{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    for (const auto& [value, symbol] : Symbols) {
        for (; number >= value; number -= value) text += symbol;
    }
    return text;
}

}  // namespace XNum
