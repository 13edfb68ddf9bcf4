#pragma once

namespace engine {

// Sends the game's sound to the machine's sound device for as long as it lives. Without a device the game stays silent.
class Speakers {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();
};

}  // namespace engine
