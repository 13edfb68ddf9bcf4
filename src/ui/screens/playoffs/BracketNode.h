#pragma once

#include <string>

#include "engine/SceneObject.h"

class Club;

// One club's place in the playoff bracket.
class BracketNode {
public:
    explicit BracketNode(engine::SceneObject& object) : _object(object) {}

    // Waits for a club.
    void Reset() const;
    void SetClub(const Club& club) const;
    void SetLabel(std::string label) const;
    void SetWon(bool won) const;

private:
    engine::SceneObject& _object;
};
