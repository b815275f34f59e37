// A job that runs in a process started afresh, as the first thing of its kind that a host does.

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zyr::test {

struct FreshAnswer {
    std::string answer; ///< what the job returned; "failed" when it threw, or its process died
    std::string errors; ///< all that the process wrote to its standard error
};

/// Runs the job in `count` new processes, one after another, each of which starts this program again rather than
/// being a fork of this one, so that nothing that this process has done, such as the first use of a library, has
/// happened in them. Each runs the current test alone from its start up to this call, in a temporary folder of its
/// own, and there calls the job with this process's `argument` and its index from 0, and ends. So a test calls this
/// once, and does nothing before it that the job must find undone. The answers are in the order of the indices.
using FreshJob = std::function<std::string(const std::string& argument, int index)>;
std::vector<FreshAnswer> RunInFreshProcesses(int count, const std::string& argument, const FreshJob& job);

} // namespace zyr::test
