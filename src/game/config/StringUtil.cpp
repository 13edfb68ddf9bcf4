/*
 * Fills named placeholders in texts and shortens large sums of money for display.
 */
#include "game/config/StringUtil.h"

#include <cstdint>

#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "game/config/Lang.h"

namespace StringUtil {

std::string replace(std::string str, const Replacements& replace) {
    // Each pass searches the text as filled so far, so a value that itself contains a placeholder
    // can be changed by a later pair.
    for (const auto& [name, value] : replace)
        str = engine::Strings::ReplaceFirst(std::move(str), "{" + name + "}", value);
    return str;
}

std::string MoneyToString(double money) {
    const auto whole = engine::Truncate<std::int64_t>(money);
    // The division drops the rest: 123456 becomes 12 and the unit word.
    return whole < 100'000 ? std::to_string(whole) : std::to_string(whole / 10'000) + Lang::Get(LangID::NumWan);
}

}  // namespace StringUtil
