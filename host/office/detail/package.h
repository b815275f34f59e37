// What .xlsx and .docx files share: a zip archive of typed parts that refer to each other, and picture markup.

#pragma once

#include "office/detail/container.h"
#include "office/detail/picture.h"
#include "office/detail/xml.h"

#include <deque>
#include <map>

namespace zyr::office {

inline constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view kDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";

struct PartKind {
    std::string_view relationship; ///< the last word of the relationship type
    std::string_view contentType;  ///< what stands between "...-officedocument." and "+xml"
};

class Package {
public:
    /// Adds the part `name` and gives the identifier by which the part `owner` refers to it. The main part has no
    /// owner; any other lies in its owner's folder, below it, or in a folder beside it.
    std::string AddPart(const std::string& owner, const std::string& name, const PartKind& kind, std::string xml);
    /// The same for a picture, which must outlive the package.
    std::string AddPicture(const std::string& owner, const Picture& picture);

    FileImage Finish();

private:
    struct Relationship {
        std::string_view type;
        std::string target;
    };

    std::string Relate(const std::string& owner, std::string_view type, const std::string& name);
    void Store(std::string name, std::string xml);
    void StoreRelationships(const std::string& owner, const std::vector<Relationship>& relationships);

    XmlWriter m_contentTypes{"Types", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"}}};
    std::map<std::string, std::vector<Relationship>> m_relationships;
    std::deque<std::string> m_documents;
    std::vector<ContainerEntry> m_entries;
    int m_pictureCount = 0;
};

/// Points in the unit of drawing markup.
int ToEmu(double points);

/// The content of a picture's "blipFill" element.
void WritePictureFill(XmlWriter& xml, const std::string& relationship);
/// The content of a picture's "spPr" element; the size is in points.
void WritePictureShape(XmlWriter& xml, double width, double height);

} // namespace zyr::office
