#pragma once

#include <string>
#include <utility>

// A cell that holds plain text or a "$$" key. Call it for the text in the current language: `row->Name()`.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string cell) : _cell(std::move(cell)) {}

    std::string operator()() const;

private:
    std::string _cell;
};

// Chooses between a row's `_cn` and `_en` columns.
const std::string& ChineseOrEnglish(const std::string& chinese, const std::string& english);
