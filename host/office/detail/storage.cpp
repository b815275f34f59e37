// Reading and writing whole files, and showing them to the user.

#include "office/detail/storage.h"

#include "base/filectrl.h"
#include "framework/draft_file.h"
#include "framework/path.h"
#include "framework/shell.h"

#include <filesystem>
#include <fstream>

namespace zyr::office {

std::string LoadFile(const CString& path)
{
    const std::string native = NativePath(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(native, error);
    if (error)
        return {};
    std::string bytes(size, '\0');
    return std::ifstream(native, std::ios::binary).read(bytes.data(), std::ssize(bytes)) ? bytes : std::string();
}

bool StoreFile(const CString& path, const FileImage& image)
{
    DraftFile file(path);
    return StoreFile(file, image);
}

bool StoreFile(DraftFile& file, const FileImage& image)
{
    return image && StreamFile(file, [&](const ByteSink& sink) { sink(*image); });
}

bool StreamFile(const CString& path, const std::function<void(const ByteSink&)>& write)
{
    DraftFile file(path);
    return StreamFile(file, write);
}

bool StreamFile(DraftFile& file, const std::function<void(const ByteSink&)>& write)
{
    if (!file.IsOpen())
        return false;
    write([&](std::string_view bytes) { file.Write(bytes); });
    return file.Commit();
}

bool StoreAndOpen(const CString& folder, const CString& name, const std::function<bool(DraftFile&)>& store)
{
    if (folder.IsEmpty())
        return false;
    DraftFile file(CFileCtrl::FreeFileNames(JoinPath(folder, name)));
    if (!store(file))
        return false;
    ShellOpen(file.StoredPath());
    return true;
}

CString WithExtension(const CString& path, const CString& extension)
{
    return path.Right(extension.GetLength()).CompareNoCase(extension) == 0 ? path : path + extension;
}

} // namespace zyr::office
