#include "ui/screens/training/NumberConverter.h"

#include "engine/Numbers.h"
#include "game/config/Lang.h"

namespace NumberConverter {

std::string Converter(int number, int top, const std::string& unit) {
    return number < top ? std::to_string(number) : std::to_string(engine::Divide(number, top)) + unit;
}

std::string InTenThousands(int number) {
    return Converter(number, 10'000, Lang::Get(LangID::NumWan));
}

}  // namespace NumberConverter
