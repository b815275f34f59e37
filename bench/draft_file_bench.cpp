// Cost of saving a small file whole in the place of an earlier one, on a file system in memory and in the temporary
// folder.

#include "framework/draft_file.h"
#include "framework/path.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void ReplaceFile(benchmark::State& state, const CString& folderPrefix)
{
    const zyr::PrivateFolder folder(folderPrefix);
    const CString path = folder.Path() + L"page.bin";
    const std::vector<std::uint8_t> bytes(4096, 'x');
    if (folder.Path().IsEmpty() || !zyr::WriteWholeFile(path, bytes)) {
        state.SkipWithError("no folder to save in");
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        if (!zyr::WriteWholeFile(path, bytes))
            state.SkipWithError("the file was not saved");
    }
}

BENCHMARK_CAPTURE(ReplaceFile, in_memory, CString(L"/dev/shm/draft_file_bench-"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReplaceFile, temporary_folder, zyr::TempFolder() + L"draft_file_bench-")
    ->Unit(benchmark::kMicrosecond);

} // namespace
