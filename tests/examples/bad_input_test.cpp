// No record crashes or hangs a drawer: an entry point returns, or throws the invalid-argument exception.
//
// Each sample meets every change of one field, a seeded selection of changes of several fields at once, and long notes
// in a few of its texts. To try more combinations or notes, set ZYR_SWEEP_COMBINATIONS or ZYR_SWEEP_NOTES to their
// number for each sample; the slowest drawing is named at the end of the run.

#include "examples/each_sample.h"
#include "framework/exception.h"
#include "graphics/recording.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace zyr::samples {
namespace {

using Clock = std::chrono::steady_clock;

/// Combinations and long notes for each sample, unless the environment asks for other numbers.
constexpr int kCombinations = 40;
constexpr int kLongNotes = 2;

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
/// An optimised build draws any record within this time.
constexpr Clock::duration kLongestDrawing = std::chrono::seconds(1);
#else
constexpr Clock::duration kLongestDrawing = Clock::duration::max();
#endif

/// A seed of the sample's own, the same with every standard library (FNV-1a of its path).
unsigned SeedOf(const Sample& sample)
{
    std::uint32_t hash = 2166136261u;
    for (const char character : sample.Path())
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    return hash;
}

int CountFromEnvironment(const char* variable, int fallback)
{
    const char* wanted = std::getenv(variable);
    return wanted && *wanted ? std::atoi(wanted) : fallback;
}

/// Ends the program, naming the alteration, when a drawing crashes or does not end.
class Watchdog {
public:
    explicit Watchdog(const Alteration& alteration)
    {
        constexpr unsigned kPatienceInSeconds = 30;
        s_alteration = &alteration;
        for (const int signal : {SIGALRM, SIGABRT, SIGFPE, SIGSEGV})
            std::signal(signal, Report);
        alarm(kPatienceInSeconds);
    }

    ~Watchdog()
    {
        alarm(0);
        s_alteration = nullptr;
    }

private:
    static void Report(int signal)
    {
        if (s_alteration) {
            dprintf(STDERR_FILENO, "%s %s with %s\n", testing::UnitTest::GetInstance()->current_test_info()->name(),
                    signal == SIGALRM ? "hangs" : "crashes", s_alteration->Description().c_str());
        }
        _exit(1);
    }

    static inline const Alteration* s_alteration = nullptr;
};

/// The slowest drawing of the run, named when the run ends.
class SlowestDrawing : public testing::Environment {
public:
    static void Note(Clock::duration time, const Sample& sample, const Alteration& alteration)
    {
        if (time <= s_time)
            return;
        s_time = time;
        s_drawing =
            sample.Path() + " with " + (alteration.Description().empty() ? "no change" : alteration.Description());
    }

    void TearDown() override
    {
        if (s_time > Clock::duration::zero()) {
            std::cout << "The slowest drawing took " << std::chrono::duration<double, std::milli>(s_time).count()
                      << " ms: " << s_drawing << "\n";
        }
    }

private:
    static inline Clock::duration s_time{};
    static inline std::string s_drawing;
};

const auto* const kSlowestDrawing = testing::AddGlobalTestEnvironment(new SlowestDrawing);

void Draw(const Sample& sample, const CRect& rect, Alteration& alteration)
{
    const Watchdog watchdog(alteration);
    DiscardingDC dc(TextMetrics::Real);
    const auto start = Clock::now();
    try {
        sample.draw({&dc, rect}, alteration);
    } catch (const CInvalidArgException&) {
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << " with " << alteration.Description();
    }
    const auto time = Clock::now() - start;
    SlowestDrawing::Note(time, sample, alteration);
    EXPECT_LT(time, kLongestDrawing) << "with " << alteration.Description();
}

TEST_P(EachSample, SurvivesAnEmptyRecordAndAnEmptyCanvas)
{
    Alteration empty = Alteration::EmptyRecord();
    Draw(GetParam(), CRect({}, GetParam().size), empty);
    Alteration none = Alteration::None();
    Draw(GetParam(), CRect(), none);
}

TEST_P(EachSample, SurvivesEachFieldSpoilt)
{
    for (int number = 0;; ++number) {
        Alteration alteration = Alteration::Numbered(number);
        Draw(GetParam(), CRect({}, GetParam().size), alteration);
        if (alteration.Description().empty())
            break;
    }
}

/// Draws the sample with `count` alterations that `make` gives for consecutive seeds, from the sample's own seed on,
/// so that the samples of one drawer meet different ones. Stops early where the record has nothing to change.
void DrawSeeded(const Sample& sample, int count, Alteration (*make)(unsigned seed))
{
    const unsigned first = SeedOf(sample);
    for (int seed = 0; seed < count; ++seed) {
        Alteration alteration = make(first + static_cast<unsigned>(seed));
        Draw(sample, CRect({}, sample.size), alteration);
        if (alteration.Description().empty())
            break;
    }
}

TEST_P(EachSample, SurvivesSeveralFieldsSpoilt)
{
    DrawSeeded(GetParam(), CountFromEnvironment("ZYR_SWEEP_COMBINATIONS", kCombinations), Alteration::Combined);
}

TEST_P(EachSample, SurvivesALongNote)
{
    // Consecutive seeds fall on different texts.
    DrawSeeded(GetParam(), CountFromEnvironment("ZYR_SWEEP_NOTES", kLongNotes), Alteration::LongNote);
}

} // namespace
} // namespace zyr::samples
