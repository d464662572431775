#ifndef ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCSCENE_H
#define ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCSCENE_H

#include "base_nodes/CCNode.h"

namespace engine {

// The root node the director runs; as large as the window.
class CCScene : public CCNode {
public:
    CCScene();
    virtual ~CCScene();

    static CCScene* create();

    virtual bool init() override;
};

}  // namespace engine

#endif
