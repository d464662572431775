#ifndef CLASSES_RESOURCE_UPDATER_UNZIPARCHIVE_H
#define CLASSES_RESOURCE_UPDATER_UNZIPARCHIVE_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How the unpacking of an archive ended.
enum class UnpackResult {
    kUnpacked,     // every entry is written
    kDamaged,      // the archive cannot be read, its data does not check out, or an entry would lead
                   // out of the target directory
    kTooLarge,     // it would unpack to far more than its size can hold
    kNoSpace,      // its contents do not fit in the free space, or a write ran out of it
    kCannotWrite,  // an entry or its directory cannot be made (something is in the way)
};

// What an archive of that many bytes may unpack to at most: deflate packs resources (pictures,
// sounds, enciphered tables) a few times at best, so this is far above any real archive and far
// below what an archive made to fill the device unpacks to.
uint64_t unpackAllowance(uint64_t archiveBytes);

// The name of the archive's current entry (a minizip unzFile), whatever its length, up to its
// first zero byte; false when the entry's information cannot be read.
bool currentEntryName(void* archive, std::string& name);

// A file an archive holds: its name (the path below the directory it unpacks to) and its size.
struct ArchiveFile {
    std::string name;
    uint64_t size;
};

// The files the archive lists (directories left out); false when its listing cannot be read.
bool listArchiveFiles(const std::string& archivePath, std::vector<ArchiveFile>& files);

// Unpacks every entry of the zip archive below targetDirectory and stops at the first failure
// (entries written whole so far stay; one cut short is removed). Before anything is written the
// sizes the archive declares for its entries are added up: more than the allowance of
// declaredSize (its size in the manifest; the file's own size when that is 0) is refused as
// too large, more than the free space as no space. An entry whose name is absolute or has a ".."
// piece is refused as damaged. progress hears the percent after each entry.
UnpackResult unzipArchive(const std::string& archivePath, const std::string& targetDirectory, uint64_t declaredSize,
                          const std::function<void(int)>& progress);

#endif
