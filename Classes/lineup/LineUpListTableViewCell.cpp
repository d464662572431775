#include "LineUpListTableViewCell.h"

#include "CallbackTable.h"
#include <algorithm>

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "VipModel.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SkillTexts.h"
#include "SlotInfo.h"
#include "StrenSkillTipDialog.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCProgress.h"

using namespace engine;

namespace {

const int kCardBgTag = 101;
const ccColor3B kComplete{167, 4, 4};
const ccColor3B kIncomplete{83, 35, 3};
const ccColor3B kSkill{167, 4, 4};

QorvLanguage* language() { return QorvLanguage::getInstance(); }

template <typename T>
T* child(CCNode* node, int tag) {
    return node ? dynamic_cast<T*>(node->getChildByTag(tag)) : nullptr;
}

void setLabel(CCNode* node, int tag, const std::string& text) {
    if (CCLabelTTF* label = child<CCLabelTTF>(node, tag)) label->setString(text.c_str());
}

void showNode(CCNode* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setFrame(CCSprite* sprite, const std::string& name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

// The card frame inside a picture, made at z-order -1 when missing, centred.
void showCardBackground(CCSprite* picture, const std::string& frameName) {
    CCSprite* background = child<CCSprite>(picture, kCardBgTag);
    if (!background) {
        background = CCSprite::create();
        picture->addChild(background, -1, kCardBgTag);
    }
    setFrame(background, frameName);
    const CCSize size = picture->getContentSize();
    background->setPosition(CCPoint(size.width / 2, size.height / 2));
}

CCInteger* slotNumberOf(const SlotInfo* slot) { return slot ? CCInteger::create(slot->slot) : nullptr; }

// Removes each missing id that some card of the list (walked while its stars are two or more) has as code.
template <typename Card>
void supply(CCArray* cards, std::vector<uint32_t>& missing) {
    for (auto id = missing.begin(); id != missing.end();) {
        bool found = false;
        for (unsigned i = 0; cards && i < cards->count() && !found; ++i) {
            const Card* card = dynamic_cast<Card*>(cards->objectAtIndex(i));
            if (!card || !card->cfg || card->cfg->star < 2) break;
            found = static_cast<uint32_t>(card->cfg->advance_code) == *id;
        }
        id = found ? missing.erase(id) : id + 1;
    }
}

// The level of the first role row above the role's own whose slot count grows; -1 when none.
const int kTopVipLevel = 11;

int nextSlotLevel(const RoleInfo& role) {
    const ConfigDataManager* tables = ConfigDataManager::getInstance();
    const RoleCfg* current = tables->getRoleCfg(static_cast<unsigned>(role.level));
    if (!current) return -1;
    int next = -1;
    for (const auto& entry : tables->getRoleCfgs()) {
        const RoleCfg& row = *entry.second;
        if (row.level > role.level && row.max_slot_size > current->max_slot_size && (next < 0 || row.level < next))
            next = row.level;
    }
    return next;
}

// The first VIP level above the role's, up to 11, whose row gives more slots than the role's row;
// -1 when a row is missing on the way or none gives more.
int nextSlotVipLevel(const RoleInfo& role) {
    const VipModel* vip = VipModel::getInstance();
    const VipModel::VipCfg* own = vip->getVipCfg(static_cast<uint32_t>(role.vip));
    if (role.vip != 0 && !own) return -1;
    const int base = own ? own->slotExtra : 0;
    for (int level = role.vip + 1; level <= kTopVipLevel; ++level) {
        const VipModel::VipCfg* row = vip->getVipCfg(static_cast<uint32_t>(level));
        if (!row) return -1;
        if (row->slotExtra > base) return static_cast<int>(row->id);
    }
    return -1;
}

}  // namespace

LineUpListTableViewCell* LineUpListTableViewCell::create() {
    auto* cell = new LineUpListTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

LineUpListTableViewCell::LineUpListTableViewCell()
    : LayoutOwner(
          "LineUpListTableViewCell",
          {PageMember::optional("m_pMainInfoNode", &m_pMainInfoNode),
           PageMember::optional("m_pKnightInfoNode", &m_pKnightInfoNode),
           PageMember::optional("m_pWeaponInfoNode", &m_pWeaponInfoNode),
           PageMember::optional("m_pArmorInfoNode", &m_pArmorInfoNode),
           PageMember::optional("m_pHorseInfoNode", &m_pHorseInfoNode),
           PageMember::optional("m_pBookInfoNode", &m_pBookInfoNode),
           PageMember::optional("m_pKnightBtn", &m_pKnightBtn), PageMember::optional("m_pWeaponBtn", &m_pWeaponBtn),
           PageMember::optional("m_pArmorBtn", &m_pArmorBtn), PageMember::optional("m_pHorseBtn", &m_pHorseBtn),
           PageMember::optional("m_pBookBtn", &m_pBookBtn), PageMember::optional("m_lightMenu", &m_lightMenu)},
          {{"onClickLightBtn", &LineUpListTableViewCell::onClickLightBtn}}) {}

CCMenuItemImage* LineUpListTableViewCell::getPlaceButton(int slotType) const {
    CCMenuItemImage* const buttons[] = {m_pKnightBtn, m_pWeaponBtn, m_pArmorBtn, m_pHorseBtn, m_pBookBtn};
    return slotType >= 0 && slotType <= 4 ? buttons[slotType] : nullptr;
}

void LineUpListTableViewCell::setImageLoader(CCAsynImageLoader* loader) {
    m_pImageLoader = loader;
    for (CCMenuItemImage* button : {m_pWeaponBtn, m_pArmorBtn, m_pHorseBtn, m_pBookBtn}) {
        if (!button) continue;
        for (CCNode* image : {button->getNormalImage(), button->getSelectedImage()})
            if (CCSprite* sprite = dynamic_cast<CCSprite*>(image)) sprite->setOpacity(0);
    }
}

void LineUpListTableViewCell::setSlotInfo(SlotInfo* slot) {
    m_pSlotInfo = slot;
    fillMainInfo();
    fillKnightInfo();
    if (slot) {
        fillEquipment(m_pWeaponInfoNode, m_pWeaponBtn, slot->weapon_id);
        fillEquipment(m_pArmorInfoNode, m_pArmorBtn, slot->armor_id);
        fillEquipment(m_pHorseInfoNode, m_pHorseBtn, slot->horse_id);
        fillEquipment(m_pBookInfoNode, m_pBookBtn, slot->book_id);
    } else {
        for (auto [node, button] : {std::pair{m_pWeaponInfoNode, m_pWeaponBtn},
                                    {m_pArmorInfoNode, m_pArmorBtn},
                                    {m_pHorseInfoNode, m_pHorseBtn},
                                    {m_pBookInfoNode, m_pBookBtn}})
            fillEquipment(node, button, -1);
    }
    fillLights();
}

void LineUpListTableViewCell::fillMainInfo() {
    const KnightInfo* knight = m_pSlotInfo ? m_pSlotInfo->getKnightInfo() : nullptr;
    const bool locked = !m_pSlotInfo;
    std::string name = knight && knight->cfg ? knight->cfg->name : "";
    if (!(knight && knight->cfg) && locked) name = language()->getText(33017);
    setLabel(m_pMainInfoNode, 1, name);

    CCNode* group = child<CCNode>(m_pMainInfoNode, 2);
    CCNode* lockTip = child<CCNode>(group, 1);
    CCNode* stats = child<CCNode>(group, 2);
    showNode(lockTip, locked);
    if (locked) setLabel(lockTip, 1, lockTipText());
    showNode(stats, !locked);
    if (!locked) {
        char attack[32] = "0-0";
        char defend[32] = "0-0";
        if (knight) {
            std::snprintf(attack, sizeof attack, "%d-%d", m_pSlotInfo->min_attack, m_pSlotInfo->max_attack);
            std::snprintf(defend, sizeof defend, "%d-%d", m_pSlotInfo->min_defend, m_pSlotInfo->max_defend);
        }
        setLabel(child<CCNode>(stats, 2), 1, attack);
        setLabel(child<CCNode>(stats, 3), 1, defend);
        fillNames(child<CCNode>(stats, 4));
    }
    CCNode* hint = child<CCNode>(m_pMainInfoNode, 3);
    showNode(hint, !locked);
    if (!locked) setLabel(hint, 1, comboHint());
}

// Entries 1 to 5 show the knight's associations, coloured by completeness; the knight's skills fill
// the entries left, in order; the rest are hidden.
void LineUpListTableViewCell::fillNames(CCNode* names) {
    const KnightInfo* knight = m_pSlotInfo ? m_pSlotInfo->getKnightInfo() : nullptr;
    const std::vector<const SkillCfg*> skills = getKnightSkillList(knight);
    std::vector<int> associations;
    if (knight && knight->cfg)
        associations = {knight->getAssociationInfoId1(), knight->getAssociationInfoId2(),
                        knight->getAssociationInfoId3(), knight->getAssociationInfoId4(),
                        knight->getAssociationInfoId5()};
    size_t nextSkill = 0;
    for (int i = 1; i <= 6; ++i) {
        CCNode* entry = child<CCNode>(names, i);
        CCLabelTTF* label = child<CCLabelTTF>(entry, 1);
        const AssociationCfg* association =
            i <= static_cast<int>(associations.size())
                ? ConfigDataManager::getInstance()->getAssociationCfg(static_cast<unsigned>(associations[i - 1]))
                : nullptr;
        bool shown = true;
        if (association && label) {
            label->setString(association->name.c_str());
            label->setColor(isComboSkillComplete(m_pSlotInfo->comboSkills, association->id) ? kComplete : kIncomplete);
        } else if (!association && nextSkill < skills.size()) {
            if (label) {
                label->setString(skills[nextSkill]->name.c_str());
                label->setColor(kSkill);
            }
            ++nextSkill;
        } else if (!association) {
            shown = false;
        }
        showNode(entry, shown);
    }
}

std::string LineUpListTableViewCell::comboHint() const {
    for (const auto& combo : m_pSlotInfo->comboSkills.records()) {
        if (combo->complete || !combo->association) continue;
        if (!canCompleteCombo(combo->association->info_type, combo->missingIds)) continue;
        ComboMatch match;
        formatSkillComment(match, combo->association, combo->memberIds, &combo->missingIds);
        return match.title;
    }
    return "";
}

bool LineUpListTableViewCell::canCompleteCombo(int infoType, const std::vector<uint32_t>& missingIds) {
    std::vector<uint32_t> missing = missingIds;
    const DataManager* cards = DataManager::getInstance();
    if (infoType == 1)
        supply<KnightInfo>(cards->getUnequippedKnightArray(kOrderDescending, nullptr), missing);
    else if (infoType == 2)
        supply<EquipmentInfo>(cards->getUnequippedEquipmentArray(kOrderDescending, nullptr, -1), missing);
    return missing.empty();
}

std::string LineUpListTableViewCell::lockTipText() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const int level = nextSlotLevel(role);
    const AddKnightNumCfg* friends = nullptr;
    for (const auto& entry : ConfigDataManager::getInstance()->getAddKnightNumCfgs()) {
        const AddKnightNumCfg& row = *entry.second;
        if (role.level < row.needed_role_level || role.friend_size < row.needed_friend_size) {
            friends = &row;
            break;
        }
    }
    const int vip = nextSlotVipLevel(role);
    const int n = (level > 0) + (friends != nullptr) + (vip > 0);
    if (n == 0) return "";
    std::string text = language()->getText(33019);
    if (n > 1) {
        const std::string count = language()->getText(static_cast<unsigned>(10070 + n));
        text += language()->getTextWithStrings(33020, {count.c_str()});
    }
    int k = 1;
    char number[16];
    if (level > 0) {
        std::snprintf(number, sizeof number, "\n%d. ", k++);
        text += number + language()->getTextWithNumbers(33021, 1, {level});
    }
    if (friends) {
        std::snprintf(number, sizeof number, "\n%d. ", k++);
        text += number +
                language()->getTextWithNumbers(33022, 2, {friends->needed_role_level, friends->needed_friend_size});
    }
    if (vip > 0) {
        std::snprintf(number, sizeof number, "\n%d. ", k++);
        text += number + language()->getTextWithNumbers(33023, 1, {vip});
    }
    if (level < 0) text += "\n" + language()->getText(33024);
    if (!friends) text += "\n" + language()->getText(33025);
    if (vip < 0) text += "\n" + language()->getText(33026);
    return text;
}

void LineUpListTableViewCell::fillKnightInfo() {
    const KnightInfo* knight = m_pSlotInfo ? m_pSlotInfo->getKnightInfo() : nullptr;
    const bool shown = knight && knight->cfg;
    CCSprite* picture = child<CCSprite>(m_pKnightInfoNode, 3);
    if (picture) {
        picture->stopAllActions();
        if (shown) {
            picture->setOpacity(255);
            showCardBackground(picture, CardAttributeUnit::getMiddleCardBgByStar(knight->cfg->star));
            if (m_pImageLoader) m_pImageLoader->loadImage(knight->cfg->other1_path, picture, true, nullptr, nullptr);
        } else {
            if (m_pImageLoader) m_pImageLoader->cancelLoadImage(picture);
            setFrame(picture, m_pSlotInfo ? "lineup_hero_lineup.png" : "lineup_hero_bg_lock.png");
            picture->removeAllChildren();
            picture->setOpacity(255);
            picture->setVisible(true);
            if (m_pSlotInfo)
                picture->runAction(CCRepeatForever::create(static_cast<CCActionInterval*>(
                    CCSequence::create(CCFadeOut::create(1.0f), CCFadeIn::create(1.0f), nullptr))));
        }
    }
    if (m_pKnightBtn) m_pKnightBtn->setUserObject(slotNumberOf(m_pSlotInfo));

    CCNode* group = child<CCNode>(m_pKnightInfoNode, 2);
    showNode(group, shown);
    if (!shown) return;
    const HeroCfg* hero = static_cast<const HeroCfg*>(knight->cfg);
    CCSprite* faction = child<CCSprite>(group, 1);
    const std::string factionName = CardAttributeUnit::getFactionSpriteName(hero->faction);
    showNode(faction, !factionName.empty());
    setFrame(faction, factionName);
    CCSprite* reincarnation = child<CCSprite>(group, 6);
    const std::string markName = CardAttributeUnit::getReincarnateLevelSpriteName(knight->getReincarnateIcon());
    showNode(reincarnation, !markName.empty());
    setFrame(reincarnation, markName);
    setLabel(group, 4, std::to_string(knight->level));
    if (CCProgress* bar = child<CCProgress>(group, 5)) {
        if (knight->level < hero->max_level)
            bar->setProgress(knight->exp, knight->getLevelUpExp(), "", true);
        else
            bar->setProgress(100, 100, nullptr, false);
    }
    CCNode* stars = child<CCNode>(group, 7);
    for (int i = 1; i <= 5; ++i) showNode(child<CCNode>(stars, i), i <= hero->star);
}

void LineUpListTableViewCell::fillEquipment(CCNode* node, CCMenuItemImage* button, int cardId) {
    if (button) {
        if (!m_pSlotInfo) {
            button->setUserObject(nullptr);
            button->setVisible(false);
            showNode(node, false);
            return;
        }
        button->setUserObject(slotNumberOf(m_pSlotInfo));
        button->setVisible(true);
        showNode(node, true);
        button->setEnabled(m_pSlotInfo->knight_id > 0);
    }
    const EquipmentInfo* piece = m_pSlotInfo ? DataManager::getInstance()->findEquippedEquipmentById(cardId) : nullptr;
    CCSprite* icon = child<CCSprite>(node, 2);
    if (icon) {
        icon->stopAllActions();
        icon->setScale(1.0f);
        if (piece && piece->cfg) {
            showCardBackground(icon, CardAttributeUnit::getSmallCardBgByStar(piece->cfg->star));
            // A reused row's icon still holds the last slot's picture: it stays hidden until its own is there.
            icon->setVisible(true);
            if (m_pImageLoader) m_pImageLoader->loadImage(piece->cfg->icon_path, icon, true, nullptr, nullptr);
        } else {
            if (m_pImageLoader) m_pImageLoader->cancelLoadImage(icon);
            icon->setVisible(false);
        }
    }
    CCNode* level = child<CCNode>(node, 1);
    showNode(level, piece != nullptr);
    if (piece) setLabel(level, 1, "LV" + std::to_string(piece->level));
}

int LineUpListTableViewCell::lightLevel(const SlotInfo* slot) {
    const KnightInfo* knight = slot ? slot->getKnightInfo() : nullptr;
    return knight ? knight->getEquipSuitLevel(slot->slot) : 0;
}

void LineUpListTableViewCell::fillLights() {
    const int level = m_pSlotInfo && m_pSlotInfo->getKnightInfo() ? lightLevel(m_pSlotInfo) : 0;
    const char* lit[] = {"lineup_light1.png", "lineup_light3.png", "lineup_light2.png"};
    for (int i = 1; i <= 3; ++i) {
        CCMenuItemImage* light = child<CCMenuItemImage>(m_lightMenu, i);
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            level >= i ? lit[i - 1] : "lineup_gray_light.png");
        if (!light || !frame) continue;
        light->setNormalSpriteFrame(frame);
        light->setSelectedSpriteFrame(frame);
        light->setDisabledSpriteFrame(frame);
    }
}

void LineUpListTableViewCell::onClickLightBtn(CCObject*) {
    const KnightInfo* knight = m_pSlotInfo ? m_pSlotInfo->getKnightInfo() : nullptr;
    if (!knight) return;
    if (!knight->hasStrengthenSkill()) {
        showMessageTips(language()->getText(31012).c_str());
        return;
    }
    if (StrenSkillTipDialog* dialog = StrenSkillTipDialog::createWithCCBI(StrenSkillTipDialog::layoutFile())) {
        dialog->show();
        dialog->setCard(knight);
    }
}
