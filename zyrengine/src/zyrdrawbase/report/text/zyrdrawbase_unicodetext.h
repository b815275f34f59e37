// The file of a plain-text report.

#pragma once

#include "framework/file.h"

/// UTF-16 little-endian with a byte-order mark; every "\n" is written as carriage return and line feed.
class CZyrDrawBase_UnicodeText : public CStdioFile {
public:
    bool Create(const CString& path) { return Open(path, modeCreate | modeWrite | typeText | typeUnicode); }
};
