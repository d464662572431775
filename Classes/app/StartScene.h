#ifndef CLASSES_APP_STARTSCENE_H
#define CLASSES_APP_STARTSCENE_H

#include "layers_scenes_transitions_nodes/CCScene.h"

// The first scene the client shows: a backdrop until the game's own scenes take over.
class StartScene : public engine::CCScene {
public:
    static StartScene* scene();

    bool init() override;
};

#endif
