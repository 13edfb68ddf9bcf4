/*
 * Gives screens their listeners and their ways to close. Listeners added here end when the screen
 * is hidden, so a screen adds them again for its next showing, and closing goes through the event
 * bus.
 */
#include "ui/shell/GamePanel.h"

using namespace engine;

void GameScreen::OnTap(Button* button, Listener<> action, const char* sound) {
    Listen(Ptr(button)->OnClick, WithSound(std::move(action), sound));
}

void GameScreen::OnToggle(Toggle* toggle, Listener<bool> action) {
    Listen(Ptr(toggle)->OnValueChanged, std::move(action));
}

void GameScreen::OnEvent(const std::string& event, Narvo::EventManager::EventCallback action) {
    // Tied to the screen, so that even a plain lambda is not called once the screen is destroyed.
    const Narvo::EventManager::EventCallback listener{this, std::move(action)};
    Narvo::EventManager::Instance().Register(event, listener);
    // The lambda keeps a copy of the registered listener, so that the same one is taken off. The
    // bus may be gone by then, which is why Find is used here and Instance above.
    UntilHidden([event, listener] {
        if (auto* bus = Narvo::EventManager::Find()) bus->Unregister(event, listener);
    });
}

void GameScreen::CloseOnTap(Button* button, const char* sound) {
    OnTap(button, {this, &GameScreen::Close}, sound);
}

void GameScreen::ShowNextOnTap(Button* button, const char* sound) {
    OnTap(button, {this, &GameScreen::CloseAndShowNext}, sound);
}

void GameScreen::Close() {
    ClosePanel(ScreenId());
}

void GameScreen::CloseAndShowNext() {
    Close();
    ShowNext();
}

void GameScreen::ShowNext() {
    Narvo::EventManager::Instance().Dispatch("ShowNextBattleEndUI");
}
