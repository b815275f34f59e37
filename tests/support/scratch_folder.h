// A folder for the files that one test writes.

#pragma once

#include <filesystem>
#include <string>

namespace zyr::test {

/// A new, empty folder that is removed with its contents at the end of the scope.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Until the end of the scope, the current folder is the given one; it may be changed again meanwhile.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path m_former;
};

/// The bytes of a file; none when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace zyr::test
