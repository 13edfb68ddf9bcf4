/*
 * Turns a sum of money into short display text. Show picks the style by language, and the two
 * helpers write the units.
 */
#include "game/career/logic/BigMoneyLogic.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "framework/client/Globalizer.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"

using namespace engine;
using Narvo::Globalization::LanguageType;

namespace {

constexpr std::int64_t TenThousand = 10'000;
constexpr std::int64_t Million = 1'000'000;
constexpr std::int64_t HundredMillion = 100 * Million;

std::string InMillions(std::int64_t money) {
    const double millions = static_cast<double>(money) / Million;
    // From 100 million on the figure is rounded up to whole millions, so 123,400,000 shows 124;
    // smaller sums keep up to two decimals below 10 million and one from there on.
    if (money >= HundredMillion) return fmt::format("{}M", std::ceil(millions));
    return fmt::format("{}M", RoundHalfEven(millions, money < 10 * Million ? 2 : 1));
}

std::string InTenThousands(std::int64_t money) {
    return std::to_string(money / TenThousand) + Lang::Get(LangID::NumWan);
}

}  // namespace

std::string BigMoneyLogic::Show(std::int64_t money) {
    if (InternationalLogic::CurrentLanguage() == LanguageType::English) return InMillions(money);
    if (money < Million) return std::to_string(money);
    if (money < HundredMillion) return InTenThousands(money);

    const std::string head = std::to_string(money / HundredMillion) + Lang::Get(LangID::NumYi);
    const std::int64_t rest = money % HundredMillion;
    // A rest under a million is left out, so 100,500,000 shows the larger unit alone, while
    // 250,000,000 gives 2 and then 5000.
    return rest < Million ? head : head + InTenThousands(rest);
}
