#include "StrengthenPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BuyItemPage.h"
#include "CardInfoOpeners.h"
#include "CardListRows.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GuideManager.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "OldCardInfo.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "CardSenders.h"
#include "RoleSenders.h"
#include "StrengthenRules.h"
#include "StrengthenTableViewCell.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCTableViewMenuLoader.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_strengthen.plist";
const int kStrengthenGuideId = 44;
const int kRequestTimeout = 15;
const int kAvatarTag = 1001;
const int kAvatarFrameTag = 1;
const int kSelectAllMarkTag = 1001;
const int kLootLevel = 5;
const int kKnightSaleItem = 1;
const int kEquipmentSaleItem = 2;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void tip(unsigned id) { showMessageTips(text(id).c_str()); }

int intOf(CCObject* object, int fallback) {
    if (CCInteger* number = dynamic_cast<CCInteger*>(object)) return number->getValue();
    if (CCString* string = dynamic_cast<CCString*>(object)) return string->intValue();
    return fallback;
}

int roleMoney() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    return role.unsafe_money + role.safe_money;
}

const CardInfo* findCard(int type, int id) {
    if (id < 0) return nullptr;
    DataManager* cards = DataManager::getInstance();
    return type != 0 ? static_cast<const CardInfo*>(cards->findEquipmentById(static_cast<uint32_t>(id)))
                     : static_cast<const CardInfo*>(cards->findKnightById(static_cast<uint32_t>(id)));
}

void setText(CCNode* node, const std::string& value) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node)) label->setString(value.c_str());
}

void setButtonFrame(CCMenuItemImage* button, const char* frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!button || !frame) return;
    button->setNormalSpriteFrame(frame);
    button->setSelectedSpriteFrame(frame);
}

}  // namespace

StrengthenPage::StrengthenPage()
    : BasePage("StrengthenPage", layoutFile(),
               {{"m_pContentNode", &m_pContentNode},
                PageMember::optional("pTmpMenu", &m_pRowMenu),
                PageMember::optional("m_pAvatarNode", &m_pAvatarNode),
                PageMember::optional("m_pSelectAllBtn", &m_pSelectAllBtn),
                PageMember::optional("m_pNullCardInfo", &m_pNullCardInfo),
                PageMember::optional("m_pMaterialTitle", &m_pMaterialTitle),
                PageMember::optional("m_pMainCardInfo", &m_pMainCardInfo),
                PageMember::optional("m_pAvatarBtn", &m_pAvatarBtn),
                PageMember::optional("m_pArrowNode", &m_pArrowNode),
                PageMember::optional("m_pArrowLabelDesc", &m_pArrowLabelDesc),
                PageMember::optional("m_pArrowButton", &m_pArrowButton)},
               CallbackTable<StrengthenPage>({{"onBackClicked", &StrengthenPage::onBackClicked},
                                              {"onAvatarClicked", &StrengthenPage::onAvatarClicked},
                                              {"onChangeClicked", &StrengthenPage::onChangeClicked},
                                              {"onButtonClicked", &StrengthenPage::onButtonClicked},
                                              {"onSelectAllClicked", &StrengthenPage::onSelectAllClicked},
                                              {"onMaterialClicked", &StrengthenPage::onMaterialClicked},
                                              {"onForwardClick", &StrengthenPage::onForwardClick}})) {}

StrengthenPage::~StrengthenPage() {
    for (CCObject* member : std::initializer_list<CCObject*>{m_pMaterialList, m_pTarget, m_pOldCardInfo})
        CC_SAFE_RELEASE(member);
    m_imageLoader.cancelAll();
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

StrengthenPage* StrengthenPage::create() { return ListPageSupport::create<StrengthenPage>(); }

CCScene* StrengthenPage::scene() { return ListPageSupport::scene<StrengthenPage>("StrengthenPage"); }

CCNode* StrengthenPage::readLayout(const char* layout) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    return BasePage::readLayout(layout);
}

bool StrengthenPage::onLoaded() {
    SceneManager* scenes = SceneManager::getInstance();
    const int type = intOf(scenes->getSceneParam1(), 0);
    const int id = intOf(scenes->getSceneParam2(), 0);
    setMainCard(findCard(type, id));
    m_pTableView = ListPageSupport::createTable(this, m_pContentNode, false);
    m_pContentNode->addChild(m_pTableView, 0, 1);
    // The rows' size is the row layout's: it is read once before the table lays its rows out.
    loadRow();
    refreshMaterialList();
    m_pTableView->reloadData();
    return true;
}

void StrengthenPage::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    Notification::post<kPageShown>();
}

bool StrengthenPage::targetAtTop() const { return m_pTarget && m_pTarget->level >= m_pTarget->cfg->max_level; }

bool StrengthenPage::targetIsKnight() const { return m_pTarget && m_pTarget->cfg->card_type == kCardTypeKnight; }

void StrengthenPage::setMainCard(const CardInfo* card) {
    CC_SAFE_RELEASE_NULL(m_pTarget);
    if (card) {
        m_pTarget = card->clone();
        m_pTarget->retain();
    }
    if (m_pTarget && !m_pTarget->cfg) CC_SAFE_RELEASE_NULL(m_pTarget);
    const bool hasCard = m_pTarget != nullptr;
    for (CCNode* node : {m_pMaterialTitle, m_pMainCardInfo, static_cast<CCNode*>(m_pAvatarBtn), m_pAvatarNode})
        if (node) node->setVisible(hasCard);
    if (m_pNullCardInfo) m_pNullCardInfo->setVisible(!hasCard);
    if (!hasCard) return;
    showAvatar();
    fillInfoNode();
    updateExpAndCost();
}

void StrengthenPage::showAvatar() {
    if (m_pAvatarBtn)
        CardListRows::showAvatar(m_pAvatarBtn, *m_pTarget->cfg, &m_imageLoader, kAvatarTag, kAvatarFrameTag,
                                 m_pAvatarBtn->getZOrder());
}

CCLabelTTF* StrengthenPage::infoLabel(int node, int label) const {
    CCNode* info = getRootNode() ? getRootNode()->getChildByTag(kInfoNodeTag) : nullptr;
    CCNode* group = info ? info->getChildByTag(node) : nullptr;
    return group ? dynamic_cast<CCLabelTTF*>(group->getChildByTag(label)) : nullptr;
}

void StrengthenPage::fillInfoNode() {
    CCNode* info = getRootNode()->getChildByTag(kInfoNodeTag);
    if (!info) return;
    setText(info->getChildByTag(1), m_pTarget->cfg->name);
    setText(info->getChildByTag(2), "LV" + std::to_string(m_pTarget->level));
    if (CCNode* stars = info->getChildByTag(3))
        for (int i = 1; i <= 5; ++i)
            if (CCNode* star = stars->getChildByTag(i)) star->setVisible(i <= m_pTarget->cfg->star);
    setText(infoLabel(4, 1), std::to_string(StrengthenRules::expStillNeeded(*m_pTarget)));
    setText(infoLabel(5, 1), StrengthenRules::moneyText(roleMoney()));
}

void StrengthenPage::updateExpAndCost() {
    setText(infoLabel(4, 2), StrengthenRules::estimateText(m_nSelectedExp));
    setText(infoLabel(5, 2), std::to_string(m_nSelectedCost));
}

void StrengthenPage::refreshMaterialList() {
    CC_SAFE_RELEASE_NULL(m_pMaterialList);
    if (!m_pTarget) return;
    DataManager* cards = DataManager::getInstance();
    const int type = m_pTarget->cfg->card_type;
    if (type == kCardTypeKnight) {
        m_pMaterialList = cards->getUnequippedKnightArray(kOrderAscending, m_pTarget);
    } else if (type == StrengthenRules::kBookType) {
        m_pMaterialList = cards->getUnequippedEquipmentArray(kOrderAscending, m_pTarget, StrengthenRules::kBookType);
    } else {
        m_pMaterialList = cards->getUnequippedEquipmentArray(kOrderAscending, m_pTarget, -1);
        for (int i = static_cast<int>(m_pMaterialList->count()) - 1; i >= 0; --i) {
            const CardInfo* card = dynamic_cast<CardInfo*>(m_pMaterialList->objectAtIndex(static_cast<unsigned>(i)));
            if (card && card->cfg && card->cfg->card_type == StrengthenRules::kBookType)
                m_pMaterialList->removeObjectAtIndex(static_cast<unsigned>(i));
        }
    }
    m_pMaterialList->retain();
    const bool empty = m_pMaterialList->count() == 0;
    if (m_pArrowNode) m_pArrowNode->setVisible(empty);
    if (!empty) return;
    const bool book = type == StrengthenRules::kBookType;
    setButtonFrame(m_pArrowButton, book ? "arrow_forward.png" : "strengthen_arrow_button.png");
    if (m_pArrowLabelDesc)
        m_pArrowLabelDesc->setString(text(book ? 25006 : type == kCardTypeKnight ? 25004 : 25005).c_str());
}

CCSize StrengthenPage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int StrengthenPage::numberOfCellsInTableView(CCTableView*) {
    return m_pMaterialList ? (m_pMaterialList->count() + 3) / 4 : 1;
}

StrengthenTableViewCell* StrengthenPage::loadRow() {
    auto* row = dynamic_cast<StrengthenTableViewCell*>(
        createNodeFromCCBI(rowFile(), this, nullptr, "CCTableViewMenu", CCTableViewMenuLoader::loader(),
                           "StrengthenTableViewCell", StrengthenTableViewCellLoader::loader()));
    if (!row || !row->allBound(rowFile())) return nullptr;
    ListPageSupport::bindRowMenu(m_pRowMenu);
    m_cellSize = row->getContentSize();
    row->setAnchorPoint(CCPoint(0, 0));
    row->setPosition(CCPoint(0, 0));
    row->setImageLoader(&m_imageLoader);
    return row;
}

CCTableViewCell* StrengthenPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<StrengthenTableViewCell*>(table->dequeueCell());
    if (!row) row = loadRow();
    if (!row) return nullptr;
    const std::vector<int> selected = getSelectedIds();
    for (int i = 0; i < StrengthenTableViewCell::kSlots; ++i) {
        const unsigned at = index * StrengthenTableViewCell::kSlots + static_cast<unsigned>(i);
        const CardInfo* card = m_pMaterialList && at < m_pMaterialList->count()
                                   ? dynamic_cast<CardInfo*>(m_pMaterialList->objectAtIndex(at))
                                   : nullptr;
        row->setMaterial(i, card, selected);
    }
    return row;
}

std::vector<int> StrengthenPage::getSelectedIds() const {
    std::vector<int> ids;
    for (const auto& entry : m_selection) ids.push_back(entry.first);
    return ids;
}

std::pair<int, int> StrengthenPage::sumsWith(const CardInfo* extra) const {
    int exp = 0;
    int cost = 0;
    for (const auto& entry : m_selection) {
        if (const CardInfo* card = findCard(entry.second == kCardTypeKnight ? 0 : 1, entry.first)) {
            exp += card->getSacrificeExp();
            cost += card->getSacrificeCost();
        }
    }
    if (extra) {
        exp += extra->getSacrificeExp();
        cost += extra->getSacrificeCost();
    }
    return {exp, StrengthenRules::costWithStarFactor(cost, *m_pTarget->cfg)};
}

bool StrengthenPage::toggleMaterial(const CardInfo* card, bool select, bool showTips, bool confirmed) {
    if (!card || !card->cfg || !m_pTarget) return false;
    if (select && targetAtTop()) {
        if (showTips) tip(25003);
        return false;
    }
    if (select && !m_selection.empty() && StrengthenRules::selectionCoversTop(m_nSelectedExp, *m_pTarget)) {
        if (showTips) tip(25012);
        return false;
    }
    const int id = static_cast<int>(card->id);
    auto found = std::find_if(m_selection.begin(), m_selection.end(), [&](const auto& e) { return e.first == id; });
    if (select == (found != m_selection.end())) return false;
    if (!select) m_selection.erase(found);
    const std::pair<int, int> sums = sumsWith(select ? card : nullptr);
    if (sums.second > roleMoney()) {
        if (showTips) tip(25010);
        if (!select) m_selection.emplace_back(id, card->cfg->card_type);
        return false;
    }
    if (select && StrengthenRules::needsConfirmation(*card) && !confirmed) return false;
    if (select) m_selection.emplace_back(id, card->cfg->card_type);
    m_nSelectedExp = sums.first;
    m_nSelectedCost = sums.second;
    updateExpAndCost();
    return true;
}

const CardInfo* StrengthenPage::findListedMaterial(int id) const {
    if (id < 0) return nullptr;
    DataManager* cards = DataManager::getInstance();
    return targetIsKnight()
               ? static_cast<const CardInfo*>(cards->findUnequippedKnightById(static_cast<uint32_t>(id)))
               : static_cast<const CardInfo*>(cards->findUnequippedEquipmentById(static_cast<uint32_t>(id)));
}

void StrengthenPage::onMaterialClicked(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!m_pTarget || !button) return;
    const int id = intOf(button->getUserObject(), -1);
    if (id < 0) return;
    const CardInfo* card = findListedMaterial(id);
    if (!card) {
        refreshMaterialList();
        m_pTableView->reloadData();
        return;
    }
    CCNode* mark = StrengthenTableViewCell::selectionMarkOf(button);
    const bool select = !mark || !mark->isVisible();
    if (select && StrengthenRules::needsConfirmation(*card)) {
        ConfirmDialog* dialog = ConfirmDialog::showOkCancel(
            text(25008).c_str(), this, menu_selector(StrengthenPage::onMaterialConfirmed), nullptr);
        if (dialog) dialog->setLeftBtnUserObject(button);
        return;
    }
    if (!toggleMaterial(card, select, true, false)) return;
    if (mark) mark->setVisible(select);
    Notification::post<kGuideProgress>();
}

void StrengthenPage::onMaterialConfirmed(CCObject* sender) {
    CCNode* left = dynamic_cast<CCNode*>(sender);
    CCNode* button = left ? dynamic_cast<CCNode*>(left->getUserObject()) : nullptr;
    if (!button) return;
    const CardInfo* card = findListedMaterial(intOf(button->getUserObject(), -1));
    CCNode* mark = StrengthenTableViewCell::selectionMarkOf(button);
    const bool select = !mark || !mark->isVisible();
    if (card && toggleMaterial(card, select, false, true) && mark) mark->setVisible(select);
}

CCNode* StrengthenPage::selectAllMark() {
    CCSprite* mark = dynamic_cast<CCSprite*>(m_pSelectAllBtn->getChildByTag(kSelectAllMarkTag));
    if (mark) return mark;
    mark = CCSprite::createWithSpriteFrameName("strengthen_select_all_selected.png");
    if (!mark) mark = CCSprite::create();
    const CCSize size = m_pSelectAllBtn->getContentSize();
    mark->setPosition(CCPoint(size.width / 2, size.height / 2));
    mark->setVisible(false);
    m_pSelectAllBtn->addChild(mark, 0, kSelectAllMarkTag);
    return mark;
}

void StrengthenPage::onSelectAllClicked(CCObject*) {
    if (!m_pSelectAllBtn || !m_pMaterialList || !m_pTarget) return;
    CCNode* mark = selectAllMark();
    m_selection.clear();
    if (mark->isVisible()) {
        mark->setVisible(false);
        m_nSelectedExp = 0;
        m_nSelectedCost = 0;
    } else {
        if (targetAtTop()) {
            tip(25003);
            return;
        }
        std::vector<const CardInfo*> materials;
        for (unsigned i = 0; i < m_pMaterialList->count(); ++i)
            materials.push_back(dynamic_cast<CardInfo*>(m_pMaterialList->objectAtIndex(i)));
        const StrengthenRules::SelectAll taken = StrengthenRules::selectAll(materials, *m_pTarget, roleMoney());
        for (const CardInfo* card : taken.taken)
            m_selection.emplace_back(static_cast<int>(card->id), card->cfg->card_type);
        m_nSelectedExp = taken.exp;
        m_nSelectedCost = taken.cost;
        mark->setVisible(!taken.taken.empty());
        if (taken.taken.empty()) tip(taken.moneyShort ? 25010 : 25011);
    }
    updateExpAndCost();
    m_pTableView->reloadData();
}

void StrengthenPage::onButtonClicked(CCObject*) {
    if (!m_pTarget || m_selection.empty()) {
        tip(targetAtTop() ? 25003 : 25007);
        return;
    }
    if (!m_pOldCardInfo) {
        m_pOldCardInfo = OldCardInfo::create();
        m_pOldCardInfo->retain();
    }
    m_pOldCardInfo->fillFrom(*m_pTarget);
    std::vector<uint32_t> ids;
    for (const auto& entry : m_selection) ids.push_back(static_cast<uint32_t>(entry.first));
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    if (GuideManager::getInstance()->getCurrentGuideId() == kStrengthenGuideId)
        RoleSenders::sendGuide(kStrengthenGuideId, 0);
    CardSenders::sendStrengthenCard(m_pTarget->id, static_cast<uint32_t>(m_pTarget->cfg->card_type), ids);
}

void StrengthenPage::onStrengthenCardReply(CCObject* result, CCObject* reply) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    m_selection.clear();
    const int ret = intOf(result, -1);
    if (ret != 0) {
        char message[64];
        std::snprintf(message, sizeof message, "Strengthen card failed. code:%d", ret);
        showMessageTips(message);
        return;
    }
    CCDictionary* values = dynamic_cast<CCDictionary*>(reply);
    if (!values) return;
    const CardInfo* card =
        findCard(intOf(values->objectForKey("target_card_type"), 0), intOf(values->objectForKey("target_card_id"), -1));
    if (!card) return;
    setMainCard(card);
    refreshMaterialList();
    m_nSelectedExp = 0;
    m_nSelectedCost = 0;
    updateExpAndCost();
    m_pTableView->reloadData();
    if (m_pOldCardInfo) Notification::post<kOpenStrengthenAnimation>(this, values, m_pOldCardInfo);
    if (m_pSelectAllBtn) selectAllMark()->setVisible(false);
    CC_SAFE_RELEASE_NULL(m_pOldCardInfo);
}

void StrengthenPage::onBackClicked(CCObject*) { Notification::post<kOpenLineupPage>(); }

void StrengthenPage::onAvatarClicked(CCObject*) {
    if (m_pTarget) showCardInfoDialog(m_pTarget, 0);
}

void StrengthenPage::onChangeClicked(CCObject*) {
    if (!m_pTarget) {
        Notification::post<kOpenStrengthenCardChooser>();
        return;
    }
    Notification::post<kOpenStrengthenCardChooser>(nullptr, CCInteger::create(m_pTarget->cfg->card_type),
                                                   CCInteger::create(static_cast<int>(m_pTarget->id)));
}

void StrengthenPage::onForwardClick(CCObject*) {
    if (!m_pTarget) return;
    if (m_pTarget->cfg->card_type == StrengthenRules::kBookType) {
        if (DataManager::getInstance()->getRoleInfo().level < kLootLevel)
            showMessageTips((std::to_string(kLootLevel) + text(99902)).c_str());
        else
            Notification::post<kOpenLootPage>();
        return;
    }
    const int saleItem = targetIsKnight() ? kKnightSaleItem : kEquipmentSaleItem;
    BuyItemPage::showWithItem(ConfigDataManager::getInstance()->getSaleItemCfg(saleItem), 1, 0);
}

NotificationHandlers<StrengthenPage> StrengthenPage::notifications() {
    return {on<kCardStrengthened>(&StrengthenPage::onCardStrengthened),
            on<kSaleItemPurchased>(&StrengthenPage::onSaleItemPurchased),
            on<kItemPurchased>(&StrengthenPage::onSaleItemPurchased),
            on<kRefreshShown>(&StrengthenPage::onRefreshShown)};
}

void StrengthenPage::onCardStrengthened(engine::CCString* first, engine::CCDictionary* second) {
    onStrengthenCardReply(first, second);
}

void StrengthenPage::onSaleItemPurchased() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    refreshMaterialList();
    m_pTableView->reloadData();
}

void StrengthenPage::onRefreshShown() {
    refreshMaterialList();
    m_pTableView->reloadData();
}
