// A folder for the files that one test writes.

#include "support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zyr::test {

// Both guards change the file system in their constructors and undo it in their destructors, where
// an error_code takes failures because a destructor must not throw.
ScratchFolder::ScratchFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "zyr-test-XXXXXX";
    // mkdtemp replaces the six X in place, so name must be a writable buffer and is the true path
    // only after this call.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    m_path = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

CurrentFolder::CurrentFolder(const std::filesystem::path& folder) : m_former(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(m_former, ignored);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace zyr::test
