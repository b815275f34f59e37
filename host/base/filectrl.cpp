// Where the host keeps its files.
#include "base/filectrl.h"

#include "base/settings.h"
#include "framework/path.h"

namespace {

constexpr LPCWSTR kHostKeyPath = L"HKEY_CURRENT_USER\\Software\\VELDO";
constexpr LPCWSTR kFolderSetting = L"Folder";

} // namespace

CString CFileCtrl::GetVELDOFolder()
{
    CString folder;
    if (!CRegistry::GetProfileStringW(kHostKeyPath, kFolderSetting, folder))
        folder = zyr::TempFolder();
    // An empty folder, once joined to a name, would mean the root.
    return folder.IsEmpty() ? CString(L".") : folder.TrimRight(L"/\\");
}

void CFileCtrl::SetVELDOFolder(const CString& folder)
{
    CRegistry::WriteProfileStringW(kHostKeyPath, kFolderSetting, folder);
}

bool CFileCtrl::GetUniqueFileName(CString& path)
{
    const zyr::FreeNames names = FreeFileNames(path);
    if (!names)
        return false;
    for (int number = 1; zyr::PathExists(path); ++number)
        path = names(number);
    return true;
}

zyr::FreeNames CFileCtrl::FreeFileNames(const CString& path)
{
    const zyr::PathParts parts = zyr::SplitPath(path);
    if (parts.folder == path)
        return {};
    return [path, parts](int number) {
        return number == 0 ? path : zyr::Format(L"%s%s(%d)%s", parts.folder, parts.stem, number, parts.extension);
    };
}
