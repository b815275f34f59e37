// The two file formats of a document.

#pragma once

#include "framework/draft_file.h"
#include "office/detail/container.h"
#include "office/detail/document.h"

namespace zyr::office {

struct DocumentFormat {
    LPCWSTR extension;
    bool needsApplication;
    bool (*store)(DraftFile& file, const Document&); ///< commits the draft
};

/// As StoreFile.
bool StoreRtf(DraftFile& file, const Document& document);
FileImage WriteDocx(const Document& document);

} // namespace zyr::office
