/*
 * Synthesises a piece of notes as stereo samples and encodes such samples as a WAV file. Each note
 * becomes one mono tone of decaying sines and optional noise, which is shaped, panned and added to
 * both sides. The whole then gets its room echo, is folded into a loop or trimmed, and is scaled
 * to the wanted peak last, since every earlier step changes the level.
 */
#include "Render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <stdexcept>

namespace synth {
namespace {

using Samples = std::vector<double>;
using std::numbers::pi;

// Silence added behind the sound, in which the echoes can die away.
constexpr double RoomSeconds = 2;
constexpr double Inaudible = 0.002;  // of the peak

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// The factor by which a note's frequency changes from one sample to the next.
double Glide(const Note& note, std::size_t count) {
    // From 220 to 440 Hz over n samples the factor is the nth root of 2, an even rise in pitch.
    // Both frequencies must be above zero.
    return std::pow(note.ToHz / note.FromHz, 1.0 / static_cast<double>(count));
}

double Falloff(double decaySeconds) {
    // Multiplying by this once a sample brings a level down to 1/e, about 37 %, after
    // decaySeconds.
    return std::exp(-1 / (decaySeconds * SampleRate));
}

void AddPartial(Samples& tone, const Note& note, const Partial& partial) {
    const double glide = Glide(note, tone.size());
    // Higher partials die sooner: with a damping of 1, a ratio of 3 has a third of the decay time.
    // Ratios up to 1 keep all of it.
    const double falloff = Falloff(note.Voice.Decay / (1 + note.Voice.Damping * std::max(0.0, partial.Ratio - 1)));
    double step = 2 * pi * note.FromHz * partial.Ratio / SampleRate;
    double level = partial.Level;
    double phase = 0;
    // A step of pi is half the sample rate, above which a sine would fold back as a wrong, lower
    // tone.
    for (std::size_t i = 0; i < tone.size() && step < pi && level > 1e-4; ++i) {
        tone[i] += level * std::sin(phase);
        phase += step;
        step *= glide;
        level *= falloff;
    }
}

// White noise through a state-variable band-pass filter.
void AddNoise(Samples& tone, const Note& note, std::minstd_rand& random) {
    const double glide = Glide(note, tone.size());
    const double falloff = Falloff(note.Voice.Decay);
    double tuning = 2 * pi * note.FromHz / SampleRate;
    double level = note.Voice.Noise;
    double low = 0;
    double band = 0;
    double softened = 0;
    for (double& sample : tone) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The cap keeps the filter stable at high frequencies; only the filter's rate is capped,
        // while the tuning glides on.
        const double rate = std::min(tuning, 0.9);
        low += rate * band;
        band += rate * (white - low - 0.7 * band);
        softened += rate * (band - softened);
        // A lower rate lets a narrower band through and so less noise; dividing by the root evens
        // out the loudness.
        sample += level * softened / std::sqrt(rate);
        tuning *= glide;
        level *= falloff;
    }
}

// A half cosine from 0 to 1, so that no note starts or ends with a click.
double Ramp(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * progress);
}

void AddNote(Stereo& sound, const Note& note, std::minstd_rand& random) {
    const Instrument& voice = note.Voice;
    // The release comes on top of the length, and the closing ramp below falls during it.
    Samples tone(SampleCount(note.Length + voice.Release));
    for (const Partial& partial : voice.Partials) AddPartial(tone, note, partial);
    if (voice.Noise > 0) AddNoise(tone, note, random);

    // Maps a pan of -1 to 1 onto a quarter circle, which keeps the power constant: the centre
    // gives both sides about 0.707, and 1 only the right.
    const double angle = (voice.Pan + 1) * pi / 4;
    const std::array sideLevel{std::cos(angle), std::sin(angle)};
    const std::size_t start = SampleCount(note.Start);
    for (std::size_t side = 0; side < sound.size(); ++side) {
        // Grows and never shrinks, so notes may overlap and come in any order.
        sound[side].resize(std::max(sound[side].size(), start + tone.size()));
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const double envelope = Ramp(static_cast<double>(i) / SampleRate / voice.Attack) *
                                    Ramp(static_cast<double>(tone.size() - 1 - i) / SampleRate / voice.Release);
            sound[side][start + i] += tone[i] * envelope * note.Level * sideLevel[side];
        }
    }
}

// Parallel damped echoes, then two all-pass filters that smear them. `spread` makes the two sides differ.
void AddRoom(Samples& dry, double share, std::size_t spread) {
    dry.resize(dry.size() + SampleCount(RoomSeconds));
    Samples wet(dry.size());
    for (const std::size_t delay : {1213, 1361, 1499, 1657, 1783, 1931}) {
        Samples line(delay + spread);
        double damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: the slot holds what was stored one full length ago, and is read
            // before it is overwritten.
            double& echo = line[i % line.size()];
            wet[i] += echo / 6;
            damped += 0.45 * (echo - damped);
            // The feedback must stay below 1, or the echoes would grow instead of dying away.
            // Feeding back the damped value dulls each repeat further.
            echo = dry[i] + 0.76 * damped;
        }
    }
    for (const std::size_t delay : {541, 223}) {
        Samples line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& held = line[i % line.size()];
            // The same 0.5 is used here and, subtracted, in the next line. Only equal factors let
            // all frequencies pass at the same strength.
            const double fed = wet[i] + 0.5 * held;
            wet[i] = held - 0.5 * fed;
            held = fed;
        }
    }
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += share * wet[i];
}

// Adds what rings on past the end to the start, so a loop repeats without a gap: with a length of
// 100, sample 250 lands on 50. Shorter sound is filled up with silence.
void WrapRound(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

double Peak(const Stereo& sound) {
    double peak = 0;
    for (const Samples& side : sound) {
        for (const double sample : side) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Samples go only when both sides are quiet, which keeps the sides equally long. The loudest
// sample stops the loop before they are empty, so the sound must not be silent.
void TrimSilence(Stereo& sound) {
    const double threshold = Peak(sound) * Inaudible;
    auto& [left, right] = sound;
    while (std::abs(left.back()) < threshold && std::abs(right.back()) < threshold) {
        left.pop_back();
        right.pop_back();
    }
}

// Writes the lowest byte first, as WAV expects: 300 in two bytes is 44, then 1.
void Append(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Stereo Render(const Piece& piece) {
    Stereo sound;
    // Starts from the default seed on each call, so the same piece gives the same noise.
    std::minstd_rand random;
    for (const Note& note : piece.Notes) AddNote(sound, note, random);
    // Also catches a piece without notes. The gain below divides by the peak.
    if (Peak(sound) == 0) throw std::runtime_error(piece.Name + " is silent");

    for (std::size_t side = 0; side < sound.size(); ++side) {
        // The room comes before the wrapping, so that its echoes too are carried round to the
        // loop's start.
        if (piece.Room > 0) AddRoom(sound[side], piece.Room, side * 29);
        if (piece.Loop) WrapRound(sound[side], SampleCount(piece.Length));
    }
    if (!piece.Loop) TrimSilence(sound);

    // A PeakDb of -6 puts the peak at about 0.5. One gain for both sides keeps their balance.
    const double gain = std::pow(10, piece.PeakDb / 20) / Peak(sound);
    for (Samples& side : sound) {
        for (double& sample : side) sample *= gain;
    }
    return sound;
}

std::string EncodeWave(const Stereo& sound) {
    constexpr std::size_t FrameBytes = 4;
    const std::size_t dataBytes = sound[0].size() * FrameBytes;
    std::string bytes = "RIFF";
    // Counts everything after this field: the 44 bytes of header less the first 8, plus the
    // samples.
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);  // size of this chunk
    Append(bytes, 1, 2);   // plain samples
    Append(bytes, sound.size(), 2);
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * FrameBytes, 4);
    Append(bytes, FrameBytes, 2);
    Append(bytes, 16, 2);  // bits a sample
    bytes += "data";
    Append(bytes, dataBytes, 4);
    // Left and right alternate, so both sides must be equally long. Full scale is 32767 either
    // way, and the cast keeps negative values as two's complement.
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        for (const Samples& side : sound)
            Append(bytes, static_cast<std::uint16_t>(std::lround(std::clamp(side[i], -1.0, 1.0) * 32767)), 2);
    }
    return bytes;
}

}  // namespace synth
