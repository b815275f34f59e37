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
    return image && StreamFile(path, [&](const ByteSink& sink) { sink(*image); });
}

bool StreamFile(const CString& path, const std::function<void(const ByteSink&)>& write)
{
    DraftFile draft(path);
    if (!draft.IsOpen())
        return false;
    write([&](std::string_view bytes) { draft.Write(bytes); });
    return draft.Commit();
}

bool StoreAndOpen(const CString& folder, const CString& name, const std::function<bool(const CString&)>& store)
{
    CString path = JoinPath(folder, name);
    if (folder.IsEmpty() || !CFileCtrl::GetUniqueFileName(path) || !store(path))
        return false;
    ShellOpen(path);
    return true;
}

CString WithExtension(const CString& path, const CString& extension)
{
    return path.Right(extension.GetLength()).CompareNoCase(extension) == 0 ? path : path + extension;
}

} // namespace zyr::office
