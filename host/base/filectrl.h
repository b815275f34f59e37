// Where the host keeps its files.
#pragma once

#include "framework/cstring.h"
#include "framework/draft_file.h"

class CFileCtrl {
public:
    /// The folder for files that the user did not name, without a final separator: the user's temporary folder
    /// unless the host has set another.
    static CString GetVELDOFolder();
    /// An empty path restores the default.
    static void SetVELDOFolder(const CString& folder);

    /// Leaves a free path alone, and turns a taken "Report.xls" into the first free one of "Report(1).xls",
    /// "Report(2).xls" and so on. False for a path without a file name. The name is only free at the moment of asking:
    /// a file that must not replace another takes it with FreeFileNames instead.
    static bool GetUniqueFileName(CString& path);
    /// The names that GetUniqueFileName tries, in its order, for a zyr::DraftFile that takes the first one free when
    /// it is complete, so that files saved at once never take the same name. None for a path without a file name.
    static zyr::FreeNames FreeFileNames(const CString& path);
};
