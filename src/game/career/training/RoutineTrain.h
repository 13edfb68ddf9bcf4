#pragma once

struct RoutineTrainSaveData;

// A daily drill. Its level is what the club prescribes plus the points that the player put in.
class RoutineTrain {
public:
    explicit RoutineTrain(int id) : Id(id) {}

    int Id;

    int GetLevel() const { return _userAddLevel + _clubAddLevel; }
    int GetClubAddLeve() const { return _clubAddLevel; }

    // Both refuse at their limit.
    bool AddUserLevel();
    bool DelUserLevel();
    void SetClubLevel(int level) { _clubAddLevel = level; }
    void ClearLevels();

    RoutineTrainSaveData PackData() const;
    void LoadData(const RoutineTrainSaveData& data);

private:
    int _userAddLevel = 0;
    int _clubAddLevel = 0;
};
