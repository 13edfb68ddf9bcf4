/*
 * Runs zlib over whole strings in memory, with one loop for both directions that collects output
 * chunk by chunk until the stream ends. Compress writes a single gzip member; Uncompress joins the
 * contents of as many as the input holds. Failures reported by zlib become exceptions.
 */
#include "framework/core/ZipUtils.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace Narvo::ZipUtils {
namespace {

// Adding 16 asks zlib for the gzip header and trailer in place of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t ChunkSize = 1024;

// Frees what zlib holds for a stream.
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input) {
    // The length field is a uInt, so the cast below would cut a longer size down.
    if (!std::in_range<uInt>(input.size())) throw std::length_error("The data is too long for one gzip call");
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

void Check(int status, const z_stream& stream) {
    if (status == Z_OK || status == Z_STREAM_END) return;
    // Each step gets an empty chunk to write to, so a buffer error means that the input ran out.
    const char* reason = status == Z_BUF_ERROR ? "the data is cut short" : stream.msg ? stream.msg : zError(status);
    throw std::runtime_error(std::string("gzip: ") + reason);
}

// Appends one member's worth of output.
void Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output) {
    std::array<char, ChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
        Check(status, stream);
        // avail_out is the room left unused: 1000 left of 1024 means 24 bytes to append.
        output.append(chunk.data(), ChunkSize - stream.avail_out);
    }
}

}  // namespace

std::string Compress(std::string_view array) {
    z_stream stream = StreamOver(array);
    Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                       Z_DEFAULT_STRATEGY),
          stream);
    // Created only once the initialisation has succeeded, and declared after the stream so that it
    // is released first.
    const StreamEnd end(&stream, deflateEnd);
    std::string output;
    Drain(stream, deflate, Z_FINISH, output);
    return output;
}

std::string Uncompress(std::string_view array) {
    z_stream stream = StreamOver(array);
    Check(inflateInit2(&stream, GzipWindowBits), stream);
    const StreamEnd end(&stream, inflateEnd);
    std::string output;
    // The body runs at least once, so empty input throws as cut short.
    do {
        Drain(stream, inflate, Z_NO_FLUSH, output);
        // The reset keeps the input position, so the next round starts right after this member.
        // Trailing bytes that are no gzip member therefore throw.
        Check(inflateReset(&stream), stream);  // another member may follow
    } while (stream.avail_in > 0);
    return output;
}

}  // namespace Narvo::ZipUtils
