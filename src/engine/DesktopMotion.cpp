/*
 * Runs a helper program under a deadline, captures what it prints and reads the desktop's
 * animation setting from that. ProgramOutput spawns the child with its output on a pipe, reads
 * until the end, then collects the exit status; one deadline covers both phases. Once the child is
 * started, a timeout or overlong output leads to a kill and a wait, so no zombie stays behind.
 * DesktopReducedMotion passes the text on to be interpreted, and an empty result means unknown,
 * not false.
 */
#include "engine/DesktopMotion.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::size_t MAX_OUTPUT_BYTES = 4096;
constexpr std::chrono::milliseconds DESKTOP_TIMEOUT{500};

// Waits for the child to end, killing it first when asked; returns its exit status.
int Reap(pid_t pid, bool kill) {
    if (kill)
        ::kill(pid, SIGKILL);
    int status = 0;
    // A signal may interrupt the wait, which is then simply repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

std::optional<std::string> ProgramOutput(const std::vector<std::string>& argv,
                                         std::chrono::milliseconds timeout) {
    if (argv.empty())
        return std::nullopt;
    int fds[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copy that dup2 makes on
    // descriptor 1 lacks the flag and survives.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    // The parent's write end is closed right after this: while it stayed open, read would never
    // report the end of output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string output;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    bool finished = false;
    bool overlong = false;
    while (!finished && !overlong) {
        // Recomputed on every turn, so a program that trickles output cannot extend its time.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait{fds[0], POLLIN, 0};
        int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[512];
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            finished = true; // end of output: the program closed it, normally by exiting
            break;
        }
        output.append(buffer, static_cast<std::size_t>(n));
        // Tested after appending, so output can exceed the limit by at most one buffer before the
        // loop ends.
        overlong = output.size() > MAX_OUTPUT_BYTES;
    }
    ::close(fds[0]);
    // Reached on timeout, poll or read trouble short of end of output, and overlong output alike.
    if (!finished) {
        Reap(pid, true);
        return std::nullopt;
    }
    // The output ended; a program that still runs after the deadline is stopped all the same.
    int status = 0;
    // A closed output does not prove that the child has exited, so its status is polled without
    // blocking until the deadline.
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) {
            Reap(pid, true);
            return std::nullopt;
        }
        // Polling no descriptors serves as a 5 ms sleep between checks.
        pollfd none{-1, 0, 0};
        ::poll(&none, 0, 5);
    }
    // Death by a signal counts as failure too, even if output was complete.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

std::optional<bool> ReducedMotionFromAnimations(std::string_view answer) {
    // Trims the line break a command prints, so "true\n" compares as "true".
    std::size_t begin = answer.find_first_not_of(" \t\r\n");
    std::size_t end = answer.find_last_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return std::nullopt;
    std::string_view word = answer.substr(begin, end - begin + 1);
    // The sense flips here: animations on means motion is not reduced.
    if (word == "true")
        return false;
    if (word == "false")
        return true;
    return std::nullopt;
}

std::optional<bool> DesktopReducedMotion() {
    std::optional<std::string> answer = ProgramOutput(
        {"gsettings", "get", "org.gnome.desktop.interface", "enable-animations"}, DESKTOP_TIMEOUT);
    if (!answer)
        return std::nullopt;
    return ReducedMotionFromAnimations(*answer);
}
