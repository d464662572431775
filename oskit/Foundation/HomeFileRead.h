#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Reads a small file of the sandbox home (the settings, a keychain key or item) whole, but only
// when it has at most maxBytes: such files are small, and one past its bound is damaged (a runaway
// writer, a broken disk) and would take the process's memory to read. It is left unread and a log
// line names it, its size and what the caller does instead (`instead`); the caller starts as
// without the file, and what it keeps elsewhere stays. A link is not followed. Nothing for a file
// that is missing or cannot be read.
std::optional<std::string> readHomeFile(const std::string& path, uint64_t maxBytes, const char* instead);
