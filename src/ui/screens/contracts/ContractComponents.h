#pragma once

// Lets templates name the screens of offers, signings, raises and transfers.
void RegisterContractComponents();
