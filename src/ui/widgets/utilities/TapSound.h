#pragma once

#include "engine/Signal.h"
#include "game/config/SoundId.h"

// In place of a sound, for a tap that is silent or whose action decides what to play.
inline constexpr const char* NoSound = nullptr;

// A listener that plays the sound and then acts: `button.OnClick.Add(WithSound({this, &Row::OnSelect}))`.
engine::Listener<> WithSound(engine::Listener<> action, const char* sound = SoundId::NORMAL_BTN_CLICK);
