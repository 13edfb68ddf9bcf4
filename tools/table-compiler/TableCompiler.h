#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Turns the CSV source of a binary table into the bytes that the game reads.
namespace TableCompiler {

// Begins with "file:line:column: ", counting columns of the table.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `file` is a path that ends in the table's name and ".csv".
std::string Compile(const std::string& file, std::string_view text);

}  // namespace TableCompiler
