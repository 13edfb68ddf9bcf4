/*
 * Starts a program with fork and exec, hands it this process's clock, seed and log echo in an
 * environment variable, and follows it until it is reaped. The constructor returns only once the
 * exec has succeeded, and otherwise throws the child's own error, which reaches it through a pipe.
 * All waiting goes through Reap, which stores the exit status once for IsRunning, Wait and Kill to
 * share. In the started program, ContinueFromParent reads the variable and removes it.
 */
#include "play/Subprocess.h"

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Strings.h"

extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* HandOver = "DUGOUT_HANDOVER";

// "clock MS passed SECONDS seed STATE echo N": the virtual clock's start and the seconds that it has moved on since,
// which the program's own timers count from, as this process's do; left out when the clock is the machine's.
std::string DescribeThisProcess() {
    // With the clock at 5000 ms after 2 seconds, this writes "clock 3000 passed 2": the reader
    // starts at 3000 and skips 2 seconds, which brings it to 5000 too.
    const double passed = Clock::RealTime();
    std::string state = Clock::IsVirtual()
                            ? fmt::format("clock {} passed {} ", Clock::UnixMs() - std::llround(passed * 1000), passed)
                            : "";
    return state + fmt::format("seed {} echo {}", Random::Source().State(), static_cast<int>(Log::GetEcho()));
}

std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    const std::string prefix = std::string(HandOver) + "=";
    for (char** variable = environ; *variable; ++variable) {
        // A variable that this process inherited itself is dropped, so that the child finds only
        // the state written below.
        if (!std::string_view(*variable).starts_with(prefix)) variables.emplace_back(*variable);
    }
    variables.push_back(prefix + DescribeThisProcess());
    return variables;
}

// The pointers lead into the strings themselves, so `texts` must neither change nor go away while
// they are used. The null at the end is what execve stops at.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Subprocess::Subprocess(const fs::path& program, const std::vector<std::string>& arguments) : _program(program) {
    // Everything the copy needs is made here, since it may not allocate.
    std::string path = program.string();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = ChildEnvironment();
    const auto argv = Pointers(words);
    const auto envp = Pointers(variables);
    std::array<int, 2> failure{};
    // O_CLOEXEC makes a successful exec close the writing end, so the parent reads end of file;
    // only a failed start sends an error number.
    if (::pipe2(failure.data(), O_CLOEXEC) < 0) throw std::system_error(errno, std::generic_category(), "pipe");

    // Output that is still buffered here comes out before anything the program writes.
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    _id = ::fork();
    if (_id == 0) {
        // Only calls that are safe between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended before prctl took effect, no signal would come any more; a changed
        // parent id shows that, and the program is not started.
        if (::getppid() == parent) ::execve(path.c_str(), argv.data(), envp.data());
        const int error = errno;
        [[maybe_unused]] const auto written = ::write(failure[1], &error, sizeof error);
        ::_exit(127);
    }
    // Kept at once, since close may overwrite errno. The parent must close its own writing end
    // before it reads, or the read below would never see the end of the pipe.
    const int forkError = errno;
    ::close(failure[1]);
    int error = 0;
    ssize_t got = 0;
    while (_id > 0 && (got = ::read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    const bool failed = _id < 0 || got == sizeof error;
    ::close(failure[0]);
    if (!failed) return;
    if (_id < 0) throw std::system_error(forkError, std::generic_category(), "fork");
    // The destructor does not run when a constructor throws, so the failed child is collected here
    // and does not stay behind as a zombie.
    Reap(0);
    throw std::system_error(error, std::generic_category(), "Cannot start " + path);
}

void Subprocess::ContinueFromParent() {
    const char* handed = std::getenv(HandOver);
    if (!handed) return;
    // The words are taken in pairs of name and value; names that are not known are passed over.
    const auto words = Strings::SplitNonEmpty(handed, ' ');
    // In the order written: the clock starts before it moves on.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        const std::string& value = words[i + 1];
        if (words[i] == "clock") Clock::UseVirtual(std::stoll(value));
        if (words[i] == "passed") Clock::Skip(Strings::ParseDouble(value).value());
        if (words[i] == "seed") Random::Seed(std::stoull(value));
        if (words[i] == "echo") Log::SetEcho(static_cast<Log::Echo>(std::stoi(value)));
    }
    // What this program starts is handed its own state.
    ::unsetenv(HandOver);
}

int Subprocess::Serve(const std::function<void()>& work) {
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

bool Subprocess::IsRunning() {
    Reap(WNOHANG);
    return !_status;
}

bool Subprocess::Wait() {
    Reap(0);
    // Reap keeps an earlier status, so waiting after IsRunning has seen the end still gives the
    // right answer.
    const int status = _status.value();
    if (WIFSIGNALED(status)) std::cerr << _program << " ended with signal " << WTERMSIG(status) << '\n';
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool Subprocess::Kill() {
    // Once the child is reaped the system may give its id to another process, so the signal is
    // sent only while the status is still missing.
    if (!IsRunning()) return false;
    ::kill(_id, SIGKILL);
    Reap(0);
    return true;
}

void Subprocess::Reap(int options) {
    int status = 0;
    pid_t reaped = 0;
    // A stored status skips the call, because a child can be waited for only once. With WNOHANG a
    // running child gives 0, which is not its id, so the status stays empty.
    while (!_status && (reaped = ::waitpid(_id, &status, options)) < 0 && errno == EINTR) {
    }
    if (reaped == _id) _status = status;
}

bool RunProgram(const fs::path& program, const std::vector<std::string>& arguments) {
    return Subprocess(program, arguments).Wait();
}

bool RunOnDataFolder(const fs::path& program, const std::vector<std::string>& arguments) {
    // Remembered before closing, so that the same folder can be opened again whether the program
    // ran or could not be started.
    const fs::path folder = Application::DataFolder();
    Application::CloseDataFolder();
    bool passed = false;
    try {
        passed = RunProgram(program, arguments);
    } catch (...) {
        Application::OpenDataFolder(folder);
        throw;
    }
    Application::OpenDataFolder(folder);
    return passed;
}

fs::path ThisProgram() {
    return fs::read_symlink("/proc/self/exe");
}
