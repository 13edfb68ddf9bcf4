#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "framework/core/Singleton.h"

class Club;
class NPCPlayer;
struct BattleMiniData;
struct ClubManagerSaveData;

// The registry of the clubs of the open career.
class ClubManager : public Singleton<ClubManager> {
public:
    void LoadConfig();
    void Dispose();
    void Logout() { Dispose(); }

    engine::Ptr<Club> GetClub(int clubId) const;
    std::vector<std::shared_ptr<Club>> GetClubs() const;
    void AddClubNpcPlayer(int clubId, const std::shared_ptr<NPCPlayer>& player);

    // The clubs that may offer the user a contract: those of his club's grade, or of the next better one.
    std::vector<std::shared_ptr<Club>> GetPlayerContractClubList(int userClubId, bool upgrade) const;
    int GetClubGradeListByLevel() const;

    ClubManagerSaveData PackData() const;
    void LoadData(const std::optional<ClubManagerSaveData>& data);
    // Replays a saved result into both clubs' records.
    void LoadResult(const BattleMiniData& fixture);

private:
    engine::OrderedMap<int, std::shared_ptr<Club>> _dic;
};
