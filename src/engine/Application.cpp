/*
 * Keeps what the whole process shares: the open data folder and its lock, the focus, the wish to
 * quit and the way to open addresses. The state lies in variables of this file behind static
 * methods, so there is one of each. A folder must be opened before DataFolder is called, and only
 * the quit flag is atomic.
 */
#include "engine/Application.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <sys/file.h>

#include "engine/Descriptor.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;
std::unique_ptr<Descriptor> dataFolderLock;
std::function<bool(const std::string&)> urlOpener;
std::atomic<bool> quitRequested = false;
bool hasFocus = true;

}  // namespace

Application::Facts& Application::Info() {
    static Facts facts;
    return facts;
}

Application::Options& Application::Settings() {
    static Options options;
    return options;
}

fs::path Application::DefaultDataFolder() {
    // A relative path in XDG_DATA_HOME is passed over, and HOME decides instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "dugout";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dugout";
    throw std::runtime_error("HOME is not set; name a folder for the saves with --data.");
}

void Application::OpenDataFolder(const fs::path& folder) {
    // The earlier lock must go first: flock treats two openings of one folder as rivals even
    // within a process, so reopening the same folder would fail. When the new folder is refused,
    // none is open.
    CloseDataFolder();
    Files::CreateFolder(folder);
    // The lock is on the folder itself: it needs no write access, and ends with the process however that ends.
    auto lock = std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
    // Only a lock held elsewhere stops the opening; after another flock error the folder is opened
    // all the same.
    if (::flock(lock->Number(), LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(Info().ProductName + " is already running on the saves in " + folder.string() + ".");
    }
    dataFolderLock = std::move(lock);
    // Made absolute, so that a later change of working directory does not move the saves.
    dataFolder = fs::absolute(folder);
}

void Application::CloseDataFolder() {
    Preferences::Reload();
    dataFolderLock.reset();
    dataFolder.clear();
}

bool Application::HasDataFolder() {
    return !dataFolder.empty();
}

const fs::path& Application::DataFolder() {
    if (dataFolder.empty()) throw std::logic_error("No data folder is open");
    return dataFolder;
}

std::string Application::DeviceId() {
    const std::string key = "device_id";
    // 16 random bytes become 32 hex digits, stored in the preferences and read back from there on
    // later calls.
    if (Preferences::GetString(key).empty()) Preferences::SetString(key, Strings::ToHex(Random::SecureBytes(16)));
    return Preferences::GetString(key);
}

bool Application::HasFocus() {
    return hasFocus;
}

void Application::SetFocus(bool focused) {
    // Tells the scene only of a real change; repeating the same focus does nothing.
    if (std::exchange(hasFocus, focused) != focused) Scene::NotifyFocus(focused);
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

bool Application::OpenUrl(const std::string& url) {
    const bool harmless = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // The opener is tested before the call because an empty std::function throws when called.
    return harmless && urlOpener && urlOpener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

}  // namespace engine
