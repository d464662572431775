#pragma once

// The network check of the start-up steps and the retries, and the system message box that tells
// the player there is none.
using NetworkReachabilityCheck = bool (*)();

// The app installs the device's reachability; until then the network counts as reachable.
void setNetworkReachabilityCheck(NetworkReachabilityCheck check);
NetworkReachabilityCheck networkReachabilityCheck();
// True when the device can reach the network.
bool isNetworkAvailable();
// A system message box with texts 910311 (message) and 910310 (title) and its single button.
void showNetworkUnavailableAlert();
