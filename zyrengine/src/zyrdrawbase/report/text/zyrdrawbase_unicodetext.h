// The file of a plain-text report.

#pragma once

#include "framework/file.h"

/// UTF-16 little-endian with a byte-order mark; every "\n" is written as carriage return and line feed.
class CZyrDrawBase_UnicodeText : public CStdioFile {
public:
    bool Create(const CString& path) { return Open(path, kFlags); }
    /// A new file under the first free one of the names: see OpenNew.
    bool CreateNew(const zyr::FreeNames& names) { return OpenNew(names, kFlags); }

private:
    static constexpr UINT kFlags = modeCreate | modeWrite | typeText | typeUnicode;
};
