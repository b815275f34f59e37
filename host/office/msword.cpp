// The two document writers.

#include "office/msword.h"

#include "office/detail/document_files.h"

using namespace zyr::office;

namespace {

constexpr DocumentFormat kDocx{.extension = L".docx", .needsApplication = true, .write = WriteDocx};
constexpr DocumentFormat kRtf{.extension = L".rtf", .needsApplication = false, .write = WriteRtf};

} // namespace

CMSWord::CMSWord(int, int) : CWordBase(kDocx) {}

CMSWordRTF::CMSWordRTF(int, int) : CWordBase(kRtf) {}
