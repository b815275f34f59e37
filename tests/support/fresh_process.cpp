// A job that runs in a process started afresh.

#include "support/fresh_process.h"

#include "support/at_once.h"
#include "support/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace zyr::test {
namespace {

// What the new process finds in its environment: where its answer goes, and the argument of the job.
constexpr std::string_view kAnswerEnd = "ZYR_FRESH_ANSWER_END";
constexpr std::string_view kArgument = "ZYR_FRESH_ARGUMENT";
constexpr std::string_view kIndex = "ZYR_FRESH_INDEX";

/// What the new process keeps of this one's environment: no choice of tests, no report of its own and no temporary
/// folder, which it gets anew.
bool IsPassedOn(std::string_view variable)
{
    for (const std::string_view name :
         {std::string_view("GTEST_"), std::string_view("TMPDIR="), kAnswerEnd, kArgument, kIndex})
        if (variable.starts_with(name))
            return false;
    return true;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

[[noreturn]] void AnswerInFreshProcess(int end, const FreshJob& job)
{
    const std::string argument = std::getenv(std::string(kArgument).c_str());
    const int index = std::atoi(std::getenv(std::string(kIndex).c_str()));
    fcntl(end, F_SETFD, FD_CLOEXEC); // the programs that the job runs keep nothing open of it
    for (const std::string_view name : {kAnswerEnd, kArgument, kIndex})
        unsetenv(std::string(name).c_str());
    std::string answer = "failed";
    try {
        answer = job(argument, index);
    } catch (...) {
    }
    for (std::size_t written = 0; written < answer.size();) {
        const ssize_t now = write(end, answer.data() + written, answer.size() - written);
        if (now <= 0)
            break;
        written += static_cast<std::size_t>(now);
    }
    _exit(0); // nothing of the test after this call may run here
}

/// Starts the program with the arguments in a fresh process, which answers as the job of that index.
FreshAnswer RunAfresh(std::vector<std::string> arguments, const std::string& argument, int index)
{
    const std::string& program = arguments.front();
    const ScratchFolder temporary;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
    int ends[2] = {-1, -1}; // the end to read, the end to write
    if (!errors || pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no room for the answers of a fresh process");
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (IsPassedOn(*variable))
            variables.emplace_back(*variable);
    variables.push_back("TMPDIR=" + temporary.Path().string());
    variables.push_back(std::string(kArgument) + "=" + argument);
    variables.push_back(std::string(kIndex) + "=" + std::to_string(index));
    variables.push_back(std::string(kAnswerEnd) + "=" + std::to_string(ends[1]));
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> variablePointers = Pointers(variables);

    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe after a fork, until the program starts again.
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0 && dup2(nowhere, STDOUT_FILENO) >= 0 && dup2(fileno(errors.get()), STDERR_FILENO) >= 0 &&
            fcntl(ends[1], F_SETFD, 0) == 0)
            execve(program.c_str(), argumentPointers.data(), variablePointers.data());
        _exit(127);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start a fresh process");
    }
    FreshAnswer result{ReadToEnd(ends[0]), {}};
    close(ends[0]);
    int status = 0;
    pid_t waited = -1;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.answer.empty())
        result.answer = "failed";

    std::rewind(errors.get());
    char buffer[4096];
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, errors.get()))
        result.errors.append(buffer, size);
    return result;
}

} // namespace

std::vector<FreshAnswer> RunInFreshProcesses(int count, const std::string& argument, const FreshJob& job)
{
    if (const char* end = std::getenv(std::string(kAnswerEnd).c_str()))
        AnswerInFreshProcess(std::atoi(end), job);

    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        throw std::logic_error("a fresh process runs a test, and none runs");
    const std::vector<std::string> arguments = {
        std::filesystem::read_symlink("/proc/self/exe"),
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name(), "--gtest_color=no"};
    std::vector<FreshAnswer> answers;
    for (int index = 0; index < count; ++index)
        answers.push_back(RunAfresh(arguments, argument, index));
    return answers;
}

} // namespace zyr::test
