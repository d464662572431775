#pragma once

#include <string>

namespace devserver {

// The resource update the world offers: the files of one folder packed into a zip archive, and
// the manifest that names it.
struct ResourcePackage {
    std::string archiveName;
    std::string archive;
    std::string manifest;

    // Packs every plain file of `folder` (names relative to it) into the archive and writes the
    // manifest for `version` and `bundleVersion` with downloads below `baseUrl`.
    bool build(const std::string& folder, const std::string& version, const std::string& bundleVersion,
               const std::string& baseUrl, std::string& error);
};

}  // namespace devserver
