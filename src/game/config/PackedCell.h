#pragma once

#include <string_view>
#include <utility>
#include <vector>

// Cells that hold several numbers. An empty cell is an empty list; a malformed one throws.
namespace PackedCell {

// "3"
int Number(std::string_view text);
// "3|1|7"
std::vector<int> Numbers(std::string_view cell);
// "3:1|5:2"
std::vector<std::pair<int, int>> Pairs(std::string_view cell);
// A new draw from "low|high", both ends included.
int Draw(std::string_view cell);

// A list column that is read when its table is loaded.
struct List : std::vector<int> {
    List() = default;
    explicit List(std::string_view cell) : vector(Numbers(cell)) {}
};

}  // namespace PackedCell
