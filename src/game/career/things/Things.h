#pragma once

#include <string>

#include "game/career/things/ThingBase.h"

// A sum of money.
class ThingMoney : public ThingBase {
public:
    explicit ThingMoney(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;
};

// A number of weeks' pay. A free agent's is the base pay of a club that is drawn anew at each call.
class ThingSalaryRatio : public ThingBase {
public:
    explicit ThingSalaryRatio(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;
    int GetNum() const override;
};

// An amount of stamina, which may go beyond the maximum.
class ThingHP : public ThingBase {
public:
    explicit ThingHP(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;
};

// A percentage of the maximum stamina.
class ThingHPRatio : public ThingBase {
public:
    explicit ThingHPRatio(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;
    int GetNum() const override;
};

// A number of fans.
class ThingFans : public ThingBase {
public:
    explicit ThingFans(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;
};

// Points of the club's good feeling.
class ThingGoodFeeling : public ThingBase {
public:
    explicit ThingGoodFeeling(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;
};

// Experience for one named ability. It can only be given.
class ThingAbility : public ThingBase {
public:
    ThingAbility(int type, int num);
    void Give() override;
    void Cost() override;
    bool Check() override;

private:
    int _abilityType;
};

// Experience for an ability that is drawn when it is given. It can only be given.
class ThingRandAbility : public ThingBase {
public:
    explicit ThingRandAbility(int num);
    void Give() override;
    void Cost() override;
    bool Check() override;

    // Empty before the first Give.
    std::string GetRandAbilityName() const;
    void SetName();

private:
    int _addId = 0;
};
