#include "game/save/GameSave.h"

#include <stdexcept>

#include "engine/Log.h"

using namespace engine;

GameSave::GameSave() {
    _init();
}

void GameSave::_init() {
    InitFile();
}

void GameSave::InitFile() {
    dirPath = RecordLogic::MakeDir("");
    externalDirPath = dirPath;
    configPath = "SaveConfig.json";
    // A disk that takes nothing is reported by the first save, and must not keep the game from starting.
    Log::Guard([this] {
        CreateDirectory(dirPath);
        CreateFile(dirPath / configPath);
    });
}

void GameSave::DeleteFile(const std::string& name) const {
    RecordLogic::DeleteFile(dirPath / name);
}

void GameSave::CreateDirectory(const std::filesystem::path& path) {
    RecordLogic::CreateDirectory(path);
}

void GameSave::CreateFile(const std::filesystem::path& path) {
    RecordLogic::CreateFile(path);
}

void GameSave::WriteEnciphered(const std::string& path, const std::string& text) const {
    Log::Info("user path 1: " + (externalDirPath / path).string());
    RecordLogic::WriteFile(externalDirPath / path, RecordLogic::Encipher(text));
}

std::optional<std::string> GameSave::ReadEnciphered(const std::string& path) const {
    Log::Info("GetEncrptedData-------------------1 path ： " + path);
    Log::Info("user path 2: " + (externalDirPath / path).string());
    if (const auto bytes = RecordLogic::ReadFile(externalDirPath / path)) return RecordLogic::Decipher(*bytes);
    // Most installations have no such file, so this is not counted as a failure.
    Log::Error("Catch Exception: there is no file " + path);
    return std::nullopt;
}

std::string GameSave::ReadPlain(const std::string& path) const {
    if (auto text = RecordLogic::ReadFile(dirPath / path)) return *text;
    throw std::runtime_error("There is no file " + path);
}
