#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/FileWriter.h"

namespace Narvo {

// Small files by their relative names. Loading a missing one logs an error, so ask Exists first.
class Storage {
public:
    virtual ~Storage() = default;
    virtual void Delete(const std::string& file) = 0;
    virtual bool Exists(const std::string& file) = 0;
    virtual void CreateDirectory(const std::string& dir) = 0;
    virtual void Store(const std::string& file, std::string_view text) = 0;
    virtual void StoreBytes(const std::string& file, std::string_view bytes) = 0;
    // Stores durably and for the owner only, behind the frames: it returns at once, and a failure is logged when the
    // storage is next used, or at the latest when it closes, rather than thrown. Whatever is done with the files
    // afterwards comes after it.
    virtual void StoreLater(const std::string& file, std::string bytes) = 0;
    virtual std::optional<std::string> Load(const std::string& file) = 0;
    virtual std::optional<std::string> LoadBytes(const std::string& file) = 0;
};

// A storage in one folder.
class FileStorage : public Storage {
public:
    FileStorage() = default;
    // Once what is stored behind the frames is written.
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    void Delete(const std::string& file) override;
    bool Exists(const std::string& file) override;
    void CreateDirectory(const std::string& dir) override;
    void Store(const std::string& file, std::string_view text) override;
    void StoreBytes(const std::string& file, std::string_view bytes) override;
    void StoreLater(const std::string& file, std::string bytes) override;
    std::optional<std::string> Load(const std::string& file) override;
    std::optional<std::string> LoadBytes(const std::string& file) override;

    virtual std::string GetStoragePath() = 0;

private:
    std::string PathOf(const std::string& file) { return GetStoragePath() + "/" + file; }
    // Returns once the files hold what was stored behind the frames, and logs what could not be.
    void AwaitWrites();
    // Logs the writes behind the frames that failed since it was last asked.
    void LogFailures();

    engine::FileWriter _writer;
};

// "Storage" in the data folder.
class InternalStorage : public FileStorage {
public:
    std::string GetStoragePath() override;

private:
    static inline std::string _storagePath;
};

// On the device's shared storage where that may be written, else "External/Storage" in the data folder.
class ExternalStorage : public FileStorage {
public:
    std::string GetStoragePath() override;

private:
    static inline std::string _storagePath;
};

}  // namespace Narvo
