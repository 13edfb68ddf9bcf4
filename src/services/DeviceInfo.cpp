/*
 * Describes the machine from what uname reports.
 */
#include "services/DeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace Narvo::DeviceInfo {

namespace {

utsname System() {
    // Zeroed first, so that the fields read as empty texts if uname fails.
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string Model() {
    return System().machine;
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace Narvo::DeviceInfo
