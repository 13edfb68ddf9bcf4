/*
 * Turns bytes in a named encoding into UTF-8 text with iconv, one 4096-byte chunk of output at a
 * time. Both the unnamed and the named path end in DocumentToString, which drops a leading
 * byte-order mark.
 */
#include "framework/core/text/Charset.h"

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include <iconv.h>

#include "framework/core/text/StringUtils.h"

namespace Narvo::Charset {

std::string Decode(std::string_view bytes, const std::string& name) {
    if (name.empty()) return Core::StringUtils::DocumentToString(bytes);

    iconv_t opened = iconv_open("UTF-8", name.c_str());
    // iconv_open reports failure as -1, not null, so the check comes before the owner below, which
    // would otherwise close an invalid handle.
    if (opened == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument("'" + name + "' is not a text encoding");
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

    std::string text;
    char* input = const_cast<char*>(bytes.data());
    std::size_t inputLeft = bytes.size();
    while (inputLeft > 0) {
        std::array<char, 4096> chunk;
        char* output = chunk.data();
        std::size_t outputLeft = chunk.size();
        const bool stopped = iconv(opened, &input, &inputLeft, &output, &outputLeft) == static_cast<std::size_t>(-1);
        // E2BIG only means that the chunk is full; the next turn goes on from where input now
        // points.
        const bool undecodable = stopped && errno != E2BIG;
        text.append(chunk.data(), output);
        // Skips one byte and resumes after it: 41 FF 42 read as UTF-8 gives "A", U+FFFD, "B".
        if (undecodable && inputLeft > 0) {
            text += "\uFFFD";
            ++input;
            --inputLeft;
        }
    }
    return Core::StringUtils::DocumentToString(text);
}

}  // namespace Narvo::Charset
