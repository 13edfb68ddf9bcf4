#pragma once

// What the sanitizers leave out in every program that tests the game: the test programs, the play scripts and the bots;
// and in the sprite cutter, which lays out letters too. The file with the program's main includes this, once.

// Debian's HTTP server is built without the thread sanitizer, which therefore can't see that its statics are guarded.
// This leaves out that library's own calls only: our handlers are still checked. Pango matches each new font on a
// thread of its own and hands the match back under a GLib mutex, made of futexes that the sanitizer cannot see; the
// sprite cutter, run by the build, meets that with no suppression file given.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\nrace:FcValueSave\n";
}

// Fontconfig links its patterns by offsets, which the leak sanitizer does not recognize as pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
