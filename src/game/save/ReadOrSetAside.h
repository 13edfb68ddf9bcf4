#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/save/RecordLogic.h"

// Reads a file that the game can make anew. One that holds bytes but no record is moved out of the way first,
// so that the new one does not destroy what might still be rescued.
template <class T>
std::optional<T> ReadOrSetAside(const std::string& dir, const std::string& file, bool isJsonBefore) {
    const auto path = RecordLogic::MakeFileDir(dir, file);
    RecordLogic::AwaitWrites();
    if (!std::filesystem::exists(path) || std::filesystem::is_empty(path)) return std::nullopt;

    std::string reason = "it holds no record";
    try {
        if (auto data = RecordLogic::GetData<T>(dir, file, true, isJsonBefore)) return data;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    const auto keptAs = engine::Files::SetAside(path);
    engine::Log::Error("The save file {} is damaged ({}); it is kept as {}", file, reason, keptAs.string());
    return std::nullopt;
}
