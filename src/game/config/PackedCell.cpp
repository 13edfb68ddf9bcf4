/*
 * Turns table cells into ints by splitting at '|' and, for lists of pairs, once more at ':'. Every
 * piece that is read goes through Number, so a bad one makes the whole cell throw instead of being
 * skipped.
 */
#include "game/config/PackedCell.h"

#include "engine/Strings.h"
#include "framework/core/text/Parse.h"
#include "game/config/XShake.h"

namespace PackedCell {
namespace {

std::vector<std::string> Items(std::string_view cell) {
    // Returning early keeps the result for an empty cell from depending on how Split treats empty
    // text.
    return cell.empty() ? std::vector<std::string>() : engine::Strings::Split(cell, '|');
}

std::pair<int, int> Pair(std::string_view text, char separator) {
    const auto parts = engine::Strings::Split(text, separator);
    if (parts.size() < 2) throw Narvo::FormatError(text, "pair");
    return {Number(parts[0]), Number(parts[1])};
}

}  // namespace

int Number(std::string_view text) {
    return Narvo::Parse::Require(Narvo::Parse::Integer<int>(text), text);
}

std::vector<int> Numbers(std::string_view cell) {
    std::vector<int> numbers;
    for (const auto& item : Items(cell)) numbers.push_back(Number(item));
    return numbers;
}

std::vector<std::pair<int, int>> Pairs(std::string_view cell) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& item : Items(cell)) pairs.push_back(Pair(item, ':'));
    return pairs;
}

int Draw(std::string_view cell) {
    // "2|5" draws from 2 to 5; an empty cell holds no pair and throws.
    const auto [low, high] = Pair(cell, '|');
    return XShake::GetPointBetween(low, high);
}

}  // namespace PackedCell
