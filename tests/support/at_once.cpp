// Jobs that run in several processes at the same moment.

#include "support/at_once.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace zyr::test {
namespace {

using Pipe = std::array<int, 2>; // the end to read, the end to write

Pipe MakePipe()
{
    Pipe ends{-1, -1};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    return ends;
}

[[noreturn]] void RunChild(int index, const JobAtOnce& job, const Pipe& ready, const Pipe& go, const Pipe& result)
{
    close(ready[0]);
    close(go[1]);
    close(result[0]);
    const auto meet = [&] {
        static_cast<void>(write(ready[1], "r", 1) == 1);
        ReadToEnd(go[0]); // the parent closes its end once all are ready
    };
    std::string answer = "failed";
    try {
        answer = job(index, meet);
    } catch (...) {
    }
    static_cast<void>(write(result[1], answer.data(), answer.size()) == std::ssize(answer));
    _exit(0); // nothing of the test's own process may run here again
}

} // namespace

std::string ReadToEnd(int end)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = read(end, buffer, sizeof buffer)) != 0;)
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

std::vector<std::string> RunAtOnce(int count, const JobAtOnce& job)
{
    const Pipe ready = MakePipe();
    const Pipe go = MakePipe();
    std::vector<Pipe> results;
    std::vector<pid_t> children;
    for (int index = 0; index < count; ++index) {
        results.push_back(MakePipe());
        children.push_back(fork());
        if (children.back() == 0)
            RunChild(index, job, ready, go, results.back());
        close(results.back()[1]);
    }
    close(ready[1]);
    char mark = 0;
    for (int index = 0; index < count && read(ready[0], &mark, 1) == 1; ++index) {
    }
    close(go[1]); // all have met, or some have ended without meeting
    close(go[0]);
    close(ready[0]);
    std::vector<std::string> answers;
    for (int index = 0; index < count; ++index) {
        answers.push_back(ReadToEnd(results[index][0]));
        close(results[index][0]);
        int status = 0;
        waitpid(children[index], &status, 0);
        if (!WIFEXITED(status) || answers.back().empty())
            answers.back() = "failed";
    }
    return answers;
}

} // namespace zyr::test
