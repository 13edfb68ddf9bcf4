#include "engine/Preferences.h"

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::optional<Json> values;
bool unsaved = false;

std::filesystem::path File() {
    return Application::DataFolder() / "preferences.json";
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

void Changed() {
    unsaved = true;
    Preferences::Save();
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
    if (!unsaved) return;
    try {
        Files::Write(File(), ToJsonText(Values(), 2));
        unsaved = false;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("The preferences cannot be written: {}", error.what());
    }
}

void Preferences::Reload() {
    values.reset();
    unsaved = false;
}

}  // namespace engine
