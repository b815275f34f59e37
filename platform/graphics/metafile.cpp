// The context that writes an enhanced metafile.

#include "graphics/metafile.h"

#include "framework/draft_file.h"
#include "graphics/detail/emf_surface.h"

// Keeps an enhanced metafile open between CreateEnhanced and CloseEnhanced. The context draws on a
// surface shared with Output, and closing turns that surface into bytes, which go to the draft
// file if there is one.
struct CMetaFileDC::Output {
    std::shared_ptr<zyr::detail::EmfSurface> surface;
    std::unique_ptr<zyr::DraftFile> file; ///< none when the metafile stays in memory
};

CMetaFileDC::CMetaFileDC() = default;

CMetaFileDC::~CMetaFileDC()
{
    CloseEnhanced();
}

bool CMetaFileDC::CreateEnhanced(const CDC* reference, const CString& path, const CRect& frame,
                                 const CString& description)
{
    CreateEnhanced(reference, frame, description);
    // The other overload has closed any earlier metafile by now, so its file is committed before
    // this draft is made.
    m_output->file = std::make_unique<zyr::DraftFile>(path);
    if (!m_output->file->IsOpen())
        CloseEnhanced();
    return IsOpen();
}

void CMetaFileDC::CreateEnhanced(const CDC* reference, const CRect& frame, const CString& description)
{
    CloseEnhanced();
    const double pixelSize = reference ? reference->GetPixelSize() : kDefaultPixelSize;
    CRect normalized = frame;
    normalized.NormalizeRect();

    m_output = std::make_unique<Output>();
    m_output->surface = std::make_shared<zyr::detail::EmfSurface>(normalized, description, pixelSize);
    Open(m_output->surface, pixelSize);
}

zyr::Metafile CMetaFileDC::CloseEnhanced()
{
    // Emptying m_output first makes IsOpen() false on every way out, and a second call returns an
    // empty metafile.
    const std::unique_ptr<Output> output = std::move(m_output);
    if (!output)
        return {};
    SetSurface(nullptr);
    zyr::Metafile metafile = output->surface->Finish();
    if (output->file && !(output->file->Write(metafile.Bytes()) && output->file->Commit()))
        return {};
    return metafile;
}
