#pragma once

#include <string>

// What analytics records say about the machine. Neither text identifies it.
namespace Narvo::DeviceInfo {

// Such as "x86_64".
std::string Model();
// Such as "Linux 6.1.0".
std::string OperatingSystem();

}  // namespace Narvo::DeviceInfo
