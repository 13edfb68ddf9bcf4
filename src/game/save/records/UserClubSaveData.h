/*
 * Keeps the current club, the dates and counters around its contract, and maps of contracts and of
 * time spent by club. It is plain data: no member updates another, so code that changes the club
 * has to bring the related fields along itself. The `Fields` table gives generic code a name and a
 * member pointer for each value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/Field.h"
#include "game/career/club/Contract.h"
#include "game/save/Nillable.h"

// The player's club and contracts.
struct UserClubSaveData {
    int ClubId = 0;  // 0 without a club
    int ContractCount = 0;
    std::int64_t CurContractEndTime = 0;
    int ClubGoodFeeling = 0;
    std::int64_t LastSalaryAdjustmentTime = 0;
    std::int64_t LastJobHoppingTime = 0;
    std::int64_t CurContractStartTime = 0;
    bool RedPointNotice = false;
    bool RenewalContractFlag = false;
    std::int64_t LastSalaryAdjustmentSuccessTime = 0;
    // The contracts are held by shared pointer, so copying a pointer out gives the same contract,
    // not a second one, and a change through it shows here too.
    SaveMap<int, std::shared_ptr<Contract>> ContractDic;
    // The unit differs from `NowClubTime`, which is in days: 10 days there are 864,000 seconds
    // here.
    SaveMap<int, int> ClubStayTime;  // club id -> seconds
    int ContinuousWinCount = 0;
    int ContinuousNoLoseCount = 0;
    int NowClubTime = 0;  // days
    int LastClubId = 0;

    static constexpr auto Fields = std::tuple{
        Field{"ClubId", &UserClubSaveData::ClubId},
        Field{"ContractCount", &UserClubSaveData::ContractCount},
        Field{"CurContractEndTime", &UserClubSaveData::CurContractEndTime},
        Field{"ClubGoodFeeling", &UserClubSaveData::ClubGoodFeeling},
        Field{"LastSalaryAdjustmentTime", &UserClubSaveData::LastSalaryAdjustmentTime},
        Field{"LastJobHoppingTime", &UserClubSaveData::LastJobHoppingTime},
        Field{"CurContractStartTime", &UserClubSaveData::CurContractStartTime},
        Field{"RedPointNotice", &UserClubSaveData::RedPointNotice},
        Field{"RenewalContractFlag", &UserClubSaveData::RenewalContractFlag},
        Field{"LastSalaryAdjustmentSuccessTime", &UserClubSaveData::LastSalaryAdjustmentSuccessTime},
        Field{"ContractDic", &UserClubSaveData::ContractDic},
        Field{"ClubStayTime", &UserClubSaveData::ClubStayTime},
        Field{"ContinuousWinCount", &UserClubSaveData::ContinuousWinCount},
        Field{"ContinuousNoLoseCount", &UserClubSaveData::ContinuousNoLoseCount},
        Field{"NowClubTime", &UserClubSaveData::NowClubTime},
        Field{"LastClubId", &UserClubSaveData::LastClubId},
    };
};
