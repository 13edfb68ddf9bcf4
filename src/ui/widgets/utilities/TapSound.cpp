/*
 * Wraps a listener so that a sound plays before it acts.
 */
#include "ui/widgets/utilities/TapSound.h"

#include "ui/shell/AudioManager.h"

engine::Listener<> WithSound(engine::Listener<> action, const char* sound) {
    if (!sound) return action;
    // Only the pointer is captured, so the sound's text must outlive the listener.
    return [action = std::move(action), sound] {
        PlaySound(sound);
        action();
    };
}
