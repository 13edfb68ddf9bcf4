/*
 * Turns rows written inside a test into loaded config tables: the text goes to a file under the
 * test's data folder, and the game's own manager then loads it by name. The constructor adds that
 * folder to the resource folders first, so that the manager can find the file.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "game/config/ConfigManger.h"
#include "support/EngineTest.h"

// For tests that bring their own small tables.
class ConfigTest : public EngineTest {
protected:
    ConfigTest() { engine::Resources::AddFolder(DataFolder()); }

    void WriteResource(const std::string& file, std::string_view bytes) const {
        engine::Files::Write(DataFolder() / "config" / file, bytes);
    }

    // Both replace the table of that type.
    template <class Table>
    const Table& LoadCsv(std::string_view text) {
        // Every call writes this same file, so a second load overwrites the text of the first.
        WriteResource("sample.csv", text);
        Tables().RemoveTable<Table>();
        Tables().LoadTable<Table>("sample");
        return *Tables().GetTable<Table>();
    }

    template <class Table>
    const Table& LoadBinary(std::string_view bytes) {
        WriteResource("sample.bin", bytes);
        Tables().RemoveTable<Table>();
        Tables().LoadTableFromBinary<Table>("sample");
        return *Tables().GetTable<Table>();
    }

    static ConfigManger& Tables() { return ConfigManger::Instance(); }
};
