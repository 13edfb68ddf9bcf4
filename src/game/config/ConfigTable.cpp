/*
 * Reads a table's resource into the table itself and writes the log entries for failed loads and
 * repeated ids.
 */
#include "game/config/ConfigTable.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"

const std::string& IConfigTable::ReadResource(const std::string& name) {
    auto bytes = engine::Resources::Load(name);
    if (!bytes) throw std::runtime_error("There is no resource " + name);
    // Stored in the table rather than returned by value, because HasSameSource compares these
    // bytes after parsing is done.
    _source = *std::move(bytes);
    return _source;
}

void IConfigTable::ReportFailure(const std::string& path, const std::exception& error) {
    engine::Log::Failure("load data table <" + path + "> with exception:" + error.what());
}

void IConfigTable::ReportDuplicate(const std::string& table, int id) {
    engine::Log::Error("{} An item with the same key has already been added. Key: {}", table, id);
}
