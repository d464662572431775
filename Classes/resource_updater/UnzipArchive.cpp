#include "UnzipArchive.h"

#include "Foundation/NSFileManager.h"
#include "platform/CCLog.h"
#include "utilities/FilePath.h"

#include <unzip.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

const int kCopyBufferSize = 8192;
const uint64_t kUnpackRatio = 32;
const uint64_t kUnpackMargin = 1024 * 1024;

bool hasParentPiece(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    return !hasParentPiece(name);
}

UnpackResult writeFailure(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? UnpackResult::kNoSpace : UnpackResult::kCannotWrite;
}

uint64_t fileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

// The entry's bytes into the open file; the archive's checksum has to agree with them.
UnpackResult copyBytes(unzFile archive, FILE* out) {
    char buffer[kCopyBufferSize];
    for (;;) {
        const int read = unzReadCurrentFile(archive, buffer, sizeof(buffer));
        if (read < 0) return UnpackResult::kDamaged;
        if (read == 0) return UnpackResult::kUnpacked;
        if (std::fwrite(buffer, 1, static_cast<size_t>(read), out) != static_cast<size_t>(read))
            return writeFailure(errno);
    }
}

UnpackResult copyEntry(unzFile archive, const std::string& target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return UnpackResult::kDamaged;
    FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        const int error = errno;
        unzCloseCurrentFile(archive);
        return writeFailure(error);
    }
    UnpackResult result = copyBytes(archive, out);
    if (std::fclose(out) != 0 && result == UnpackResult::kUnpacked) result = writeFailure(errno);
    // Only a whole entry is checked against its checksum; closing one cut short reports nothing.
    if (unzCloseCurrentFile(archive) == UNZ_CRCERROR && result == UnpackResult::kUnpacked)
        result = UnpackResult::kDamaged;
    if (result != UnpackResult::kUnpacked) std::remove(target.c_str());
    return result;
}

UnpackResult unpackEntry(unzFile archive, const std::string& targetDirectory) {
    std::string entry;
    if (!currentEntryName(archive, entry)) return UnpackResult::kDamaged;
    const std::string target = joinPath(targetDirectory.c_str(), entry.c_str(), nullptr);
    if (!isSafeEntryName(entry) || !isInsideWritablePath(target.c_str())) {
        engine::CCLogWarning("archive entry %s refused: outside the target directory", entry.c_str());
        return UnpackResult::kDamaged;
    }
    // Most archives list files only: their directories are made as the files need them.
    const std::string directory = entry.back() == '/' ? target : target.substr(0, target.rfind('/') + 1);
    if (!createDirectories(directory.c_str())) {
        const int error = errno;
        engine::CCLogWarning("archive entry %s refused: its directory cannot be made", entry.c_str());
        return writeFailure(error);
    }
    return entry.back() == '/' ? UnpackResult::kUnpacked : copyEntry(archive, target);
}

// The sum of the sizes the archive declares for its entries; false when its listing cannot be read.
bool declaredContentSize(const std::string& archivePath, uint64_t& total) {
    std::vector<ArchiveFile> files;
    if (!listArchiveFiles(archivePath, files)) return false;
    total = 0;
    for (const ArchiveFile& file : files) total += file.size;
    return true;
}

// Whether the archive's contents may be unpacked at all: not beyond its allowance, not beyond the
// free space.
UnpackResult checkContentSize(const std::string& archivePath, const std::string& targetDirectory,
                              uint64_t declaredSize) {
    uint64_t content = 0;
    if (!declaredContentSize(archivePath, content)) return UnpackResult::kDamaged;
    const uint64_t archiveBytes = declaredSize > 0 ? declaredSize : fileSize(archivePath);
    const auto megabytes = [](uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); };
    if (content > unpackAllowance(archiveBytes)) {
        engine::CCLogError(
            "archive %s refused as too large: it declares %.1f MB of contents, more than the %.1f MB an "
            "archive of %llu bytes may hold",
            archivePath.c_str(), megabytes(content), megabytes(unpackAllowance(archiveBytes)),
            static_cast<unsigned long long>(archiveBytes));
        return UnpackResult::kTooLarge;
    }
    const uint64_t freeBytes = NSFileManager::defaultManager().fileSystemFreeSizeAtPath(targetDirectory);
    if (content > freeBytes) {
        engine::CCLogError("archive %s not unpacked: its %.1f MB of contents do not fit in the %.1f MB free",
                           archivePath.c_str(), megabytes(content), megabytes(freeBytes));
        return UnpackResult::kNoSpace;
    }
    return UnpackResult::kUnpacked;
}

}  // namespace

uint64_t unpackAllowance(uint64_t archiveBytes) {
    const uint64_t most = (UINT64_MAX - kUnpackMargin) / kUnpackRatio;
    return archiveBytes > most ? UINT64_MAX : archiveBytes * kUnpackRatio + kUnpackMargin;
}

bool currentEntryName(void* archive, std::string& name) {
    unz_file_info info;
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // The archive gives the name's length; the name itself carries no terminator.
    std::vector<char> buffer(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo(archive, &info, buffer.data(), info.size_filename, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name = buffer.data();
    return true;
}

bool listArchiveFiles(const std::string& archivePath, std::vector<ArchiveFile>& files) {
    files.clear();
    unzFile archive = unzOpen(archivePath.c_str());
    if (archive == nullptr) return false;
    unz_global_info global;
    bool listed = unzGetGlobalInfo(archive, &global) == UNZ_OK;
    for (unsigned long i = 0; listed && i < global.number_entry; ++i) {
        unz_file_info info;
        std::string name;
        listed = unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
                 currentEntryName(archive, name) &&
                 (i + 1 == global.number_entry || unzGoToNextFile(archive) == UNZ_OK);
        if (listed && !name.empty() && name.back() != '/') files.push_back(ArchiveFile{name, info.uncompressed_size});
    }
    unzClose(archive);
    return listed;
}

UnpackResult unzipArchive(const std::string& archivePath, const std::string& targetDirectory, uint64_t declaredSize,
                          const std::function<void(int)>& progress) {
    const UnpackResult allowed = checkContentSize(archivePath, targetDirectory, declaredSize);
    if (allowed != UnpackResult::kUnpacked) return allowed;
    unzFile archive = unzOpen(archivePath.c_str());
    unz_global_info global;
    if (archive == nullptr || unzGetGlobalInfo(archive, &global) != UNZ_OK) {
        if (archive != nullptr) unzClose(archive);
        return UnpackResult::kDamaged;
    }
    const unsigned long count = global.number_entry;
    for (unsigned long i = 0; i < count; ++i) {
        UnpackResult result = unpackEntry(archive, targetDirectory);
        if (result == UnpackResult::kUnpacked && i + 1 < count && unzGoToNextFile(archive) != UNZ_OK)
            result = UnpackResult::kDamaged;
        if (result != UnpackResult::kUnpacked) {
            unzClose(archive);
            return result;
        }
        if (progress) progress(static_cast<int>(static_cast<float>(i + 1) / static_cast<float>(count) * 100.0f));
    }
    unzClose(archive);
    return UnpackResult::kUnpacked;
}
