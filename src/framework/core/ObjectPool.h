#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Narvo::Core {

// Idle objects that any thread may take and give back. The pool has no limit and resets nothing.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> objectGenerator) : _objectGenerator(std::move(objectGenerator)) {}

    T Get() {
        std::unique_lock hold(_lock);
        if (_objects.empty()) {
            hold.unlock();
            return _objectGenerator();
        }
        T item = std::move(_objects.back());
        _objects.pop_back();
        return item;
    }

    void Return(T item) {
        const std::scoped_lock hold(_lock);
        _objects.push_back(std::move(item));
    }

private:
    std::vector<T> _objects;
    std::function<T()> _objectGenerator;
    std::mutex _lock;
};

}  // namespace Narvo::Core
