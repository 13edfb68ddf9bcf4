#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Narvo::Core {

// File operations that answer with false or nothing instead of throwing.
class IFileOperator {
public:
    virtual ~IFileOperator() = default;
    virtual bool CreateDirectory(const std::string& path) = 0;
    // False when the file exists already.
    virtual bool CreateFile(const std::string& path) = 0;
    virtual bool DeleteDirectory(const std::string& path, bool recursive) = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    virtual bool IsDirectoryExist(const std::string& path) = 0;
    virtual bool IsFileExist(const std::string& path) = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    virtual std::optional<std::string> ReadFileString(const std::string& path) = 0;
    virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
};

// The real file system. Writes are durable; every failure is logged, but for reading a file that its folder lacks.
class FileOperator : public IFileOperator {
public:
    bool CreateDirectory(const std::string& path) override;
    bool CreateFile(const std::string& path) override;
    bool DeleteDirectory(const std::string& path, bool recursive) override;
    bool DeleteFile(const std::string& path) override;
    bool IsDirectoryExist(const std::string& path) override;
    bool IsFileExist(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    std::optional<std::string> ReadFileString(const std::string& path) override;
    bool WriteFile(const std::string& path, std::string_view bytes) override;
};

// The same operations on one shared, replaceable operator.
class FileUtils {
public:
    static inline std::shared_ptr<IFileOperator> FileOperator = std::make_shared<Core::FileOperator>();

    static bool CreateDirectory(const std::string& path) { return FileOperator->CreateDirectory(path); }
    static bool CreateFile(const std::string& path) { return FileOperator->CreateFile(path); }
    static bool DeleteDirectory(const std::string& path, bool recursive) {
        return FileOperator->DeleteDirectory(path, recursive);
    }
    static bool DeleteFile(const std::string& path) { return FileOperator->DeleteFile(path); }
    static bool IsDirectoryExist(const std::string& path) { return FileOperator->IsDirectoryExist(path); }
    static bool IsFileExist(const std::string& path) { return FileOperator->IsFileExist(path); }
    static std::optional<std::string> ReadFile(const std::string& path) { return FileOperator->ReadFile(path); }
    static std::optional<std::string> ReadFileString(const std::string& path) {
        return FileOperator->ReadFileString(path);
    }
    static bool WriteFile(const std::string& path, std::string_view bytes) {
        return FileOperator->WriteFile(path, bytes);
    }
    static void ReplaceFileContent(const std::string& path, std::string_view source, std::string_view target);
};

}  // namespace Narvo::Core
