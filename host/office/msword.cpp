// The two document writers.

#include "office/msword.h"

#include "office/detail/document_files.h"
#include "office/detail/storage.h"

using namespace zyr::office;

namespace {

// Supplies CWordBase with its two file formats: each constructor passes on an extension, a store
// function and whether saving depends on a word processor being reported as present.
bool StoreDocx(zyr::DraftFile& file, const Document& document)
{
    return StoreFile(file, WriteDocx(document));
}

constexpr DocumentFormat kDocx{.extension = L".docx", .needsApplication = true, .store = StoreDocx};
constexpr DocumentFormat kRtf{.extension = L".rtf", .needsApplication = false, .store = StoreRtf};

} // namespace

CMSWord::CMSWord(int, int) : CWordBase(kDocx) {}

CMSWordRTF::CMSWordRTF(int, int) : CWordBase(kRtf) {}
