#pragma once

enum class AdvocateStatus { CanOpen = 0, HasBattle = 1, MoreThanOne = 2 };

// Endorsement deals, which turn diamonds into money once in each break between matches.
class AdvocateLogic {
public:
    enum class AdvocateType { Low = 1, Mid = 2, High = 3 };

    // The hub keeps this up to date; it is not saved.
    static inline AdvocateStatus Status = AdvocateStatus::CanOpen;

    // Posts "AdvocateHid" before the career's first vacation, and "AdvocateShow" from then on.
    static void ShowButton();
    static void Cost(AdvocateType type);
};
