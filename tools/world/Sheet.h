#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

// A row of a table that a person wrote, by column name.
class SheetRow {
public:
    explicit SheetRow(std::map<std::string, std::string> cells) : _cells(std::move(cells)) {}

    const std::string& Text(const std::string& column) const;
    int Int(const std::string& column) const { return std::stoi(Text(column)); }
    double Number(const std::string& column) const { return std::stod(Text(column)); }

private:
    std::map<std::string, std::string> _cells;
};

std::vector<SheetRow> ReadSheet(const std::filesystem::path& file);

// A table being generated. No cell may hold a comma.
class Sheet {
public:
    explicit Sheet(const std::string& header) : _text(header + "\n") {}

    template <class... Cells>
    void Add(const Cells&... cells) {
        _text += fmt::format("{}\n", fmt::join(std::vector{fmt::to_string(cells)...}, ","));
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};
