#pragma once

#include <string>
#include <utility>

// A change to the player's state that the tables can name as a reward or a cost.
class IThing {
public:
    virtual ~IThing() = default;

    virtual void Give() = 0;
    // Never fails: what is taken stops at 0.
    virtual void Cost() = 0;
    // Whether the player could pay it.
    virtual bool Check() = 0;
};

// A thing with a type code, a caption and an amount.
class ThingBase : public IThing {
public:
    int Id;
    std::string Name;
    // The amount as the table writes it.
    int Num;

    // The amount that changes hands.
    virtual int GetNum() const { return Num; }

protected:
    ThingBase(int id, std::string name, int num) : Id(id), Name(std::move(name)), Num(num) {}
};
