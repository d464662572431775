#pragma once

#include <string>

// Points the login road at the app shell: the package configuration's endpoints, the bundle's
// values, the platform back-end, the reachability and its alert, the local settings behind the
// configuration; points the dispatcher at the network, the server list and the game server's frame
// key, and puts the login receivers into its table.
void installLoginWiring();

class SDKProtocol;

// The platform back-end's call surface; null only when no back-end can be set up.
SDKProtocol* installedSdkProtocol();

// The bundle's version and identifier from its Info.plist; empty when missing.
std::string bundleInfoValue(const char* key);
