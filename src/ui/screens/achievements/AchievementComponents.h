#pragma once

// Lets templates name the achievement panels and their rows.
void RegisterAchievementComponents();
