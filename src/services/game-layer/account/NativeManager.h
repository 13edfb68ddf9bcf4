#pragma once

#include <string>

#include "engine/Component.h"

// The scene object to which a platform plug-in reports the results of outside sign-ins.
class NativeManager : public engine::Component {
public:
    static std::string GetObjectName() { return "NativeManager"; }

    void OnNativeGoogleCallback(const std::string& json);
    void OnNativeWechatCallback(const std::string& json);
    void OnNativeQQCallback(const std::string& json);
};
