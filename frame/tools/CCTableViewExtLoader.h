#pragma once

#include "CCBReader/CCScrollViewLoader.h"

// Scene-file class "CCTableViewExt": the scroll view's properties, with "contentSize" as the
// view size and "container" as the scroll container.
class CCTableViewExtLoader : public engine::extension::CCScrollViewLoader {
public:
    CCB_LOADER_FACTORY(CCTableViewExtLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode* parent, engine::extension::CCBReader* reader) override;
    void onHandlePropTypeSize(engine::CCNode* node, engine::CCNode* parent, const char* name, engine::CCSize size,
                              engine::extension::CCBReader* reader) override;
    void onHandlePropTypeCCBFile(engine::CCNode* node, engine::CCNode* parent, const char* name,
                                 engine::CCNode* fileNode, engine::extension::CCBReader* reader) override;
};
