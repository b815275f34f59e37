// No record crashes or hangs a drawer: an entry point returns, or throws the invalid-argument exception.

#include "examples/each_sample.h"
#include "framework/exception.h"
#include "graphics/recording.h"

#include <csignal>
#include <unistd.h>

namespace zyr::samples {
namespace {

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

void Draw(const Sample& sample, const CRect& rect, Alteration& alteration)
{
    const Watchdog watchdog(alteration);
    DiscardingDC dc;
    try {
        sample.draw({&dc, rect}, alteration);
    } catch (const CInvalidArgException&) {
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << " with " << alteration.Description();
    }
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

} // namespace
} // namespace zyr::samples
