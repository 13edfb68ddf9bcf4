#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/config/ConfigManger.h"

// Which tables the game loads, and in what order.
namespace ConfigLoader {

// One step of a load sequence.
struct TableLoad {
    std::string Name;
    bool IsBinary;
    void (ConfigManger::*Load)(const std::string&);

    // Logs the step and loads the table.
    void Run() const;
};

template <class T>
TableLoad Csv(std::string name) {
    return {std::move(name), false, &ConfigManger::LoadTable<T>};
}

template <class T>
TableLoad Binary(std::string name) {
    return {std::move(name), true, &ConfigManger::LoadTableFromBinary<T>};
}

// Runs the steps, one a frame.
engine::Routine Run(std::vector<TableLoad> loads);

// The two tables that the loading screen itself needs.
void LoadLoadingBackgrounds();
void LoadTexts();

// The tables that stay for the whole run.
std::vector<TableLoad> StartUpLoads();

// The version whose tables a career of that data version uses; 0 stands for the tables without a suffix.
int TableVersion(int dataVersion);
// "_202311", or nothing for table version 0.
std::string Suffix(int dataVersion);

// The tables that are removed and loaded again whenever a career is opened.
void RemoveVersionedTables();
std::vector<TableLoad> VersionedLoads(int dataVersion);

// Puts the club table without a suffix back, at once.
void ReloadClubTable();

// Every table in its order, at once, for tools and tests that run no frames.
void LoadEverything(int dataVersion);

}  // namespace ConfigLoader
