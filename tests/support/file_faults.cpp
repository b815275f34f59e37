// Faults of files and paths that tests bring about.

#include "support/file_faults.h"

namespace zyr::test {

FullDisk::FullDisk()
{
    getrlimit(RLIMIT_FSIZE, &m_formerLimit);
    const rlimit limit{kRoom, m_formerLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_formerLimit);
    std::signal(SIGXFSZ, m_formerHandler);
}

CString WithNul(const CString& path, const CString& rest)
{
    return path + CString(std::wstring(1, L'\0')) + rest;
}

} // namespace zyr::test
