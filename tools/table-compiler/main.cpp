// dugout-table-compiler SOURCE.csv OUTPUT.bin

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "table-compiler/TableCompiler.h"

namespace {

// Compiles before opening the output, so an error in the source leaves an earlier output file as
// it was.
void CompileFile(const std::string& source, const std::string& output) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error(source + ": cannot be read");
    const auto bytes = TableCompiler::Compile(source, std::string(std::istreambuf_iterator<char>(in), {}));

    std::ofstream out(output, std::ios::binary);
    // The flush brings out a failed write while it can still be reported.
    if (!(out << bytes).flush()) throw std::runtime_error(output + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("Usage: dugout-table-compiler SOURCE.csv OUTPUT.bin");
        CompileFile(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        // Messages are printed as they are, since those about files already begin with the path.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
