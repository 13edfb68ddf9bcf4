#pragma once

#include <string>
#include <string_view>

// Whole byte strings to and from the gzip format.
namespace Narvo::ZipUtils {

std::string Compress(std::string_view array);
// Throws for data that is not gzip, is cut short or fails its checksum.
std::string Uncompress(std::string_view array);

}  // namespace Narvo::ZipUtils
