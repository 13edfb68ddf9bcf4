#pragma once

// Lets templates name the cells of the honor wall and their halo.
void RegisterHonorComponents();
