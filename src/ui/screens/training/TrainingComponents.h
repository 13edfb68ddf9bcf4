#pragma once

// Lets templates name the training screens and their rows.
void RegisterTrainingComponents();
