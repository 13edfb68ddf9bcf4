#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/format/GeneratedResolver.h"

namespace engine {
class FileWriter;
}

// The files under the save root. A file is named by a folder (empty for the root) and a name without its ending.
// It holds MessagePack, although it ends in ".json": older builds wrote JSON, plain or enciphered, which still reads.
// Writes are made by the save writer, behind the frames; every other operation here waits for them first.
class RecordLogic {
public:
    static std::filesystem::path MakeDir(const std::string& dir);
    static std::filesystem::path MakeFileDir(const std::string& dir, const std::string& file);
    static std::filesystem::path MakeFileDirWithoutExt(const std::string& dir, const std::string& file);
    // The preference that says that the file has been written as MessagePack.
    static std::string GetTag(const std::string& dir, const std::string& file);

    // Nothing when the file is missing or holds no record. Throws when it cannot be read.
    template <class T>
    static std::optional<T> GetData(const std::string& dir, const std::string& file, bool useMessagePack,
                                    bool isJsonBefore);

    // Asks for the file to be replaced durably. A write that fails leaves the old file whole, and is retried by the
    // save queue, which tells of the failure.
    template <class T>
    static void SaveData(const std::string& dir, const std::string& file, const T& data, bool useMessagePack = true,
                         [[maybe_unused]] bool upload = true) {
        if (useMessagePack) {
            WriteMessagePack(dir, file, SaveSerializer::Serialize(data));
        } else {
            WriteFile(MakeFileDir(dir, file), Encipher(GeneratedResolver::GetFormatter<T>().ToJson(data)));
        }
    }

    static bool IsFileExists(const std::string& dir, const std::string& file);
    static void CreateDirectory(const std::filesystem::path& path);
    static void CreateFile(const std::filesystem::path& path);
    static void DeleteFile(const std::string& dir, const std::string& file);
    static void DeleteFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    // Nothing when there is no such file. Throws when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // The names of the save files in the folder, sorted; nothing when there is no such folder.
    static std::optional<std::vector<std::string>> ListDir(const std::string& dir);
    static int _GetFileCount(const std::filesystem::path& folder);

    // These two remove a symbolic link itself, never what it points to.
    static void DeleteDir(const std::string& dir);
    static void ClearAllStorage();

    // The one writer of the save files, and its wait: when this returns, the files hold all that was asked for
    // before, but for the writes that failed.
    static engine::FileWriter& Writer();
    static void AwaitWrites();

    // Keeps only the letters and digits.
    static std::string EncryOpenId(const std::string& openId);

    static std::string Encipher(const std::string& text);
    static std::string Decipher(const std::string& bytes);

private:
    static std::optional<std::string> Read(const std::string& dir, const std::string& file);
    static bool IsMarked(const std::string& dir, const std::string& file);
    static void WriteMessagePack(const std::string& dir, const std::string& file, const std::string& bytes);

    // Whether the step came through. Trying a file in a form that it does not have is no failure.
    template <class Step>
    static bool Attempt(Step step) {
        try {
            step();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

template <class T>
std::optional<T> RecordLogic::GetData(const std::string& dir, const std::string& file, bool useMessagePack,
                                      bool isJsonBefore) {
    const auto bytes = Read(dir, file);
    if (!bytes) return std::nullopt;

    std::optional<T> data;
    const auto& formatter = GeneratedResolver::GetFormatter<T>();
    const auto readEnciphered = [&] { data = formatter.FromJson(Decipher(*bytes)); };
    const auto readPlain = [&] { data = formatter.FromJson(*bytes); };

    if (useMessagePack) {
        const bool mayBeJson = isJsonBefore && !IsMarked(dir, file);
        if (mayBeJson && (Attempt(readEnciphered) || Attempt(readPlain))) return data;
        return SaveSerializer::Deserialize<T>(*bytes);
    }
    if (Attempt(readEnciphered)) return data;
    readPlain();
    if (data) Attempt([&] { SaveData(dir, file, *data); });
    return data;
}
