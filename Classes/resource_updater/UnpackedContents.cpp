#include "UnpackedContents.h"

#include "UnzipArchive.h"
#include "utilities/FilePath.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

// The archives oldest on disk first; one that cannot be read about is left out.
std::vector<std::string> inDownloadOrder(const std::vector<std::string>& archives) {
    std::vector<std::pair<long long, std::string>> dated;
    for (const std::string& archive : archives) {
        struct stat info {};
        if (stat(archive.c_str(), &info) == 0)
            dated.emplace_back(static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec,
                               archive);
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ordered;
    for (auto& [time, archive] : dated) ordered.push_back(std::move(archive));
    return ordered;
}

std::string damageOfFile(const std::string& path, uint64_t size) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "missing";
    if (!S_ISREG(info.st_mode)) return "not a plain file";
    if (static_cast<uint64_t>(info.st_size) != size)
        return std::to_string(static_cast<long long>(info.st_size)) + " bytes instead of " +
               std::to_string(static_cast<unsigned long long>(size));
    return std::string();
}

}  // namespace

UnpackedContents::UnpackedContents(const std::string& storageDirectory, const std::vector<std::string>& archives,
                                   const std::vector<std::string>& listedFiles) {
    const std::set<std::string> listed(listedFiles.begin(), listedFiles.end());
    std::vector<ArchiveFile> files;
    for (const std::string& archive : inDownloadOrder(archives)) {
        if (!listArchiveFiles(archive, files)) continue;
        for (const ArchiveFile& file : files) {
            const std::string path = joinPath(storageDirectory.c_str(), file.name.c_str(), nullptr);
            if (listed.count(path) == 0) m_owners[path] = Owner{archive, file.size};
        }
    }
}

std::string UnpackedContents::damagedFile(const std::string& archivePath, std::string& damage) const {
    for (const auto& [path, owner] : m_owners) {
        if (owner.archive != archivePath) continue;
        damage = damageOfFile(path, owner.size);
        if (!damage.empty()) return path;
    }
    return std::string();
}
