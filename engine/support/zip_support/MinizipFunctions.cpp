// The minizip functions the client calls, forwarding to the library that minizipLibrary() opens at
// the first of them. Without the library no archive opens, and a call on one answers a parameter
// error.
#include "support/zip_support/MinizipLibrary.h"

#include "Foundation/SystemLibrary.h"

typedef MinizipFunctions Unz;

extern "C" {

unzFile unzOpen(const char* path) {
    return callOr(minizipLibrary(), &Unz::unzOpen, static_cast<unzFile>(nullptr), path);
}

int unzClose(unzFile file) { return callOr(minizipLibrary(), &Unz::unzClose, UNZ_PARAMERROR, file); }

int unzGetGlobalInfo(unzFile file, unz_global_info* pglobal_info) {
    return callOr(minizipLibrary(), &Unz::unzGetGlobalInfo, UNZ_PARAMERROR, file, pglobal_info);
}

int unzGoToNextFile(unzFile file) { return callOr(minizipLibrary(), &Unz::unzGoToNextFile, UNZ_PARAMERROR, file); }

int unzLocateFile(unzFile file, const char* szFileName, int iCaseSensitivity) {
    return callOr(minizipLibrary(), &Unz::unzLocateFile, UNZ_PARAMERROR, file, szFileName, iCaseSensitivity);
}

int unzGetCurrentFileInfo(unzFile file, unz_file_info* pfile_info, char* szFileName, uLong fileNameBufferSize,
                          void* extraField, uLong extraFieldBufferSize, char* szComment, uLong commentBufferSize) {
    return callOr(minizipLibrary(), &Unz::unzGetCurrentFileInfo, UNZ_PARAMERROR, file, pfile_info, szFileName,
                  fileNameBufferSize, extraField, extraFieldBufferSize, szComment, commentBufferSize);
}

int unzOpenCurrentFile(unzFile file) {
    return callOr(minizipLibrary(), &Unz::unzOpenCurrentFile, UNZ_PARAMERROR, file);
}

int unzReadCurrentFile(unzFile file, voidp buf, unsigned len) {
    return callOr(minizipLibrary(), &Unz::unzReadCurrentFile, UNZ_PARAMERROR, file, buf, len);
}

int unzCloseCurrentFile(unzFile file) {
    return callOr(minizipLibrary(), &Unz::unzCloseCurrentFile, UNZ_PARAMERROR, file);
}

}  // extern "C"
