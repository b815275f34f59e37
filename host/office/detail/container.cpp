// Zip archives and compound files, made in memory by libgsf.

#include "office/detail/container.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile-zip.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <mutex>

namespace zyr::office {
namespace {

struct Unreference {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using Owned = std::unique_ptr<T, Unreference>;

bool WriteEntry(GsfOutfile* container, const ContainerEntry& entry)
{
    const Owned<GsfOutput> stream(gsf_outfile_new_child(container, entry.name.c_str(), FALSE));
    if (!stream)
        return false;
    const auto* data = reinterpret_cast<const guint8*>(entry.content.data());
    const bool written = gsf_output_write(stream.get(), entry.content.size(), data);
    return gsf_output_close(stream.get()) && written;
}

/// libgsf registers each of its types with GLib at the first call of the type's getter, unguarded: threads that make
/// their first containers at the same moment register a type twice, and the getter may keep the invalid type of the
/// failed registration, so that no container of that kind can be made again in the process. gsf_init registers them
/// all, the outputs that we make with their parents GsfOutput and GsfOutfile among them, but is unguarded too; so it
/// runs once, alone, before the first container.
void ReadyLibgsf()
{
    static std::once_flag once;
    std::call_once(once, gsf_init);
}

FileImage MakeContainer(GsfOutfile* (*create)(GsfOutput*), std::span<const ContainerEntry> entries)
{
    ReadyLibgsf();
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> container(create(memory.get()));
    if (!container)
        return std::nullopt;

    bool written = true;
    for (const ContainerEntry& entry : entries)
        written = written && WriteEntry(container.get(), entry);
    if (!gsf_output_close(GSF_OUTPUT(container.get())) || !written)
        return std::nullopt;

    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(gsf_output_size(memory.get())));
}

} // namespace

FileImage MakeZipArchive(std::span<const ContainerEntry> entries)
{
    return MakeContainer([](GsfOutput* sink) { return gsf_outfile_zip_new(sink, nullptr); }, entries);
}

FileImage MakeCompoundFile(std::span<const ContainerEntry> entries)
{
    return MakeContainer(gsf_outfile_msole_new, entries);
}

} // namespace zyr::office
