#pragma once

#include <istream>
#include <string>
#include <vector>

namespace synth {

// One sine of an instrument's tone, as a multiple of the note's frequency.
struct Partial {
    double Ratio = 1;
    double Level = 1;
};

// How a note sounds. Times are in seconds.
struct Instrument {
    std::vector<Partial> Partials;
    double Noise = 0;  // level of a band of noise around the note's frequency
    double Attack = 0.004;
    double Decay = 1;    // time in which the tone falls to about a third
    double Damping = 0;  // how much faster the upper partials die
    double Release = 0.05;
    double Pan = 0;  // -1 left to 1 right
};

// A note placed in its piece. It glides from one frequency to the other.
struct Note {
    Instrument Voice;
    double Start = 0;
    double Length = 0;
    double FromHz = 0;
    double ToHz = 0;
    double Level = 1;
};

// One clip to be made.
struct Piece {
    std::string Name;
    std::vector<Note> Notes;
    double Length = 0;
    double PeakDb = -18;
    double Room = 0;    // share of reverberation
    bool Loop = false;  // the ring of the last notes wraps round to the start
};

// Reads a score (the format is described at the top of assets/Audio/score.txt). An error names its line.
std::vector<Piece> ReadScore(std::istream& text);

}  // namespace synth
