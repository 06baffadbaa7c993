#pragma once

// Runs what happens once per process, such as a library's load or a first need, in processes of its own.

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace test {

/// What a process that lets memory run out once tells the test, by its exit status.
enum class Outcome { Refused, Succeeded, OtherError, LeftPart, NextNeedFailed, HalfDone };

inline std::string_view describe(int status) {
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    constexpr std::string_view outcomes[] = {
        "refused",          "succeeded",     "raised something else", "left part of the package",
        "next need failed", "did part of it"};
    auto const code = static_cast<std::size_t>(WEXITSTATUS(status));
    return code < std::size(outcomes) ? outcomes[code] : "exited oddly";
}

/// Tries `attempt` with 0, 1, 2 and more allocations, each in a process of its own forked from this one, until one
/// succeeds; every attempt before it must be refused, as the attempt's `Outcome` tells. `atOnce` processes run side by
/// side, and are judged in the order of their counts. How many allocations the one that succeeded had, or -1 after a
/// failure.
template <class Attempt>
long countsInFreshProcesses(Attempt const& attempt, long atOnce = 1) {
    for (long first = 0;; first += atOnce) {
        std::vector<pid_t> children;
        for (long allocations = first; allocations < first + atOnce; ++allocations) {
            pid_t const child = fork();
            if (child == -1) break;
            if (child == 0) _exit(static_cast<int>(attempt(allocations)));
            children.push_back(child);
        }
        std::optional<long> found;
        if (children.size() < static_cast<std::size_t>(atOnce)) {
            ADD_FAILURE() << std::strerror(errno);
            found = -1;
        }
        for (std::size_t index = 0; index < children.size(); ++index) {
            int status = 0;
            bool const waited = waitpid(children[index], &status, 0) == children[index];
            if (found) continue;  // judged already; only reaped here
            long const allocations = first + static_cast<long>(index);
            if (!waited) {
                ADD_FAILURE() << std::strerror(errno);
                found = -1;
            } else if (WIFEXITED(status) && WEXITSTATUS(status) == static_cast<int>(Outcome::Succeeded)) {
                found = allocations;
            } else if (!WIFEXITED(status) || WEXITSTATUS(status) != static_cast<int>(Outcome::Refused)) {
                ADD_FAILURE() << describe(status) << " with " << allocations;
                found = -1;
            }
        }
        if (found) return *found;
    }
}

}  // namespace test
