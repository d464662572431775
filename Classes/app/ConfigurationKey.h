#pragma once

#include <string>

// The deployment's configuration key: the key the zconfig/ files of this build's bundle were
// enciphered with (the build setting CLIENT_TABLE_KEY).
const std::string& configurationKey();
