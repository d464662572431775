#include "BossTips.h"

#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;

BossTips* BossTips::create() {
    BossTips* tips = new BossTips();
    if (!tips->init()) {
        tips->release();
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

BossTips::~BossTips() {
    CC_SAFE_RELEASE(m_pBonus);
    CC_SAFE_RELEASE(m_pName);
    CC_SAFE_RELEASE(m_pHeadPic);
}

bool BossTips::init() { return CCSprite::init(); }

bool BossTips::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "bouns") return bindCCBMember(m_pBonus, node, "BossTips", name);
    if (member == "name") return bindCCBMember(m_pName, node, "BossTips", name);
    if (member == "headpic") return bindCCBMember(m_pHeadPic, node, "BossTips", name);
    return false;
}

void BossTips::setBossInfo(const std::string& name, const std::string& reward, const std::string& headImage,
                           int chapterId) {
    if (m_pName) m_pName->setString(name.c_str());
    if (m_pBonus) m_pBonus->setString(reward.c_str());
    if (m_pHeadPic && !headImage.empty()) {
        m_pHeadPic->setVisible(true);
        m_imageLoader.loadImage(headImage, m_pHeadPic, nullptr, nullptr);
    }
    m_nChapterId = chapterId;
}

std::string BossTips::getRewardText() const { return m_pBonus ? m_pBonus->getString() : ""; }
