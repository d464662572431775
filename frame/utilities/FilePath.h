#ifndef FRAME_UTILITIES_FILEPATH_H
#define FRAME_UTILITIES_FILEPATH_H

#include <string>

// Path helpers. Slash and backslash both count as separators.

// Creates every missing directory of the path below the writable directory: a path that does not
// begin with it, absolute or not, is made under it all the same. Refuses (false) a path with a ".."
// piece.
bool createDirectories(const char* path);
// True when the path starts with the writable directory and has no ".." piece:
// it cannot lead out of that directory. A relative path is refused, as whoever
// opens it would resolve it from the working directory.
bool isInsideWritablePath(const char* path);
bool isFileAccessible(const char* path, int mode);
// The file of that name in the folder (made when missing) of the writable directory; "" for a
// name that is empty or could step out of the folder ("." or "..", or one with a separator).
std::string writableFolderFile(const char* folder, const std::string& fileName);

std::string trimPathSeparators(const char* text);
// Pieces are const char* ended by a null pointer.
std::string joinPath(const char* first, ...);
std::string joinPathKeepEmpty(const char* first, ...);
std::string replacePathSeparators(const char* path, const char* separator);
std::string joinWithSeparator(char separator, const char* first, ...);

#endif
