#ifndef EXTENSIONS_CCBREADER_CCNODELOADERLISTENER_H
#define EXTENSIONS_CCBREADER_CCNODELOADERLISTENER_H

namespace engine {
class CCNode;

namespace extension {
class CCNodeLoader;

// Told when a node's record, children included, has been read.
class CCNodeLoaderListener {
public:
    virtual ~CCNodeLoaderListener() {}
    virtual void onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) = 0;
};

}  // namespace extension
}  // namespace engine

#endif
