#pragma once

#include <unzip.h>

#include "Foundation/SystemLibrary.h"

// minizip, opened at the first archive the client reads rather than when it starts: the first
// frames read no archive. The unz* functions the engine and the resource updater call are defined
// beside this (MinizipFunctions.cpp) and forward to the table.
// clang-format off
#define MINIZIP_FUNCTION_NAMES(F) \
    F(unzOpen) \
    F(unzClose) \
    F(unzGetGlobalInfo) \
    F(unzGoToNextFile) \
    F(unzLocateFile) \
    F(unzGetCurrentFileInfo) \
    F(unzOpenCurrentFile) \
    F(unzReadCurrentFile) \
    F(unzCloseCurrentFile)
// clang-format on

struct MinizipFunctions {
    MINIZIP_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const MinizipFunctions* minizipLibrary();
