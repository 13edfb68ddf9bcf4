#pragma once

// Lets templates name the shop and the endorsement panels.
void RegisterShopComponents();
