// The converters' base: temporary files, and the figures that are drawn into them in a folder of the conversion's own.

#include "base/settings.h"
#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/chart/zyrdrawbase_barcluster.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <algorithm>
#include <cmath>

using zyr::ReportPicture;
using zyr::TextUnitKind;

namespace {

// Turns the figures of a page into metafiles and passes them to the write steps of the output
// format. PreparePicture settles path and size first. PM curves and clusters are then drawn here,
// while previews are requested from m_engine. All these files go into m_pictureFolder, which is
// created for the first figure and shared by the later ones. Without an engine no figure is
// written, not even those drawn here.
constexpr CSize kFullImageSize(16000, 10400);
constexpr double kClusterWidth = 1550;
// GetReportImagePath adds one, so the detail preview goes into IMAGE100.EMF.
constexpr int kDetailPreviewIndex = 99;

bool IsZero(double value)
{
    return std::abs(value) < 1e-7;
}

double ImageScaleSetting()
{
    const double scale = CTestEnvMgr::GetTestEnvDbl(L"ScaleFactorForReportImageSize");
    // Zero stands for no scaling. Other values are held between 0.25 and 5: 0.1 becomes 0.25 and 8
    // becomes 5.
    return IsZero(scale) ? 1 : std::clamp(scale, 0.25, 5.0);
}

/// A file that cannot be written is not reported here: the formats put a message in place of a missing picture.
void DrawImage(const ReportPicture& picture, const std::function<void(CDC&, const CRect&)>& draw)
{
    const CRect frame(0, 0, picture.size.cx, picture.size.cy);
    zyr::DrawIntoMetafile(picture.path, frame, L"Kwd Enhanced MetaFile Application", [&](CDC& dc) { draw(dc, frame); });
}

void DrawClusterImage(const ReportPicture& picture, const ZYRDRAW_CLUSTER& cluster)
{
    DrawImage(picture, [&](CDC& dc, const CRect& frame) {
        CZyrDrawBase_BarCluster drawer;
        drawer.Set_Canvas(frame);
        drawer.Draw_Cluster(&dc, cluster, 1, true);
    });
}

void DrawPMCurveImage(const ReportPicture& picture, const ZYRDRAW_PMCURVE_D& curve)
{
    DrawImage(picture, [&](CDC& dc, const CRect& frame) {
        CZyrDrawBase_PMCurveDraw drawer;
        drawer.Set_Canvas(frame, 1, 0, 3, 1, 1, 350, 1, 100, 1, 100, 0, 0, 2, 0.8, L"", 5);
        drawer.Draw_PMCurve(&dc, curve, true, false, true);
    });
}

/// The path, then the path with 1, 2 and so on appended to its base name. None without a folder or an extension.
zyr::FreeNames NumberedNames(const CString& path)
{
    const zyr::PathParts parts = zyr::SplitPath(path);
    if (parts.folder.IsEmpty() || parts.extension.IsEmpty())
        return {};
    // The path and its parts are captured by value because the function outlives this call. The
    // parts are joined without separators, so the folder has to bring its closing separator and
    // the extension its dot.
    return [path, parts](int number) {
        return number == 0 ? path : zyr::Format(L"%s%s%i%s", parts.folder, parts.stem, number, parts.extension);
    };
}

} // namespace

bool CZyrDrawBase_ConverterBase::CreateFolderPath(const CString& path)
{
    const CString folder = zyr::SplitPath(path).folder;
    // A bare file name needs no folder, so that counts as success.
    return folder.IsEmpty() || zyr::CreateFolders(folder);
}

CString CZyrDrawBase_ConverterBase::CombinePath(CString folder, CString name)
{
    folder.Trim();
    // Both arguments are copies, so trimming them leaves the caller's texts alone. A blank name
    // gives the folder itself.
    return name.Trim().IsEmpty() ? folder : zyr::JoinPath(folder, name);
}

// Keeps a path that is free or whose file can be opened, so an existing file may well be chosen.
// Otherwise the first free numbered name replaces it. On false the path is unchanged.
bool CZyrDrawBase_ConverterBase::MakeUniqueFileName(CString& path)
{
    if (!IsFileExist(path) || CanOpenFile(path))
        return true;
    const zyr::FreeNames names = NumberedNames(path);
    if (!names)
        return false;
    // Starts at 1 because number 0 is the path that was just found to be blocked.
    for (int number = 1; IsFileExist(path); ++number)
        path = names(number);
    return true;
}

zyr::FreeNames CZyrDrawBase_ConverterBase::GetTempFileNames(const CString& name)
{
    const CString path = zyr::AbsolutePath(CombinePath(GetTempFolder(), name));
    zyr::FreeNames names = NumberedNames(path);
    // The folders are created only if the path can be numbered at all. Empty names tell the caller
    // that either step failed.
    return names && CreateFolderPath(path) ? names : zyr::FreeNames();
}

// Every PM curve gets the same file name, and every cluster comes with index 0, so a later figure
// replaces the file of an earlier one. A format therefore has to take in the picture while its
// write step runs.
CString CZyrDrawBase_ConverterBase::GetReportImagePath(int index, bool isPMCurve)
{
    if (m_pictureFolder.Path().IsEmpty())
        m_pictureFolder = zyr::PrivateFolder(CombinePath(GetTempFolder(), L"ZyrReport-"));
    if (m_pictureFolder.Path().IsEmpty())
        return {};
    // The index is widened before one is added, so the largest int does not overflow. Index 0
    // gives IMAGE01.EMF and index 9 gives IMAGE10.EMF.
    const CString path = m_pictureFolder.Path() +
                         (isPMCurve ? CString(L"PMCURVE.EMF") : zyr::Format(L"IMAGE%.2d.EMF", std::int64_t{index} + 1));
    // A hook may answer true without writing, and an earlier figure must not pass for its picture.
    return !IsFileExist(path) || zyr::RemoveFile(path) ? path : CString();
}

CSize CZyrDrawBase_ConverterBase::GetReportImageSize(double width, double height, double magnification)
{
    // A size with a missing side has no usable proportions, so the full image size is taken.
    if (IsZero(width) || IsZero(height))
        return kFullImageSize;
    const double scale = ImageScaleSetting();
    width = std::max(magnification, 1.0) * width * scale;
    height = std::max(magnification, 1.0) * height * scale;
    // Only the width is limited, and the height shrinks with it: 20000 by 5000 becomes 16000 by
    // 4000. A magnification below 1 has already been raised to 1.
    if (width > kFullImageSize.cx)
        return {kFullImageSize.cx, zyr::Truncate(height * (kFullImageSize.cx / width))};
    return {zyr::Truncate(width), zyr::Truncate(height)};
}

CString CZyrDrawBase_ConverterBase::MissingPictureText(bool isPMCurve)
{
    const LPCWSTR key =
        isPMCurve ? L"IDS_ZYRDRAWBASE_PMCURVE_IMAGE_FILE_NOT_EXIST" : L"IDS_ZYRDRAWBASE_IMAGE_FILE_NOT_EXIST";
    return CZyrMSGFunction::GetValue(key).MakeUpper();
}

// Nothing is returned without an engine or a usable path. The callers rely on this and use
// m_engine afterwards without a check.
std::optional<ReportPicture> CZyrDrawBase_ConverterBase::PreparePicture(TextUnitKind kind, int index, double width,
                                                                        double height)
{
    const CString path = m_engine ? GetReportImagePath(index, kind == TextUnitKind::PMCurve) : CString();
    if (path.IsEmpty())
        return std::nullopt;
    return ReportPicture{kind, path, GetReportImageSize(width, height, m_rules.magnification)};
}

bool CZyrDrawBase_ConverterBase::RequestPictureFile(const ReportPicture& picture, int previewNo) const
{
    return m_engine->CreateEMFFileForConverter(picture.path, m_pPage->nPreviewKey, picture.size.cx, picture.size.cy,
                                               previewNo);
}

void CZyrDrawBase_ConverterBase::ConvertPMCurve(const ZYRDRAW_TEXT_UNIT& unit)
{
    if (Refers(unit.nPMCurve, m_pPage->pmCurves.GetSize()))
        WritePMCurve(zyr::PMCurveOf(*m_pPage, unit));
}

void CZyrDrawBase_ConverterBase::WritePMCurve(const ZYRDRAW_PMCURVE& figure)
{
    // The curve's right edge serves as its width. The index 0 has no effect, since curves have a
    // fixed file name.
    if (const auto picture = PreparePicture(TextUnitKind::PMCurve, 0, figure.dRight, figure.dHeight)) {
        DrawPMCurveImage(*picture, figure.curve);
        WriteFigure(*picture);
    }
}

void CZyrDrawBase_ConverterBase::ConvertCluster(const ZYRDRAW_TEXT_UNIT& unit)
{
    if (Refers(unit.nCluster, m_pPage->clusters.GetSize()))
        WriteCluster(zyr::ClusterOf(*m_pPage, unit));
}

void CZyrDrawBase_ConverterBase::WriteCluster(const ZYRDRAW_CLUSTER& cluster)
{
    if (const auto picture = PreparePicture(TextUnitKind::Cluster, 0, kClusterWidth, cluster.dHeight)) {
        DrawClusterImage(*picture, cluster);
        WriteFigure(*picture);
    }
}

void CZyrDrawBase_ConverterBase::ConvertPreview(const ZYRDRAW_TEXT_UNIT& unit)
{
    const auto picture = PreparePicture(unit.nKind, unit.nPreviewNo, unit.dPreviewWidth, unit.dPreviewHeight);
    // The figure is written only if the engine reports success, unlike the curves and clusters
    // drawn here, which are written in any case.
    if (picture && RequestPictureFile(*picture, unit.nPreviewNo))
        WriteFigure(*picture);
}

// The unit's text is itself the path of the metafile, so no file is created in the picture folder
// and the size is used without scaling.
void CZyrDrawBase_ConverterBase::ConvertMetaFile(const ZYRDRAW_TEXT_UNIT& unit)
{
    const CSize size(zyr::Truncate(unit.dPreviewWidth), zyr::Truncate(unit.dPreviewHeight));
    if (m_engine && !unit.strText.IsEmpty())
        WriteMetaFile({unit.nKind, unit.strText, size}, unit.nPreviewNo);
}

void CZyrDrawBase_ConverterBase::ConvertDetailPreview()
{
    if (!m_preview.isShown)
        return;
    const auto picture = PreparePicture(TextUnitKind::Preview, kDetailPreviewIndex, m_preview.width, m_preview.height);
    // PreparePicture gives nothing without an engine, so testing the picture first also guards
    // this call.
    if (picture && m_engine->CreateEMFFileForConverterDetail(picture->path, m_pPage->nPreviewKey, picture->size.cx,
                                                             picture->size.cy))
        WritePagePreview(*picture);
}
