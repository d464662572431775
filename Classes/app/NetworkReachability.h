#ifndef CLASSES_APP_NETWORKREACHABILITY_H
#define CLASSES_APP_NETWORKREACHABILITY_H

// True when the local Wi-Fi or, failing that, the internet connection is reachable.
bool isNetworkReachable();

#endif
