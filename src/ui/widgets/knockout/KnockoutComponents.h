#pragma once

// Lets templates name the parts of the knockout bracket.
void RegisterKnockoutComponents();
