/*
 * Reads a text score line by line into pieces whose notes have times in seconds and pitches in
 * hertz. ReadScore cuts each line into words and hands them to Reader, which keeps instruments and
 * phrases for the whole score, but tempo, swing and track positions for one clip. So an instrument
 * or a phrase has to stand above the lines that use it, and notes go to the latest clip. The
 * helpers throw on words they can't read, and ReadScore puts the line's number in front.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

using Words = std::vector<std::string>;

// Empty words are dropped, so several spaces in a row count as one and an indented line reads like
// any other.
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// Removes the mark and all after it from the word, and returns what followed the mark.
std::string CutSuffix(std::string& word, char mark) {
    const auto at = word.find(mark);
    if (at == std::string::npos) return {};
    std::string suffix = word.substr(at + 1);
    word.erase(at);
    return suffix;
}

// The whole text has to be the number: "2x" leaves a character unread and throws, as does an empty
// text.
double Number(const std::string& text) {
    std::istringstream stream(text);
    double value = 0;
    if (!(stream >> value) || !stream.eof()) throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

double Frequency(const std::string& pitch) {
    // The place of the letter in the string is its semitone above C, the dots standing for the
    // black keys: D is 2, A is 9.
    const auto step = std::string_view("C.D.EF.G.A.B").find(pitch.empty() ? ' ' : pitch[0]);
    if (step == std::string_view::npos || pitch.size() < 2) throw std::runtime_error("'" + pitch + "' is not a pitch");
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const double octave = Number(pitch.substr(accidental == 0 ? 1 : 2));
    // A4 gives 0 and so 440 Hz. C5 gives 12 + 0 - 9 = 3, about 523 Hz, and Bb3 gives -12 + 11 - 1
    // - 9 = -11, about 233 Hz.
    const double semitonesFromA4 = (octave - 4) * 12 + static_cast<double>(step) + accidental - 9;
    return 440 * std::exp2(semitonesFromA4 / 12);
}

// Looks up without adding, unlike the map's own brackets, so that a misspelt name is an error and
// not a new entry.
template <class Map>
auto& Named(Map& map, const std::string& name, const std::string& kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error("unknown " + kind + " '" + name + "'");
    return found->second;
}

// Turns the lines of a score into pieces, one line at a time.
class Reader {
public:
    std::vector<Piece> Pieces;

    void ReadLine(const Words& words) {
        if (words.size() < 2) throw std::runtime_error("the line is incomplete");
        const Words rest(words.begin() + 2, words.end());
        // The brackets make an instrument with the default settings or find the one of that name,
        // so a second line changes only the settings it lists. Notes already read hold their own
        // copy and keep the old sound.
        if (words[0] == "instrument")
            ReadInstrument(_instruments[words[1]], rest);
        else if (words[0] == "phrase")
            _phrases[words[1]] = Expand(rest);
        else if (words[0] == "clip")
            BeginPiece(words[1], rest);
        else
            ReadTrack(words[0], Number(words[1]), rest);
    }

private:
    // Where an instrument has got to in the current piece, in beats.
    struct Track {
        double Beat = 0;
        // Stays in force until a note or a rest gives another length, also on the instrument's
        // next line.
        double NoteBeats = 1;
    };

    static void ReadInstrument(Instrument& instrument, const Words& settings) {
        const std::map<std::string, double*> fields{{"noise", &instrument.Noise},     {"attack", &instrument.Attack},
                                                    {"decay", &instrument.Decay},     {"damping", &instrument.Damping},
                                                    {"release", &instrument.Release}, {"pan", &instrument.Pan}};
        for (std::string key : settings) {
            const std::string value = CutSuffix(key, '=');
            if (key != "partials") {
                *Named(fields, key, "setting") = Number(value);
                continue;
            }
            for (std::string ratio : Split(value, ',')) {
                const double level = Number(CutSuffix(ratio, ':'));
                // Partials are appended, so a second list for the same instrument adds to the
                // first.
                instrument.Partials.push_back({Number(ratio), level});
            }
        }
    }

    void BeginPiece(const std::string& name, const Words& settings) {
        Piece& piece = Pieces.emplace_back();
        piece.Name = name;
        // Each clip starts at beat 0 with the default tempo and swing; nothing carries over from
        // the clip before.
        _tracks.clear();
        _tempo = 60;
        _swing = 0;
        const std::map<std::string, double*> fields{
            {"tempo", &_tempo}, {"swing", &_swing}, {"peak", &piece.PeakDb}, {"room", &piece.Room}};
        for (std::string key : settings) {
            const std::string value = CutSuffix(key, '=');
            if (key == "loop")
                piece.Loop = true;
            else
                *Named(fields, key, "setting") = Number(value);
        }
    }

    // Writes out phrases and repeats, and drops bar lines.
    Words Expand(const Words& words) const {
        Words notes;
        for (std::string word : words) {
            if (word == "|") continue;
            const std::string repeats = CutSuffix(word, '*');
            // Phrases are stored written out, so one step of lookup is enough even for a phrase
            // made of phrases. The name is all that is left after the cut, so "$riff*2" works but
            // "$riff:2" asks for a phrase called "riff:2".
            const Words once = word.starts_with('$') ? Named(_phrases, word.substr(1), "phrase") : Words{word};
            // "C4*3" gives three notes and "*0" gives none.
            for (int i = 0; i < (repeats.empty() ? 1 : Number(repeats)); ++i)
                notes.insert(notes.end(), once.begin(), once.end());
        }
        return notes;
    }

    void ReadTrack(const std::string& instrumentName, double level, const Words& words) {
        const Instrument& instrument = Named(_instruments, instrumentName, "instrument");
        if (Pieces.empty()) throw std::runtime_error("notes come before the first clip");
        Piece& piece = Pieces.back();
        // The track goes on where the instrument's last line in this clip ended, while another
        // instrument has its own beat and sounds alongside.
        Track& track = _tracks[instrumentName];
        for (std::string chord : Expand(words)) {
            const std::string accent = CutSuffix(chord, '@');
            if (const std::string beats = CutSuffix(chord, ':'); !beats.empty()) track.NoteBeats = Number(beats);
            const double start = Seconds(track.Beat);
            track.Beat += track.NoteBeats;
            const double end = Seconds(track.Beat);
            // The piece lasts as long as its longest track, and a rest at the end counts.
            piece.Length = std::max(piece.Length, end);
            if (chord == "-") continue;
            for (std::string pitch : Split(chord, '+')) {
                const std::string glide = CutSuffix(pitch, '>');
                piece.Notes.push_back({instrument, start, end - start, Frequency(pitch),
                                       Frequency(glide.empty() ? pitch : glide),
                                       level * (accent.empty() ? 1 : Number(accent))});
            }
        }
    }

    // Swing delays the middle of each beat and leaves the beats where they are.
    double Seconds(double beat) const {
        // With a swing of 0.1, beat 0.5 is 0 from the middle and moves to 0.6, beat 0.25 moves to
        // 0.3 and beat 1 stays. At tempo 120 two half-beat notes then last 0.3 and 0.2 seconds.
        const double fromMiddle = std::abs(beat - std::floor(beat) - 0.5);
        return (beat + _swing * (1 - 2 * fromMiddle)) * 60 / _tempo;
    }

    std::map<std::string, Instrument> _instruments;
    std::map<std::string, Words> _phrases;
    std::map<std::string, Track> _tracks;
    double _tempo = 60;
    double _swing = 0;
};

}  // namespace

std::vector<Piece> ReadScore(std::istream& text) {
    Reader reader;
    int lineNumber = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank lines and comments are counted too, so that the number matches the one in an
        // editor.
        ++lineNumber;
        const Words words = Split(line, ' ');
        if (words.empty() || words[0].starts_with('#')) continue;
        try {
            reader.ReadLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return reader.Pieces;
}

}  // namespace synth
