#ifndef CLASSES_RESOURCE_UPDATER_UNZIPARCHIVE_H
#define CLASSES_RESOURCE_UPDATER_UNZIPARCHIVE_H

#include <functional>
#include <string>

// The name of the archive's current entry (a minizip unzFile), whatever its length, up to its
// first zero byte; false when the entry's information cannot be read.
bool currentEntryName(void* archive, std::string& name);

// Unpacks every entry of the zip archive below targetDirectory; 1 when all were written, 0 at
// the first failure (entries written so far stay). An entry whose name is absolute or has a
// ".." piece is refused as a failure. progress hears the percent after each entry.
int unzipArchive(const std::string& archivePath, const std::string& targetDirectory,
                 const std::function<void(int)>& progress);

#endif
