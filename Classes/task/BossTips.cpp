#include "BossTips.h"

#include "label_nodes/CCLabelTTF.h"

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

bool BossTips::init() { return CCSprite::init(); }

BossTips::BossTips()
    : LayoutOwner("BossTips",
                  {PageMember::optional("bouns", &m_pBonus), PageMember::optional("name", &m_pName),
                   PageMember::optional("headpic", &m_pHeadPic)},
                  {}) {}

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
