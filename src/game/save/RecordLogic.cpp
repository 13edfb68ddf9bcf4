/*
 * Maps a folder and a name to a path under GameSave and does the file work there. Writes go to one
 * shared writer, and what reads, lists or removes files waits for it first, so that earlier saves
 * are seen. The bytes of a failed write stay held: ReadFile prefers them to the disk, and
 * deletions forget them. A preference per file tells GetData that the JSON attempts can be
 * skipped.
 */
#include "game/save/RecordLogic.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/crypto/DesEncryptor.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr std::string_view Ending = ".json";

fs::path BaseDir() {
    return Application::DataFolder() / "GameSave";
}

}  // namespace

fs::path RecordLogic::MakeDir(const std::string& dir) {
    return dir.empty() ? BaseDir() : BaseDir() / dir;
}

fs::path RecordLogic::MakeFileDir(const std::string& dir, const std::string& file) {
    // Appending keeps dots in the name: "a.b" becomes "a.b.json", where replacing the extension
    // would give "a.json".
    return MakeFileDirWithoutExt(dir, file) += Ending;
}

fs::path RecordLogic::MakeFileDirWithoutExt(const std::string& dir, const std::string& file) {
    return MakeDir(dir) / file;
}

std::string RecordLogic::GetTag(const std::string& dir, const std::string& file) {
    // Both kinds of slash become '_', so "a/b" with "Save3" gives "_M_a_b_Save3_", and the root
    // gives "_M__Save3_".
    std::string flatDir = dir;
    std::replace_if(
        flatDir.begin(), flatDir.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return "_M_" + flatDir + "_" + file + "_";
}

bool RecordLogic::IsFileExists(const std::string& dir, const std::string& file) {
    AwaitWrites();
    return fs::is_regular_file(MakeFileDir(dir, file));
}

void RecordLogic::CreateDirectory(const fs::path& path) {
    Files::CreateFolder(path);
}

void RecordLogic::CreateFile(const fs::path& path) {
    AwaitWrites();
    // A write that failed and waits to be tried again holds the file's bytes.
    if (!fs::exists(path) && !Writer().Held(path)) WriteFile(path, "");
}

void RecordLogic::DeleteFile(const std::string& dir, const std::string& file) {
    DeleteFile(MakeFileDir(dir, file));
}

void RecordLogic::DeleteFile(const fs::path& path) {
    AwaitWrites();
    // Without this, a failed write waiting for its retry could bring the deleted file back.
    Writer().Forget(path);
    fs::remove(path);
}

void RecordLogic::WriteFile(const fs::path& path, std::string_view bytes) {
    Writer().Write(path, std::string(bytes));
}

std::optional<std::string> RecordLogic::ReadFile(const fs::path& path) {
    AwaitWrites();
    // After a failed write the disk still has the older content, so the held bytes come first.
    if (auto held = Writer().Held(path)) return held;
    return Files::Read(path);
}

std::optional<std::vector<std::string>> RecordLogic::ListDir(const std::string& dir) {
    AwaitWrites();
    if (!fs::is_directory(MakeDir(dir))) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(MakeDir(dir))) {
        if (entry.is_regular_file() && entry.path().extension() == Ending) names.push_back(entry.path().stem());
    }
    // A directory iterator gives its entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

int RecordLogic::_GetFileCount(const fs::path& folder) {
    AwaitWrites();
    const auto isFile = [](const fs::directory_entry& entry) { return entry.is_regular_file(); };
    // The empty braces stand for the end iterator. Subfolders are searched too, and files count
    // whatever their ending.
    return static_cast<int>(std::count_if(fs::recursive_directory_iterator(folder), {}, isFile));
}

void RecordLogic::DeleteDir(const std::string& dir) {
    AwaitWrites();
    Writer().Forget(MakeDir(dir));
    fs::remove_all(MakeDir(dir));
}

void RecordLogic::ClearAllStorage() {
    const fs::path root = BaseDir();
    AwaitWrites();
    Writer().Forget(root);
    if (fs::is_symlink(root)) {
        fs::remove(root);
        Files::CreateFolder(root);
    }
    if (!fs::is_directory(root)) return;
    // The entries are listed before the first removal, so that the folder does not change under a
    // running iterator.
    const std::vector<fs::path> entries(fs::directory_iterator(root), {});
    for (const fs::path& entry : entries) fs::remove_all(entry);
}

FileWriter& RecordLogic::Writer() {
    static FileWriter writer;
    return writer;
}

void RecordLogic::AwaitWrites() {
    Writer().Wait();
}

std::string RecordLogic::EncryOpenId(const std::string& openId) {
    std::string kept = openId;
    // The unsigned char matters: isalnum is undefined for negative values, which bytes above 127
    // can be as plain char.
    std::erase_if(kept, [](unsigned char c) { return !std::isalnum(c); });
    return kept;
}

std::string RecordLogic::Encipher(const std::string& text) {
    return Narvo::DesEncryptor::Encrypt(text, Narvo::Settings::Current().DesKey);
}

std::string RecordLogic::Decipher(const std::string& bytes) {
    return Narvo::DesEncryptor::DecryptToString(bytes, Narvo::Settings::Current().DesKey);
}

std::optional<std::string> RecordLogic::Read(const std::string& dir, const std::string& file) {
    return ReadFile(MakeFileDir(dir, file));
}

bool RecordLogic::IsMarked(const std::string& dir, const std::string& file) {
    return Preferences::GetInt(GetTag(dir, file)) != 0;
}

void RecordLogic::WriteMessagePack(const std::string& dir, const std::string& file, const std::string& bytes) {
    // Marked only once written, so that a failed write never leaves older JSON marked as MessagePack.
    Writer().Write(MakeFileDir(dir, file), bytes, [dir, file] {
        // The names are captured by copy, as this may run after the caller has returned. The check
        // spares setting the preference again on later saves.
        if (!IsMarked(dir, file)) Preferences::SetInt(GetTag(dir, file), 1);
    });
}
