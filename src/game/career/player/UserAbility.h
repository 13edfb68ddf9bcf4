#pragma once

#include <string>

// One ability of the player. Its level follows from all the experience that it ever gained.
class UserAbility {
public:
    UserAbility(int id, int exp);

    int Id = 0;
    int TotalExp = 0;
    // The experience gathered inside the current level; 0 at the cap.
    int CurExp = 0;
    int Level = 0;

    void AddExp(int addon);
    void CheckLevel();
    // The experience that the whole of the current level takes.
    int GetUpExp() const;
    int GetUpToLevelExpTotal(int targetLevel) const;
    float GetAttribute(int type, bool inBattle) const;
    std::string GetName() const;
    // Levels are never bought, so this does nothing.
    void UpLevel() {}
    std::string ToString() const;
};
