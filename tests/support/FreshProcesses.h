#pragma once

// Runs what happens once per process, such as a library's load or a first need, in processes of its own.

#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace test {

/// What a process that lets memory run out once tells the test, by its exit status.
enum class Outcome { Refused, Succeeded, OtherError, LeftPart, NextNeedFailed };

inline std::string_view describe(int status) {
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    constexpr std::string_view outcomes[] = {"refused", "succeeded", "raised something else",
                                             "left part of the package", "next need failed"};
    auto const code = static_cast<std::size_t>(WEXITSTATUS(status));
    return code < std::size(outcomes) ? outcomes[code] : "exited oddly";
}

/// Tries `attempt` with 0, 1, 2 and more allocations, each in a process of its own forked from this one, until one
/// succeeds; every attempt before it must be refused, as the attempt's `Outcome` tells. How many allocations the one
/// that succeeded had, or -1 after a failure.
template <class Attempt>
long countsInFreshProcesses(Attempt const& attempt) {
    for (long allocations = 0;; ++allocations) {
        pid_t const child = fork();
        if (child == -1) {
            ADD_FAILURE() << std::strerror(errno);
            return -1;
        }
        if (child == 0) _exit(static_cast<int>(attempt(allocations)));
        int status = 0;
        if (waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << std::strerror(errno);
            return -1;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == static_cast<int>(Outcome::Succeeded)) return allocations;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != static_cast<int>(Outcome::Refused)) {
            ADD_FAILURE() << describe(status) << " with " << allocations;
            return -1;
        }
    }
}

}  // namespace test
