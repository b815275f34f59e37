// Runs the viewer on a virtual X display, works it with xdotool and watches the screen.

#include "framework/geometry.h"
#include "samples/catalogue.h"
#include "support/readers.h"
#include "support/scratch_folder.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zyr::test {
namespace {

using testing::HasSubstr;

// Must agree with the 900x680x24 that the test gives Xvfb: Screenshot derives its row length and
// the size of the pixel block from it.
constexpr CSize kScreen(900, 680);
constexpr std::uint32_t kConcrete = 0xFFFFD7; // as 0xRRGGBB
constexpr std::uint32_t kNewLine = 0xC80000;
constexpr std::uint32_t kBar = 0x2D3440;

// Asks every 20 ms, for two minutes at most. Callers that wait for a program to show something
// also ask whether it has ended, so that a program that dies ends the wait at once.
template <class Condition>
bool Eventually(const Condition& holds)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(2);
    while (!holds()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
}

/// A program that runs until the end of the scope at most, with its standard output in a file.
class Process {
public:
    Process(std::vector<std::string> arguments, const std::filesystem::path& output)
    {
        // The words point into the strings of `arguments`, which the constructor therefore owns
        // until the child has called execvp.
        std::vector<char*> words;
        for (std::string& argument : arguments)
            words.push_back(argument.data());
        words.push_back(nullptr);

        // Taken before the fork for the child to compare with its parent: a test that died before
        // the prctl call would send no signal, and the child would run on.
        const pid_t test = getpid();
        m_id = fork();
        if (m_id < 0)
            throw std::runtime_error("cannot start " + arguments[0]);
        if (m_id == 0) {
            // A test that crashes or is killed runs no destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
            // The copy that dup2 makes lacks O_CLOEXEC, so the standard output stays open in the
            // new program while `file` closes.
            if (getppid() == test && dup2(file, STDOUT_FILENO) >= 0)
                execvp(words[0], words.data());
            _exit(EXIT_FAILURE);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process()
    {
        // An ended process has been reaped and its number may belong to another by now, so it gets
        // no signal.
        if (!HasEnded()) {
            kill(m_id, SIGTERM);
            waitpid(m_id, nullptr, 0);
        }
    }

    bool HasEnded()
    {
        // The result is kept because waitpid reports an ended child just once; a second call would
        // fail and look like a running program.
        m_hasEnded = m_hasEnded || waitpid(m_id, &m_status, WNOHANG) == m_id;
        return m_hasEnded;
    }
    // The raw status of waitpid, set once HasEnded() has returned true. It is 0 for an exit with
    // code 0, and not for a death by signal.
    int Status() const { return m_status; }

private:
    pid_t m_id = 0;
    int m_status = 0;
    bool m_hasEnded = false;
};

/// The screen as it is now. Xvfb keeps it in a file whose last bytes are the pixels.
class Screenshot {
public:
    explicit Screenshot(const ScratchFolder& folder) : m_pixels(std::size_t{kScreen.cx} * kScreen.cy)
    {
        const std::string file = ReadFile(folder / "Xvfb_screen0");
        // While the file is still too short the pixels stay 0, which matches none of the colours
        // sought.
        if (const std::size_t size = m_pixels.size() * sizeof m_pixels[0]; file.size() >= size)
            std::memcpy(m_pixels.data(), file.data() + file.size() - size, size);
    }

    std::uint32_t At(int x, int y) const { return m_pixels.at(y * kScreen.cx + x) & 0xFFFFFF; }

    /// From the first to the last pixel of that colour in a row.
    int Span(int y, std::uint32_t color) const
    {
        // Other colours between the two ends count as well, so bars drawn over the concrete do not
        // shorten it. Without the colour `left` runs up to 900 and the span is 0.
        int left = 0;
        int right = kScreen.cx;
        while (left < right && At(left, y) != color)
            ++left;
        while (left < right && At(right - 1, y) != color)
            --right;
        return right - left;
    }

private:
    std::vector<std::uint32_t> m_pixels;
};

TEST(Viewer, ZoomsDrawsALineAndQuits)
{
    const ScratchFolder folder;
    // Xvfb picks a free display itself, and prints its number when it is ready.
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "900x680x24", "-fbdir", folder.Path(), "-nocursor",
                    "-noreset", "-nolisten", "tcp"},
                   folder / "display");
    // The newline comes last, so a number that is only half written is not read.
    ASSERT_TRUE(Eventually([&] { return ReadFile(folder / "display").ends_with('\n') || server.HasEnded(); }));
    ASSERT_FALSE(server.HasEnded()) << "Xvfb did not start";
    setenv("DISPLAY", (':' + std::to_string(std::stoi(ReadFile(folder / "display")))).c_str(), 1);

    Process viewer({ZYR_VIEWER_FILE, "rc/column_rectangular"}, folder / "output");
    ASSERT_TRUE(Eventually([&] { return Screenshot(folder).At(899, 679) == kBar || viewer.HasEnded(); }));
    ASSERT_FALSE(viewer.HasEnded());
    const int width = Screenshot(folder).Span(300, kConcrete);
    // Without this a column that is not found, of width 0, would pass as already halved below.
    ASSERT_GT(width, 300);

    // X reports a wheel turned down as button 5.
    RunProgram({"xdotool", "mousemove", "450", "300", "click", "--repeat", "3", "5"});
    ASSERT_TRUE(Eventually([&] { return std::abs(Screenshot(folder).Span(300, kConcrete) - width / 2) <= 4; }))
        << "three steps of the wheel halve the column";

    // Shows that the 200 pixels found below, from x = 100 to x = 300, come from the line drawn
    // now.
    EXPECT_EQ(Screenshot(folder).Span(50, kNewLine), 0);
    RunProgram({"xdotool", "key", "l", "mousemove", "100", "50", "click", "1", "mousemove", "300", "50", "click", "1"});
    ASSERT_TRUE(Eventually([&] { return std::abs(Screenshot(folder).Span(50, kNewLine) - 200) <= 2; }));

    RunProgram({"xdotool", "key", "q"});
    ASSERT_TRUE(Eventually([&] { return viewer.HasEnded(); }));
    EXPECT_EQ(viewer.Status(), 0);
}

TEST(Viewer, OpensSamplesOfEveryFamilyAndSaysWhyNotOthers)
{
    // The newline in front lets the first line match too, as each family is sought at the start of
    // a line.
    const std::string listed = '\n' + RunProgram({ZYR_VIEWER_FILE, "--list"});
    for (const samples::Sample& sample : samples::Catalogue())
        ASSERT_THAT(listed, HasSubstr('\n' + sample.family + '/'));

    const auto refusal = [](const std::string& path) {
        // The shell takes the viewer as $0 and the path as $1. The `!` makes the script succeed
        // only when the viewer fails, and 2>&1 adds the error text to the output.
        return RunProgram({"sh", "-c", R"(! DISPLAY= "$0" "$1" 2>&1)", ZYR_VIEWER_FILE, path});
    };
    EXPECT_THAT(refusal("rc/nothing"), HasSubstr("there is no sample"));
    EXPECT_THAT(refusal("engine/selection_modes"), HasSubstr("hands over no drawing model"));
}

} // namespace
} // namespace zyr::test
