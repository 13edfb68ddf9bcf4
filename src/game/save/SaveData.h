#pragma once

#include "engine/OrderedMap.h"
#include "game/save/records/Record.h"

// Careers held in memory by record id, as the first builds kept them.
struct SaveData {
    bool isNew = false;
    int RecordId = 0;
    int UserIndex = 0;
    engine::OrderedMap<int, Record> Records;

    void SaveRecord(int id, Record record) { Records[id] = std::move(record); }
    // An empty record when there is none with that id.
    Record GetRecord(int id) const { return Records.contains(id) ? Records.at(id) : Record{}; }
};
