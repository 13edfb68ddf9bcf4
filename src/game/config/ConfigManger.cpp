/*
 * Numbers a slot for each row type; a slot owns the tables it has taken in, of which at most one
 * is registered.
 */
#include "game/config/ConfigManger.h"

#include "engine/Resources.h"
#include "game/config/IllegalCharacter.h"

std::size_t ConfigManger::NextSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void ConfigManger::Register(std::size_t slot, std::unique_ptr<IConfigTable> table) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    auto& [registered, loaded] = _slots[slot];
    if (registered) return;

    // Reusing the table with the same bytes after a Remove keeps old row pointers equal to the
    // ones new lookups return.
    for (const auto& earlier : loaded) {
        if (earlier->HasSameSource(*table)) registered = earlier.get();
    }
    if (!registered) registered = loaded.emplace_back(std::move(table)).get();
}

void ConfigManger::Remove(std::size_t slot) {
    if (slot < _slots.size()) _slots[slot].Registered = nullptr;
}

void ConfigManger::LoadIllegalCharacter() {
    if (const auto words = engine::Resources::Load("config/nameFilter.txt")) IllegalCharacter::Init(*words);
}
