#pragma once

#include <filesystem>
#include <system_error>

#include "engine/Files.h"
#include "engine/Random.h"

namespace engine {

// A new, empty folder that is removed again with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() { Files::CreateFolder(_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("dugout-" + Random::NewUuid());
};

}  // namespace engine
