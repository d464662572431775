#include "devserver/ResourcePackage.h"

#include <tinyxml2.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace devserver {

namespace {

namespace fs = std::filesystem;

bool addFile(zipFile archive, const fs::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    zip_fileinfo info = {};
    if (zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK)
        return false;
    const bool written = zipWriteInFileInZip(archive, bytes.data(), unsigned(bytes.size())) == ZIP_OK;
    return zipCloseFileInZip(archive) == ZIP_OK && written;
}

bool pack(const fs::path& folder, const std::string& path, std::string& error) {
    std::error_code failure;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure))
        if (it->is_regular_file()) files.push_back(it->path());
    if (failure || files.empty()) {
        error = "no files to pack in " + folder.string();
        return false;
    }
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive) {
        error = "cannot write " + path;
        return false;
    }
    bool packed = true;
    for (const fs::path& file : files) packed = packed && addFile(archive, file, file.lexically_relative(folder));
    if (zipClose(archive, nullptr) != ZIP_OK || !packed) {
        error = "cannot pack " + folder.string();
        return false;
    }
    return true;
}

std::string manifestText(const std::string& version, const std::string& bundleVersion, const std::string& baseUrl,
                         const std::string& archiveName, size_t size) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("resources");
    root->SetAttribute("version", version.c_str());
    root->SetAttribute("bundleversion", bundleVersion.c_str());
    root->SetAttribute("baseurl", baseUrl.c_str());
    document.InsertEndChild(root);
    tinyxml2::XMLElement* group = document.NewElement("group");
    group->SetAttribute("name", "update");
    group->SetAttribute("relativepath", "");
    group->SetAttribute("remotepath", "");
    root->InsertEndChild(group);
    tinyxml2::XMLElement* file = document.NewElement("file");
    file->SetAttribute("name", archiveName.c_str());
    file->SetAttribute("extend", "");
    file->SetAttribute("version", version.c_str());
    file->SetAttribute("type", "archive");
    file->SetAttribute("size", std::to_string(size).c_str());
    group->InsertEndChild(file);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

}  // namespace

bool ResourcePackage::build(const std::string& folder, const std::string& version, const std::string& bundleVersion,
                            const std::string& baseUrl, std::string& error) {
    archiveName = "update-" + version + ".zip";
    char scratch[] = "/tmp/devserver-package-XXXXXX";
    const int fd = mkstemp(scratch);
    if (fd < 0) {
        error = "cannot make a scratch file";
        return false;
    }
    close(fd);
    const bool packed = pack(folder, scratch, error);
    std::ifstream in(scratch, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    std::remove(scratch);
    if (!packed) return false;
    archive = content.str();
    manifest = manifestText(version, bundleVersion, baseUrl, archiveName, archive.size());
    return true;
}

}  // namespace devserver
