#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "game/config/ConfigLoader.h"
#include "game/config/GameConst.h"

namespace {

// A table that is registered already is read and parsed all the same, so every pass does the whole work.
void LoadAllTables(benchmark::State& state) {
    const int failures = engine::Log::FailureCount();
    for (auto _ : state) ConfigLoader::LoadEverything(GameConst::NEW_CONFIG_VER);
    if (engine::Log::FailureCount() != failures) state.SkipWithError("A table failed to load");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
