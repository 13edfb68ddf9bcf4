#pragma once

#include <cstdint>
#include <string>

namespace Narvo::Core {

// Hands out ids that never coincide while they are in use.
class IIdGenerator {
public:
    virtual ~IIdGenerator() = default;
    virtual std::uint32_t GenerateId() = 0;
    virtual void ReturnId(std::uint32_t id) = 0;
    // 32 lower-case hexadecimal digits.
    virtual std::string GenerateUUID() = 0;
};

// Counts from 1. All generators of the process share one count, under one lock.
class CommonIdGenerator : public IIdGenerator {
public:
    std::uint32_t GenerateId() override;
    void ReturnId(std::uint32_t id) override;
    std::string GenerateUUID() override;
};

using ThreadSafeIdGenerator = CommonIdGenerator;

namespace IdUtils {

std::uint32_t GenerateId();
void ReturnId(std::uint32_t id);
std::string GenerateUUID();

}  // namespace IdUtils
}  // namespace Narvo::Core
