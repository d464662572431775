#ifndef EXTENSIONS_CCBREADER_CCBFILE_H
#define EXTENSIONS_CCBREADER_CCBFILE_H

#include "base_nodes/CCNode.h"

namespace engine {
namespace extension {

// Placeholder for a nested document while its record is read; holds the nested root.
class CCBFile : public CCNode {
public:
    CCBFile();
    ~CCBFile() override;

    static CCBFile* create();

    CCNode* getCCBFileNode() { return mCCBFileNode; }
    void setCCBFileNode(CCNode* pNode);

private:
    CCNode* mCCBFileNode;
};

}  // namespace extension
}  // namespace engine

#endif
