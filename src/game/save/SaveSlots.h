#pragma once

// How many careers there is room for. Both need the settings loaded.
namespace SaveSlots {

// The first slots and those unlocked since.
int OpenCount();
bool HasFree();

}  // namespace SaveSlots
