#pragma once

#include <utility>
#include <vector>

// The dice of the career and of the match engine. A certain outcome draws nothing.
namespace XShake {

// Both bounds are included, and may come in either order.
int GetPointBetween(int low, int hight);
// From 0 to `n`, both included; 0 for a negative `n`.
int GetPoint(int n);
bool PercentageResult(int percentage);
bool GetTrueOrFalse();

}  // namespace XShake

template <class T>
struct RandBucketItem {
    int weight;
    T param;
    bool Hit = false;
};

// Items that are drawn in proportion to their weights.
template <class T>
class XShakeBucket {
public:
    // An item without a positive weight is left out.
    void AddItem(int weight, T param) {
        if (weight <= 0) return;
        _totalWeight += weight;
        _list.push_back({weight, std::move(param)});
    }

    // An empty bucket gives T{}.
    T GetOne() const {
        if (_list.empty()) return T{};
        int left = XShake::GetPointBetween(1, _totalWeight);
        for (const auto& item : _list) {
            left -= item.weight;
            if (left <= 0) return item.param;
        }
        return T{};
    }

    // Up to `n` different items, in the order drawn.
    std::vector<T> GetN(int n) {
        for (auto& item : _list) item.Hit = false;
        std::vector<T> drawn;
        int remaining = _totalWeight;
        for (int round = 0; round < n; ++round) {
            int left = XShake::GetPointBetween(1, remaining);
            for (auto& item : _list) {
                if (item.Hit) continue;
                left -= item.weight;
                if (left > 0) continue;
                item.Hit = true;
                remaining -= item.weight;
                drawn.push_back(item.param);
                break;
            }
        }
        return drawn;
    }

    int GetCount() const { return static_cast<int>(_list.size()); }

    // Keeps its memory, for a bucket that is filled again and again.
    void Clear() {
        _list.clear();
        _totalWeight = 0;
    }

private:
    std::vector<RandBucketItem<T>> _list;
    int _totalWeight = 0;
};
