#pragma once

#include <string>

// Tells the player that the diamond wallet was damaged and has been replaced. The notice waits, over restarts too,
// until it has been confirmed.
namespace DamagedWalletNotice {

// `keptAs` is the name of the damaged file in the data folder; empty when the file was gone altogether.
void Post(const std::string& keptAs);
// The texts must be loaded.
void ShowIfPosted();

}  // namespace DamagedWalletNotice
