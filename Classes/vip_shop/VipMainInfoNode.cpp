#include "VipMainInfoNode.h"

#include <cstdio>
#include <string>

#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "QorvLanguage.h"
#include "RechargeDialog.h"
#include "RechargeItemCell.h"
#include "VipModel.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCProgress.h"

using namespace engine;

namespace {

const unsigned kMissingText = 34003;
const int kPlaceTag = 1;
const int kDigitsTag = 2;
const char* const kDigits = "mainresource/vip_numbers.png.mine";

std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

VipMainInfoNode* VipMainInfoNode::create() {
    VipMainInfoNode* node = new VipMainInfoNode;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->m_pImageLoader = new CCAsynImageLoader;
    node->autorelease();
    return node;
}

// The header shows what of it the layout has.
VipMainInfoNode::VipMainInfoNode()
    : LayoutOwner("VipMainInfoNode",
                  {PageMember::optional("m_pAvatarNode", &m_pAvatarNode), PageMember::optional("m_pName", &m_pName),
                   PageMember::optional("m_pDesc", &m_pDesc), PageMember::optional("m_pProgress", &m_pProgress),
                   PageMember::optional("m_pDstVip", &m_pDstVip), PageMember::optional("m_pCurVip", &m_pCurVip)},
                  {}) {}

VipMainInfoNode::~VipMainInfoNode() { CC_SAFE_RELEASE(m_pImageLoader); }

VipMainInfoNode::Standing VipMainInfoNode::standingOf(int vip, uint32_t totalPoints, float factor) {
    Standing standing;
    standing.current = int(factor * float(totalPoints));
    if (const VipModel::VipCfg* next = VipModel::getInstance()->getVipCfg(uint32_t(vip + 1))) {
        standing.next = int(factor * float(next->needRecharge));
        standing.missing = standing.next - standing.current;
    }
    return standing;
}

void VipMainInfoNode::updateInfo(const VipStatus& status) {
    showAvatar();
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (m_pName) m_pName->setString(role.name.c_str());
    const Standing standing =
        standingOf(role.vip, status.getTotalPoints(), RechargeItemCell::priceFactor(RechargeDialog::platform()));
    const bool top = standing.missing < 1;
    if (m_pDesc) {
        const std::string missing = formatted("%d", standing.missing);
        const std::string level = formatted("VIP%d", role.vip + 1);
        m_pDesc->setString(top ? ""
                               : QorvLanguage::getInstance()
                                     ->getTextWithStrings(kMissingText, {missing.c_str(), level.c_str()})
                                     .c_str());
    }
    if (m_pProgress) {
        m_pProgress->setAnimated(!top);
        if (top)
            m_pProgress->setProgress(100, 100, "", false);
        else
            m_pProgress->setProgress(standing.current, standing.next, "", false);
    }
    showLevel(m_pDstVip, top ? "" : formatted("%u", role.vip + 1));
    // The top level shows no next level: its badge goes with its number.
    if (m_pDstVip) m_pDstVip->setVisible(!top);
    showLevel(m_pCurVip, formatted("%u", role.vip));
}

void VipMainInfoNode::showAvatar() {
    if (!m_pAvatarNode) return;
    CCSprite* picture = childSpriteOf(m_pAvatarNode, 1, true);
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(
        unsigned(DataManager::getInstance()->getRoleInfo().default_avatar_id));
    if (hero) m_pImageLoader->loadImage(hero->icon_path, picture, true, nullptr, nullptr);
}

void VipMainInfoNode::showLevel(CCNode* holder, const std::string& text) {
    CCNode* place = holder ? holder->getChildByTag(kPlaceTag) : nullptr;
    if (!place) return;
    auto* digits = dynamic_cast<CCLabelAtlasExt*>(holder->getChildByTag(kDigitsTag));
    if (!digits) {
        digits = CCLabelAtlasExt::create("", kDigits, '0', 10);
        if (!digits) return;
        digits->setAnchorPoint(CCPoint(0, 0.5f));
        digits->setPosition(place->getPosition());
        holder->addChild(digits, 0, kDigitsTag);
    }
    digits->setString(text.c_str());
}
