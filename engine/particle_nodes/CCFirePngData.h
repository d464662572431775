#ifndef ENGINE_PARTICLE_NODES_CCFIREPNGDATA_H
#define ENGINE_PARTICLE_NODES_CCFIREPNGDATA_H

namespace engine {

// The built-in soft-dot PNG of the particle presets.
extern const unsigned char firePngData[];
extern const int firePngDataLength;

}  // namespace engine

#endif
