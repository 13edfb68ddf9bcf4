#pragma once

#include <string>

// Small values that outlive a run, in one file of the data folder. A change is written durably behind the frames, on a
// thread of its own, and the file is read again only once it holds every change. A write that fails is logged and
// tried again with the next change or Save. A value read as another type gives the fallback.
namespace engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Returns once the file on the disk holds every change, or the failure to write it is logged.
void Save();
// Forgets what was read, so that the next use reads the file again, and a change that could not be written.
void Reload();

}  // namespace engine::Preferences
