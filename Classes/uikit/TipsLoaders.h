#pragma once

// Adds the scene-file loaders of this library ("TipsNum") to the custom loader registry.
void registerTipsLoaders();
