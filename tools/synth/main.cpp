// Makes the game's sounds and music from a text score: dugout-synth SCORE FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Render.h"
#include "Score.h"

namespace {

// Writes one WAV file for each piece. The whole score is read before the first file is opened, so
// a bad line leaves the folder untouched.
void WriteClips(const std::filesystem::path& scorePath, const std::filesystem::path& folder) {
    std::ifstream score(scorePath);
    if (!score) throw std::runtime_error("cannot be read");
    for (const synth::Piece& piece : synth::ReadScore(score)) {
        const std::filesystem::path path = folder / (piece.Name + ".wav");
        // A clip's name may hold folders, as in "music/theme".
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        // Without the flush a full disk could go unnoticed until the file closes, when the error
        // is lost.
        if (!(file << synth::EncodeWave(synth::Render(piece)) << std::flush))
            throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: dugout-synth SCORE FOLDER\n";
        return 2;
    }
    try {
        WriteClips(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
