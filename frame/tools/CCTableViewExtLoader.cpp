#include "tools/CCTableViewExtLoader.h"

#include <cstring>

#include "tools/CCTableViewExt.h"

using namespace engine;
using namespace engine::extension;

CCNode* CCTableViewExtLoader::createCCNode(CCNode*, CCBReader*) { return CCTableViewExt::create(); }

void CCTableViewExtLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, CCSize size,
                                                CCBReader* reader) {
    if (std::strcmp(name, "contentSize") == 0) {
        static_cast<CCTableViewExt*>(node)->setViewSize(size);
    } else {
        CCScrollViewLoader::onHandlePropTypeSize(node, parent, name, size, reader);
    }
}

void CCTableViewExtLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* name, CCNode* fileNode,
                                                   CCBReader* reader) {
    if (std::strcmp(name, "container") == 0) {
        CCTableViewExt* table = static_cast<CCTableViewExt*>(node);
        table->setContainer(fileNode);
        table->updateInset();
    } else {
        CCScrollViewLoader::onHandlePropTypeCCBFile(node, parent, name, fileNode, reader);
    }
}
