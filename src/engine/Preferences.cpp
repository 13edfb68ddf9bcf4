#include "engine/Preferences.h"

#include <exception>

#include "engine/Application.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::optional<Json> values;

struct Behind;
// Both plain, so that they still hold while the other statics are destroyed at the exit.
Behind* behind = nullptr;
bool behindEnded = false;

// The writer of the file, from the first change until the exit, when it writes all that it was given before it stops.
struct Behind {
    Behind() { behind = this; }
    ~Behind() {
        behind = nullptr;
        behindEnded = true;
    }
    Behind(const Behind&) = delete;
    Behind& operator=(const Behind&) = delete;

    FileWriter Writer;
    std::filesystem::path File;  // of the last change given to the writer
};

std::filesystem::path File() {
    return Application::DataFolder() / "preferences.json";
}

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Log::Error("The preferences cannot be written: {}", failure.what());
    } catch (...) {
        Log::Error("The preferences cannot be written");
    }
}

void LogFailures() {
    if (!behind) return;
    for (const auto& error : behind->Writer.TakeFailures()) LogFailure(error);
}

// Returns once the file holds every change given to the writer, so that it is never read stale.
void AwaitWrites() {
    if (behind) behind->Writer.Wait();
}

// A file that is of no use is kept under another name, since the next change would replace it.
void SetFileAside(std::string_view reason) {
    try {
        Log::Error("The preferences {}; they were kept as {}", reason, Files::SetAside(File()).string());
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("The preferences {}, and cannot be set aside: {}", reason, error.what());
    }
}

Json ReadValues() {
    AwaitWrites();
    try {
        const auto text = Files::Read(File());
        if (!text) return Json::object();
        if (auto parsed = ParseJson(*text); parsed && parsed->is_object()) return std::move(*parsed);
        SetFileAside("are damaged");
    } catch (const std::filesystem::filesystem_error& error) {
        SetFileAside(fmt::format("cannot be read ({})", error.code().message()));
    }
    return Json::object();
}

Json& Values() {
    if (!values) values.emplace(ReadValues());
    return *values;
}

template <class T>
T Get(const std::string& key, bool (Json::*isOfType)() const noexcept, T fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && ((*found).*isOfType)() ? found->get<T>() : fallback;
}

// The frame only makes the text; the writer puts it on the disk. A change that comes once the writer has stopped, from
// the destructor of another static, is written at once.
void Changed() {
    const std::filesystem::path file = File();
    std::string text = ToJsonText(Values(), 2);
    if (behindEnded) {
        try {
            Files::Write(file, text);
        } catch (...) {
            LogFailure(std::current_exception());
        }
        return;
    }
    static Behind started;
    LogFailures();
    behind->File = file;
    behind->Writer.Write(file, std::move(text));
}

void Set(const std::string& key, Json value) {
    auto& stored = Values()[key];
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    Changed();
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, &Json::is_number_integer, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, &Json::is_number_float, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Json::is_string, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Changed();
}

void Preferences::DeleteAll() {
    Values().clear();
    Changed();
}

void Preferences::Save() {
    if (!behind) return;
    AwaitWrites();
    // A write that failed is tried once more, and only a failure of that try is logged: a failure is then logged once,
    // however soon the writer came to it.
    if (behind->Writer.HasFailures()) {
        behind->Writer.TakeFailures();
        behind->Writer.Retry();
        AwaitWrites();
    }
    LogFailures();
}

void Preferences::Reload() {
    if (behind) {
        AwaitWrites();
        LogFailures();
        behind->Writer.Forget(behind->File);
    }
    values.reset();
}

}  // namespace engine
