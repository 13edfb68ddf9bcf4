#pragma once

#include <array>
#include <string>
#include <vector>

#include "Score.h"

namespace synth {

inline constexpr int SampleRate = 44100;

// The samples of the left and the right side.
using Stereo = std::array<std::vector<double>, 2>;

// Plays a piece into samples whose loudest lies at the piece's peak. The same score always gives the same samples.
Stereo Render(const Piece& piece);

// The bytes of a 16-bit WAV file.
std::string EncodeWave(const Stereo& sound);

}  // namespace synth
