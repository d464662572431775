#include "CCBReader/CCBFile.h"

namespace engine {
namespace extension {

CCBFile::CCBFile() : mCCBFileNode(nullptr) {}

CCBFile::~CCBFile() { CC_SAFE_RELEASE(mCCBFileNode); }

CCBFile* CCBFile::create() {
    CCBFile* ret = new CCBFile();
    return ccFinishCreate(ret, ret->init());
}

void CCBFile::setCCBFileNode(CCNode* pNode) {
    CC_SAFE_RETAIN(pNode);
    CC_SAFE_RELEASE(mCCBFileNode);
    mCCBFileNode = pNode;
}

}  // namespace extension
}  // namespace engine
