#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/DugoutApp.h"
#include "bot/View.h"
#include "drive/Driver.h"

// A bot's place in front of one run of the game. It has the commands of dugout-drive and nothing else, and writes each
// into a journal before it is carried out, so that even a crash leaves an account.
class Seat {
public:
    // Thrown by a look when the game has quit of its own accord.
    struct GameQuit {};

    // Starts the game on the open data folder.
    Seat(const std::filesystem::path& journal, bool draws);

    // Throws when a failure has been logged, a text is unfinished or stays clipped, or no button comes within reach.
    View Look();
    void Tap(const View::Button& button);
    void Scroll(int x, int y, int distance);
    // Does nothing unless a field has the focus.
    void Type(std::string_view text);
    void Wait(double seconds);

    // A remark in the journal.
    void Note(std::string_view text);
    void Shot(const std::filesystem::path& file) { _driver.Shot(file); }

private:
    View Glance();
    void Send(const std::string& command, std::string_view remark = {});

    std::ofstream _journal;
    Driver _driver;
    DugoutApp _game;
};
