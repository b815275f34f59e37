// Jobs that run in several processes at the same moment, as two hosts that save into one folder.

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zyr::test {

/// Calls the job in `count` child processes with each one's index from 0, and gives back what each job returned, in
/// the order of the indices. A job calls `meet` where the processes must overlap: it returns only when every child has
/// called it, or ended. A job that throws or whose process dies gives back "failed".
using JobAtOnce = std::function<std::string(int index, const std::function<void()>& meet)>;
std::vector<std::string> RunAtOnce(int count, const JobAtOnce& job);

/// Everything that is left to read at the end of a pipe, until the writer closes its end.
std::string ReadToEnd(int end);

} // namespace zyr::test
