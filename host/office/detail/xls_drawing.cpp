// The pictures of a binary workbook, as the drawing records that its MSODRAWINGGROUP and MSODRAWING records carry.

#include "office/detail/xls_drawing.h"

#include "framework/convert.h"
#include "office/detail/package.h"

#include <glib.h>
#include <zlib.h>

#include <algorithm>

namespace zyr::office {
namespace {

// Turns the figures of a workbook's sheets into nested binary records, each a header followed by
// its content. DrawingBuilder takes the sheets in order, adds the data of each picture to one
// store and makes a shape that names the picture by its number there. The first shape of a sheet
// is preceded by the opening headers of its drawing, whose lengths already include the shapes that
// follow. Group has to come after the last sheet, because it writes the totals and the store
// gathered on the way.
enum RecordType {
    DrawingGroupContainer = 0xF000,
    PictureStoreContainer = 0xF001,
    DrawingContainer = 0xF002,
    ShapeGroupContainer = 0xF003,
    ShapeContainer = 0xF004,
    DrawingGroup = 0xF006,
    PictureStoreEntry = 0xF007,
    Drawing = 0xF008,
    ShapeGroup = 0xF009,
    Shape = 0xF00A,
    ShapeProperties = 0xF00B,
    ClientAnchor = 0xF010,
    ClientData = 0xF011,
    FirstPictureType = 0xF018,
};

constexpr int kContainerVersion = 0xF;
constexpr std::size_t kShapesPerCluster = 1024;

// The type is added to FirstPictureType to give the record type, and the signature becomes the
// instance in the header: 6 and 0x6E0 give type 0xF01E and a first field of 0x6E00.
struct PictureCodes {
    int type;
    int signature;
};

/// By PictureKind.
constexpr PictureCodes kPictureCodes[] = {{2, 0x3D4}, {6, 0x6E0}, {5, 0x46A}, {7, 0x7A8}};

Bytes Header(int type, int version, std::size_t instance, std::size_t length)
{
    // The version fills the low four bits and must stay below 16; instance 2 with version 3 gives
    // 0x23.
    return Bytes().U16(instance << 4 | version).U16(type).U32(length);
}

Bytes Record(int type, int version, std::size_t instance, std::string_view content)
{
    Bytes record = Header(type, version, instance, content.size());
    record.Raw(content);
    return record;
}

Bytes Container(int type, std::string_view content, std::size_t instance = 0)
{
    return Record(type, kContainerVersion, instance, content);
}

/// Programs take pictures with the same identifier for the same picture.
std::string Identifier(std::string_view data)
{
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_MD5),
                                                                          g_checksum_free);
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(data.data()), static_cast<gssize>(data.size()));
    std::string digest(16, '\0');
    // Passes in the room in the buffer and receives the bytes written; an MD5 digest takes exactly
    // 16.
    gsize length = digest.size();
    g_checksum_get_digest(checksum.get(), reinterpret_cast<guint8*>(digest.data()), &length);
    return digest;
}

std::string Deflate(std::string_view data)
{
    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    const auto* source = reinterpret_cast<const Bytef*>(data.data());
    // compressBound allows for the worst case, so a failure here means that memory ran out. The
    // call lowers size to the bytes used.
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, source, data.size()) != Z_OK)
        throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

/// The format lets a metafile go uncompressed, but not every program shows it then.
Bytes MetafileData(const Picture& picture)
{
    constexpr int kDeflated = 0;
    constexpr int kNoFilter = 0xFE;
    const std::string packed = Deflate(picture.Payload());
    Bytes data;
    // The eight zero bytes are the left and top of the bounds; right and bottom follow in pixels,
    // 96 for 72 points.
    data.U32(picture.Payload().size()).Zeros(8);
    data.U32(Round(picture.width / kPointsPerPixel)).U32(Round(picture.height / kPointsPerPixel));
    data.U32(ToEmu(picture.width)).U32(ToEmu(picture.height));
    return data.U32(packed.size()).U8(kDeflated).U8(kNoFilter).Raw(packed);
}

Bytes StoreEntry(const Picture& picture)
{
    constexpr int kTag = 0xFF;
    const auto [type, signature] = kPictureCodes[static_cast<int>(picture.kind)];
    const std::string identifier = Identifier(picture.Payload());

    Bytes content;
    content.Raw(identifier);
    if (picture.kind == PictureKind::Metafile)
        content.Raw(MetafileData(picture));
    else
        content.U8(kTag).Raw(picture.Payload());
    const Bytes data = Record(FirstPictureType + type, 0, signature, content);

    Bytes entry;
    // The size covers the whole inner record, header included. The 1 counts the uses of the entry:
    // AddSheet stores one for each figure, even when pictures repeat.
    entry.U8(type).U8(type).Raw(identifier).U16(kTag).U32(data.Size()).U32(1).Zeros(8).Raw(data);
    return Record(PictureStoreEntry, 2, type, entry);
}

Bytes Anchor(const Worksheet& sheet, const Worksheet::Figure& figure)
{
    constexpr int kColumnParts = 1024;
    constexpr int kRowParts = 256;
    const GridPosition right = sheet.RightOf(figure);
    const GridPosition bottom = sheet.BottomOf(figure);
    Bytes anchor;
    anchor.U16(0).U16(figure.column).U16(0).U16(figure.row).U16(0);
    // A fraction of 1.0 would give 1024, one past the last part, so it is held at 1023; rows
    // likewise stop at 255.
    anchor.U16(right.index).U16(std::min(Round(right.fraction * kColumnParts), kColumnParts - 1));
    anchor.U16(bottom.index).U16(std::min(Round(bottom.fraction * kRowParts), kRowParts - 1));
    return Record(ClientAnchor, 0, 0, anchor);
}

Bytes PictureShape(std::size_t shapeId, std::size_t pictureNumber, const Bytes& anchor)
{
    constexpr int kPictureFrame = 75;
    constexpr int kHasAnchorAndType = 0x0A00;
    constexpr int kPictureProperty = 0x4104;
    constexpr int kLineProperty = 0x01FF;
    constexpr int kNoLine = 0x0008'0000;

    Bytes shape = Record(Shape, 2, kPictureFrame, Bytes().U32(shapeId).U32(kHasAnchorAndType));
    // The instance, 2, is the number of properties that follow and must change with them.
    shape.Raw(Record(ShapeProperties, 3, 2,
                     Bytes().U16(kPictureProperty).U32(pictureNumber).U16(kLineProperty).U32(kNoLine)));
    return Container(ShapeContainer, shape.Raw(anchor).Raw(Record(ClientData, 0, 0, {})));
}

/// What precedes the pictures of a sheet: the headers of the containers they lie in, and the shape that groups them.
Bytes DrawingStart(std::size_t drawingId, std::size_t firstShapeId, const std::vector<Bytes>& shapes)
{
    constexpr int kTopmostGroup = 0x0005;
    Bytes groupShape = Record(ShapeGroup, 1, 0, Bytes().Zeros(16));
    groupShape =
        Container(ShapeContainer, groupShape.Raw(Record(Shape, 2, 0, Bytes().U32(firstShapeId).U32(kTopmostGroup))));
    // Needs at least one shape, and all of one size, which holds because PictureShape writes the
    // same fields for every figure. The container lengths count these shapes although the result
    // does not contain them.
    const std::size_t shapesSize = shapes.size() * shapes.front().Size();

    Bytes start = Record(Drawing, 0, drawingId, Bytes().U32(shapes.size() + 1).U32(firstShapeId + shapes.size()));
    start.Raw(Header(ShapeGroupContainer, kContainerVersion, 0, groupShape.Size() + shapesSize)).Raw(groupShape);
    return Header(DrawingContainer, kContainerVersion, 0, start.Size() + shapesSize).Raw(start);
}

/// Hands out the numbers of drawings, shapes and pictures, which run through the whole workbook.
class DrawingBuilder {
public:
    std::vector<Bytes> AddSheet(const Worksheet& sheet)
    {
        std::vector<Bytes> shapes;
        if (sheet.Figures().empty())
            return shapes;

        // Each sheet starts a new cluster, and the first 1024 numbers stay unused. With three
        // pictures, the first sheet uses 1024 for the group and 1025 to 1027 for the pictures; the
        // next sheet starts at 2048.
        const std::size_t firstShapeId = (m_clusterCount + 1) * kShapesPerCluster;
        for (const Worksheet::Figure& figure : sheet.Figures()) {
            m_store.Raw(StoreEntry(*figure.picture));
            shapes.push_back(PictureShape(firstShapeId + shapes.size() + 1, ++m_pictureCount, Anchor(sheet, figure)));
        }
        // Runs once all shapes exist, since their total size goes into the headers, and before
        // AddClusters, which writes the drawing number raised here.
        shapes.front() = DrawingStart(++m_drawingCount, firstShapeId, shapes).Raw(shapes.front());
        AddClusters(shapes.size() + 1);
        m_nextShapeId = firstShapeId + shapes.size() + 1;
        return shapes;
    }

    Bytes Group() const
    {
        if (m_pictureCount == 0)
            return {};
        Bytes counts;
        // The cluster count includes the unused first one, and the shape count is the pictures
        // plus one group for each drawing.
        counts.U32(m_nextShapeId).U32(m_clusterCount + 1).U32(m_pictureCount + m_drawingCount).U32(m_drawingCount);
        Bytes content = Record(DrawingGroup, 0, 0, counts.Raw(m_clusters));
        return Container(DrawingGroupContainer, content.Raw(Container(PictureStoreContainer, m_store, m_pictureCount)));
    }

private:
    void AddClusters(std::size_t shapeCount)
    {
        for (std::size_t first = 0; first < shapeCount; first += kShapesPerCluster) {
            // For 1500 shapes this writes clusters of 1024 and 476.
            m_clusters.U32(m_drawingCount).U32(std::min(shapeCount - first, kShapesPerCluster));
            ++m_clusterCount;
        }
    }

    Bytes m_store;
    Bytes m_clusters;
    std::size_t m_clusterCount = 0;
    std::size_t m_drawingCount = 0;
    std::size_t m_pictureCount = 0;
    std::size_t m_nextShapeId = 0;
};

} // namespace

XlsDrawings MakeXlsDrawings(const Workbook& book)
{
    DrawingBuilder builder;
    XlsDrawings drawings;
    // A sheet without figures adds an empty entry, so positions here match those in the workbook.
    for (const auto& sheet : book.Sheets())
        drawings.sheets.push_back(builder.AddSheet(*sheet));
    drawings.group = builder.Group();
    return drawings;
}

} // namespace zyr::office
