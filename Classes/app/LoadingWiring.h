#pragma once

// Points the loading scene and the resource updater at the app shell: the platform back-end, the
// package configuration, the bundle's values, system alerts, the install link and the login page;
// registers the loading scene as the first scene.
void installLoadingWiring();
