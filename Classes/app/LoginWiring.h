#pragma once

#include <string>

// Points the login road at the app shell: the package configuration's endpoints, the bundle's
// values, the platform back-end, the reachability and its alert, the local settings behind the
// configuration; puts the login receivers into the dispatcher's table.
void installLoginWiring();

class SDKProtocol;

// The platform back-end's call surface; null until a back-end is installed.
SDKProtocol* installedSdkProtocol();

// The bundle's version and identifier from its Info.plist; empty when missing.
std::string bundleInfoValue(const char* key);
