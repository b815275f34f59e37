// What .xlsx and .docx files share: a zip archive of typed parts that refer to each other, and picture markup.

#include "office/detail/package.h"

#include "framework/convert.h"

#include <algorithm>
#include <filesystem>

namespace zyr::office {
namespace {

std::string RelationshipId(std::size_t number)
{
    return "rId" + std::to_string(number);
}

} // namespace

std::string Package::AddPart(const std::string& owner, const std::string& name, const PartKind& kind, std::string xml)
{
    const std::string type = "application/vnd.openxmlformats-officedocument." + std::string(kind.contentType) + "+xml";
    m_contentTypes.Empty("Override", {{"PartName", "/" + name}, {"ContentType", type}});
    Store(name, std::move(xml));
    return Relate(owner, kind.relationship, name);
}

std::string Package::AddPicture(const std::string& owner, const Picture& picture)
{
    const std::string name = owner.substr(0, owner.find('/')) + "/media/image" + std::to_string(++m_pictureCount) +
                             "." + std::string(picture.Extension());
    m_contentTypes.Empty("Override", {{"PartName", "/" + name}, {"ContentType", picture.MediaType()}});
    m_entries.push_back({name, picture.file});
    return Relate(owner, "image", name);
}

FileImage Package::Finish()
{
    for (const auto& [owner, relationships] : m_relationships)
        StoreRelationships(owner, relationships);
    m_contentTypes.Empty("Default", {{"Extension", "rels"},
                                     {"ContentType", "application/vnd.openxmlformats-package.relationships+xml"}});
    m_contentTypes.Empty("Default", {{"Extension", "xml"}, {"ContentType", "application/xml"}});
    Store("[Content_Types].xml", m_contentTypes.Finish());

    // Programs that guess a file's type look at the first entries: the content types, then the relationships.
    std::ranges::reverse(m_entries);
    return MakeZipArchive(m_entries);
}

std::string Package::Relate(const std::string& owner, std::string_view type, const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(owner).parent_path();
    std::vector<Relationship>& relationships = m_relationships[owner];
    relationships.push_back({type, std::filesystem::path(name).lexically_relative(folder).generic_string()});
    return RelationshipId(relationships.size());
}

void Package::Store(std::string name, std::string xml)
{
    m_entries.push_back({std::move(name), m_documents.emplace_back(std::move(xml))});
}

void Package::StoreRelationships(const std::string& owner, const std::vector<Relationship>& relationships)
{
    XmlWriter xml("Relationships", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/relationships"}});
    std::size_t number = 0;
    for (const auto& [type, target] : relationships) {
        xml.Empty("Relationship", {{"Id", RelationshipId(++number)},
                                   {"Type", std::string(kRelationshipsNamespace) + "/" + std::string(type)},
                                   {"Target", target}});
    }
    const std::filesystem::path path(owner);
    Store((path.parent_path() / "_rels" / (path.filename().string() + ".rels")).generic_string(), xml.Finish());
}

int ToEmu(double points)
{
    return Round(points * 12700.0);
}

void WritePictureFill(XmlWriter& xml, const std::string& relationship)
{
    xml.Empty("a:blip", {{"r:embed", relationship}}).Open("a:stretch").Empty("a:fillRect").Close();
}

void WritePictureShape(XmlWriter& xml, double width, double height)
{
    xml.Open("a:xfrm").Empty("a:off", {{"x", 0}, {"y", 0}});
    xml.Empty("a:ext", {{"cx", ToEmu(width)}, {"cy", ToEmu(height)}}).Close();
    xml.Open("a:prstGeom", {{"prst", "rect"}}).Empty("a:avLst").Close();
}

} // namespace zyr::office
