// Reading and writing whole files, and showing them to the user.

#pragma once

#include "framework/cstring.h"
#include "framework/draft_file.h"
#include "office/detail/container.h"

#include <functional>

namespace zyr::office {

/// No bytes for a path that is not a readable, regular file.
std::string LoadFile(const CString& path);

/// The file appears whole or not at all: on false, an earlier file of that name is as it was (unless only the folder's
/// sync failed, see zyr::DraftFile::Commit).
bool StoreFile(const CString& path, const FileImage& image);
/// The same through a draft, which is committed.
bool StoreFile(DraftFile& file, const FileImage& image);

/// Takes the next bytes of a file.
using ByteSink = std::function<void(std::string_view)>;
/// The same for a file that is made piece by piece, and never held in memory as a whole.
bool StreamFile(const CString& path, const std::function<void(const ByteSink&)>& write);
bool StreamFile(DraftFile& file, const std::function<void(const ByteSink&)>& write);

/// Stores the file in the folder, under `name` or the first unused variant of it at the moment that it is complete,
/// and opens it: files stored at once, by this process or by others, each get their own name and each is opened for
/// its own caller. `store` commits the draft that it is given. False when the file was not stored.
bool StoreAndOpen(const CString& folder, const CString& name, const std::function<bool(DraftFile&)>& store);

/// Appends the extension, which has its dot, unless the path ends with it.
CString WithExtension(const CString& path, const CString& extension);

} // namespace zyr::office
