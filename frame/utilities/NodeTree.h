#ifndef FRAME_UTILITIES_NODETREE_H
#define FRAME_UTILITIES_NODETREE_H

namespace engine {
class CCNode;
}

// Debug aid: walks the node tree; debug builds log one indented line per node.
void dumpNodeTree(engine::CCNode* node, int depth);

#endif
