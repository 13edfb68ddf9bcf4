#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "framework/client/config/DataTable.h"
#include "framework/core/tables/CSVService.h"

namespace Narvo {

// Settings that are the first row of an enciphered table. The derived class ends its constructor with Load(), since the
// constructor here could not reach its FromRow.
class SingletonGameConfigBase {
public:
    virtual ~SingletonGameConfigBase() = default;

    // After a failure, the next call tries again.
    void Load(bool reload = false) {
        const std::scoped_lock hold(_lock);
        if (_cfg_loaded && !reload) return;
        const DataTable table = CSVService::getInstance().FetchRows(_cfg_path);
        if (table.getRowCount() > 0) FromRow(table.getDataRow(0));
        _cfg_loaded = true;
        OnConfigLoaded();
    }

protected:
    explicit SingletonGameConfigBase(std::string path) : _cfg_path(std::move(path)) {}

    virtual void FromRow(const DataRow& /*row*/) {}
    virtual void OnConfigLoaded() {}

private:
    std::string _cfg_path;
    bool _cfg_loaded = false;
    std::recursive_mutex _lock;
};

}  // namespace Narvo
