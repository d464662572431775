#pragma once

#include <string>

// The demo bundle the build left at <build dir>/bundle, made the main bundle with the app's search
// paths, and the configuration-file cipher holding the deployment's key.
void useDemoBundle();
