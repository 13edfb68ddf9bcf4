#pragma once

#include <string>

#include "game/career/User.h"
#include "ui/shell/GamePanel.h"

// A panel that stays up for as long as a career is open. A logout closes it only with the next frame's events, and
// those queued before then are about a career that is gone.
class CareerPanel : public GamePanel<> {
protected:
    static bool IsCareerOpen() { return User::Instance().Model != nullptr; }

    void OnCareerEvent(const std::string& event, Narvo::EventManager::EventCallback action) {
        OnEvent(event, [action](const Narvo::EventArgs& args) {
            if (IsCareerOpen()) action(args);
        });
    }
};
