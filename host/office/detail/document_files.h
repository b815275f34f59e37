// The two file formats of a document.

#pragma once

#include "office/detail/container.h"
#include "office/detail/document.h"

namespace zyr::office {

struct DocumentFormat {
    LPCWSTR extension;
    bool needsApplication;
    bool (*store)(const CString& path, const Document&);
};

/// As StoreFile.
bool StoreRtf(const CString& path, const Document& document);
FileImage WriteDocx(const Document& document);

} // namespace zyr::office
