#include "game/config/ConfigManger.h"

#include "engine/Resources.h"
#include "game/config/IllegalCharacter.h"

namespace {

// Opening and leaving a career removes ten tables, so this covers the last three careers.
constexpr std::size_t RemovedTablesKept = 30;

}  // namespace

std::size_t ConfigManger::NextSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void ConfigManger::Register(std::size_t slot, std::unique_ptr<IConfigTable> table) {
    if (slot >= _tables.size()) _tables.resize(slot + 1);
    if (!_tables[slot]) _tables[slot] = std::move(table);
}

void ConfigManger::Remove(std::size_t slot) {
    if (slot >= _tables.size() || !_tables[slot]) return;
    _removed.push_back(std::move(_tables[slot]));
    if (_removed.size() > RemovedTablesKept) _removed.pop_front();
}

void ConfigManger::LoadIllegalCharacter() {
    if (const auto words = engine::Resources::Load("config/nameFilter.txt")) IllegalCharacter::Init(*words);
}
