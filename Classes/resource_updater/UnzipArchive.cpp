#include "UnzipArchive.h"

#include "platform/CCLog.h"
#include "utilities/FilePath.h"

#include <unzip.h>

#include <cstdio>
#include <vector>

namespace {

const int kCopyBufferSize = 8192;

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

bool copyEntry(unzFile archive, const std::string& target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        unzCloseCurrentFile(archive);
        return false;
    }
    char buffer[kCopyBufferSize];
    bool ok = true;
    for (;;) {
        const int read = unzReadCurrentFile(archive, buffer, sizeof(buffer));
        if (read < 0) {
            ok = false;
            break;
        }
        if (read == 0) break;
        if (std::fwrite(buffer, 1, static_cast<size_t>(read), out) != static_cast<size_t>(read)) {
            ok = false;
            break;
        }
    }
    std::fclose(out);
    unzCloseCurrentFile(archive);
    return ok;
}

bool unpackEntry(unzFile archive, const std::string& targetDirectory) {
    std::string entry;
    if (!currentEntryName(archive, entry)) return false;
    const std::string target = joinPath(targetDirectory.c_str(), entry.c_str(), nullptr);
    if (!isSafeEntryName(entry) || !isInsideWritablePath(target.c_str())) {
        engine::CCLogWarning("archive entry %s refused: outside the target directory", entry.c_str());
        return false;
    }
    // Most archives list files only: their directories are made as the files need them.
    if (entry.back() == '/') return createDirectories(target.c_str());
    const std::string directory = target.substr(0, target.rfind('/') + 1);
    if (!createDirectories(directory.c_str())) {
        engine::CCLogWarning("archive entry %s refused: its directory cannot be made", entry.c_str());
        return false;
    }
    return copyEntry(archive, target);
}

}  // namespace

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

int unzipArchive(const std::string& archivePath, const std::string& targetDirectory,
                 const std::function<void(int)>& progress) {
    unzFile archive = unzOpen(archivePath.c_str());
    if (archive == nullptr) return 0;
    unz_global_info global;
    if (unzGetGlobalInfo(archive, &global) != UNZ_OK) {
        unzClose(archive);
        return 0;
    }
    const unsigned long count = global.number_entry;
    for (unsigned long i = 0; i < count; ++i) {
        if (!unpackEntry(archive, targetDirectory) || (i + 1 < count && unzGoToNextFile(archive) != UNZ_OK)) {
            unzClose(archive);
            return 0;
        }
        if (progress) progress(static_cast<int>(static_cast<float>(i + 1) / static_cast<float>(count) * 100.0f));
    }
    unzClose(archive);
    return 1;
}
