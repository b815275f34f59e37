// Reading and writing whole files, and showing them to the user.

#include "office/detail/storage.h"

#include "base/filectrl.h"
#include "framework/path.h"
#include "framework/shell.h"

#include <glib.h>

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
    // GLib writes a file beside the target and renames it once it is complete.
    return image && !path.IsEmpty() &&
           g_file_set_contents(NativePath(path).c_str(), image->data(), std::ssize(*image), nullptr);
}

bool StoreAndOpen(const CString& folder, const CString& name, const FileImage& image)
{
    CString path = JoinPath(folder, name);
    if (folder.IsEmpty() || !CFileCtrl::GetUniqueFileName(path) || !StoreFile(path, image))
        return false;
    ShellOpen(path);
    return true;
}

CString WithExtension(const CString& path, const CString& extension)
{
    return path.Right(extension.GetLength()).CompareNoCase(extension) == 0 ? path : path + extension;
}

} // namespace zyr::office
