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

// The two ends of the Google sign-in, which the services layer sets: what gives the receiver object its component,
// and what starts a sign-in whose result is sent there.
inline std::function<void(engine::SceneObject&)> AddSignInReceiver;
inline std::function<void()> StartGoogleSignIn;

// Creates the receiver object, once.
void InitGoogleSign();
void GoogleSignLogin();

}  // namespace Narvo::Platform
