#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"

// Facts about the device, as a desktop can give them: language and country come from the locale, and there is no SIM
// card, shared storage or advertising id.
namespace Narvo::Platform {

// Such as "en-US"; empty when the locale names none.
std::string GetSystemLanguage();
std::string GetCountryCode();
std::string GetSimCountryCode();
std::string GetCountryName();
std::string GetPackageName();
std::string GetDeviceId();

bool HasExternalStoragePermission();
std::string GetExternalStorageDirectory();
void RequestExternalStoragePermission();

// The text "null".
std::string GetIDFA();
void RequireIDFA();
int GetIDFAAuthorizationStatus();
void JumpToIDFASetting();

// Gives the receiver of sign-in results its component. The services layer sets it.
inline std::function<void(engine::SceneObject&)> AddSignInReceiver;

// Creates the receiver object, once.
void InitGoogleSign();
// A desktop has no such sign-in, so this only says so in the log.
void GoogleSignLogin();

}  // namespace Narvo::Platform
