#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "game/config/ConfigTable.h"

// The loaded tables, one for each kind of row. Main thread only.
// A row lives as long as the process, so anything may keep a pointer to one: a removed table is only put aside, and
// comes back when the same data is loaded again. Memory is bounded by the number of different table files.
class ConfigManger : public Singleton<ConfigManger> {
public:
    // Both register the table even when its data fails to load, and keep a table that is registered already.
    template <class T>
    void LoadTable(const std::string& name) {
        auto table = std::make_unique<T>();
        table->LoadData(Folder + name);
        Register(SlotOf<typename T::Row>(), std::move(table));
    }

    template <class T>
    void LoadTableFromBinary(const std::string& name) {
        auto table = std::make_unique<T>();
        table->LoadBinaryData(Folder + name);
        Register(SlotOf<typename T::Row>(), std::move(table));
    }

    // Empty when the table is not registered.
    template <class T>
    engine::Ptr<const T> GetTable() const {
        const std::size_t slot = SlotOf<typename T::Row>();
        return slot < _slots.size() ? static_cast<const T*>(_slots[slot].Registered) : nullptr;
    }

    template <class T>
    void RemoveTable() {
        Remove(SlotOf<typename T::Row>());
    }

    // Hands the banned words, if the game has any, to the name filter.
    void LoadIllegalCharacter();

private:
    static constexpr const char* Folder = "config/";

    // A match looks up thousands of rows, so a table is found by index.
    template <class Row>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();

    void Register(std::size_t slot, std::unique_ptr<IConfigTable> table);
    void Remove(std::size_t slot);

    struct Slot {
        const IConfigTable* Registered = nullptr;
        std::vector<std::unique_ptr<IConfigTable>> Loaded;  // no two from the same data
    };
    std::vector<Slot> _slots;
};

// The row with that id, or empty. Throws when its table is not loaded.
template <class Row>
engine::Ptr<const Row> FindConfig(int id) {
    return ConfigManger::Instance().GetTable<IdentityConfigTable<Row>>()->GetConfigByID(id);
}

// The rows in file order. Throws when their table is not loaded.
template <class Row>
const std::vector<Row>& AllConfigs() {
    return ConfigManger::Instance().GetTable<IdentityConfigTable<Row>>()->GetConfigList();
}
