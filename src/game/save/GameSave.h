#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "framework/core/Singleton.h"
#include "game/save/RecordLogic.h"

// The JSON files that lie directly in the save root, each named with its ending.
class GameSave : public Singleton<GameSave> {
public:
    GameSave();
    void _init();
    void InitFile();

    std::filesystem::path dirPath;
    std::filesystem::path externalDirPath;  // the folder of the enciphered files
    std::string configPath;
    std::string filePath;

    template <class T>
    void SaveEncryptedData(const std::string& path, const T& data) const {
        WriteEnciphered(path, GeneratedResolver::GetFormatter<T>().ToJson(data));
    }

    // Nothing when the file is missing or cannot be read, which is logged.
    template <class T>
    std::optional<T> GetEncrptedData(const std::string& path) const {
        try {
            const auto text = ReadEnciphered(path);
            return text ? GeneratedResolver::GetFormatter<T>().FromJson(*text) : std::nullopt;
        } catch (const std::exception& error) {
            engine::Log::Failure(std::string("Catch Exception: ") + error.what());
            return std::nullopt;
        }
    }

    template <class T>
    void SaveData(const std::string& path, const T& data) const {
        RecordLogic::WriteFile(dirPath / path, GeneratedResolver::GetFormatter<T>().ToJson(data));
    }

    // Throws when the file is missing or cannot be read.
    template <class T>
    std::optional<T> GetData(const std::string& path) const {
        return GeneratedResolver::GetFormatter<T>().FromJson(ReadPlain(path));
    }

    void DeleteFile(const std::string& name) const;
    static void CreateDirectory(const std::filesystem::path& path);
    static void CreateFile(const std::filesystem::path& path);

private:
    void WriteEnciphered(const std::string& path, const std::string& text) const;
    std::optional<std::string> ReadEnciphered(const std::string& path) const;
    std::string ReadPlain(const std::string& path) const;
};
