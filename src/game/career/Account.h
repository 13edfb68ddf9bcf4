#pragma once

#include "framework/core/Singleton.h"
#include "game/save/records/AccountSaveData.h"

// The step after every sign-in: settles the account id, reports the login and fetches the diamond balance.
class Account : public Singleton<Account> {
public:
    static constexpr const char* FILE_PATH = "Account.json";

    void Load();
    void GetDiamond();

    // The balance that earlier versions kept on the device. The one that the player sees is the wallet's.
    void Save();
    bool CanCostDiamond(int delta) const;
    void AddDiamond(int count);

private:
    void LoadUnsynced();
    void Adopt(const AccountSaveData& stored);
    void Register();

    AccountSaveData _save;
    int _diamond = 0;
};
