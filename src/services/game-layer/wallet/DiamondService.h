#pragma once

#include <functional>
#include <string>

namespace Narvo::SDK {

// A keeper of the player's diamonds. Every request ends with exactly one call of its callback; the result is 0 or
// one of DiamondServiceManager::Error.
class DiamondService {
public:
    using Callback = std::function<void(int result)>;
    using CostCallback = std::function<void(int result, const std::string& operateId)>;

    virtual ~DiamondService() = default;

    int Diamond() const { return _diamond; }

    // Sets the balance to 0 without announcing it.
    void ResetLocalDiamond() { _diamond = 0; }

    virtual void TestAddDiamond(int count) = 0;
    virtual void Init() {}
    virtual void Sync(int count, Callback callback) = 0;
    virtual void Add(int scene, const std::string& operationId, int count, Callback callback) = 0;
    virtual void Get(Callback callback) = 0;
    virtual void Cost(const std::string& operateId, int cost, int reason, CostCallback callback) = 0;

protected:
    // Stores the balance and announces a change on the game bus.
    void SetDiamond(int value);
    void RaiseDiamond(int count);

private:
    int _diamond = 0;
};

// The wallet that needs no server: the balance lives in memory alone.
class DiamondServiceDefault : public DiamondService {
public:
    void TestAddDiamond(int count) override;
    void Sync(int count, Callback callback) override;
    void Add(int scene, const std::string& operationId, int count, Callback callback) override;
    void Get(Callback callback) override;
    void Cost(const std::string& operateId, int cost, int reason, CostCallback callback) override;
};

}  // namespace Narvo::SDK
