/*
 * Draws 32-bit ids from one process-wide counter and a set of those in use, both reached under the
 * pool's lock.
 */
#include "framework/core/IdGenerator.h"

#include <mutex>
#include <unordered_set>

#include "engine/Random.h"
#include "engine/Strings.h"

namespace Narvo::Core {
namespace {

struct IdPool {
    std::mutex Lock;
    std::unordered_set<std::uint32_t> UsedIds;
    std::uint32_t LastId = 0;
};

IdPool& Pool() {
    // Never deleted, so destructors that run at program exit can still return their ids.
    static auto& pool = *new IdPool;
    return pool;
}

}  // namespace

std::uint32_t IdUtils::GenerateId() {
    IdPool& pool = Pool();
    const std::scoped_lock hold(pool.Lock);
    // Passes over ids in use, and over zero, which comes up when the counter wraps after
    // 4294967295. A returned id is not reused before such a wrap.
    do {
        ++pool.LastId;
    } while (pool.LastId == 0 || !pool.UsedIds.insert(pool.LastId).second);
    return pool.LastId;
}

void IdUtils::ReturnId(std::uint32_t id) {
    const std::scoped_lock hold(Pool().Lock);
    Pool().UsedIds.erase(id);
}

std::string IdUtils::GenerateUUID() {
    return engine::Strings::ReplaceAll(engine::Random::NewUuid(), "-", "");
}

std::uint32_t CommonIdGenerator::GenerateId() {
    return IdUtils::GenerateId();
}

void CommonIdGenerator::ReturnId(std::uint32_t id) {
    IdUtils::ReturnId(id);
}

std::string CommonIdGenerator::GenerateUUID() {
    return IdUtils::GenerateUUID();
}

}  // namespace Narvo::Core
