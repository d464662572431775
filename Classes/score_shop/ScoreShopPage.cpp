#include "ScoreShopPage.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "ScoreShopItem.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const int kExchanged = 1201, kSaleBought = 1211, kItemBought = 1212, kItemUsed = 1213, kLeftClan = 1252;
const int kOpenRotaryTable = 1448, kOpenHomePage = 1105;
const int kRootZOrder = 10;
const unsigned kBoughtText = 26001, kUsedText = 26002;
const CCSize kCellSize(612, 266);

int integerOf(CCObject* object, int fallback) {
    CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : fallback;
}

void namedTip(unsigned text, const std::string& name) {
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(text, {name.c_str()}).c_str());
}

// The card a reply gained, shown in the award scene.
void showCardAward(CCDictionary* card) {
    CCInteger* id = card ? dynamic_cast<CCInteger*>(card->objectForKey("id")) : nullptr;
    CCInteger* type = card ? dynamic_cast<CCInteger*>(card->objectForKey("type")) : nullptr;
    if (id && type) GameServices::ui().showAwardScene(type->getValue(), id->getValue(), 0);
}

}  // namespace

ScoreShopPage* ScoreShopPage::create() {
    ScoreShopPage* page = new ScoreShopPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* ScoreShopPage::scene() {
    CCSceneBase* scene = CCSceneBase::create("ScoreShopPage");
    if (!scene) return nullptr;
    if (ScoreShopPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

ScoreShopPage::~ScoreShopPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_shop.plist");
    CC_SAFE_RELEASE(m_pTableViewNode);
    for (CCMenuItem*& tab : m_pTabBtn) CC_SAFE_RELEASE(tab);
    CC_SAFE_RELEASE(m_pItemList);
}

bool ScoreShopPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pTableViewNode || !m_pTabBtn[0] || !m_pTabBtn[1]) {
        CCLog("%s: %s cannot be read or lacks one of its members", ownerName(), layoutFile());
        return false;
    }
    addChild(root, kRootZOrder);
    const CCSize size = m_pTableViewNode->getContentSize();
    m_pTableView = CCTableView::create(this, CCSize(0, 0));
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pTableView->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pTableView->setViewSize(size);
    m_pTableViewNode->addChild(m_pTableView);
    m_nCurrentTab = 0;
    buildList(0);
    m_pTabBtn[0]->selected();
    m_pTableView->reloadData();
    return true;
}

void ScoreShopPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this);
}

void ScoreShopPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool ScoreShopPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pTableViewNode") return bindCCBMember(m_pTableViewNode, node, ownerName(), name);
    if (member == "m_pTabBtnItem") return bindCCBMember(m_pTabBtn[0], node, ownerName(), name);
    if (member == "m_pTabBtnBox") return bindCCBMember(m_pTabBtn[1], node, ownerName(), name);
    return false;
}

SEL_MenuHandler ScoreShopPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickTabBtn") return menu_selector(ScoreShopPage::onClickTabBtn);
    if (selector == "onClickBackBtn") return menu_selector(ScoreShopPage::onClickBackBtn);
    return nullptr;
}

bool ScoreShopPage::isListed(const ItemCfg& item) const { return item.is_score_show; }

ScoreShopItem* ScoreShopPage::createRow() const { return ScoreShopItem::create(); }

void ScoreShopPage::buildList(int tab) {
    CC_SAFE_RELEASE(m_pItemList);
    m_pItemList = CCArray::create();
    m_pItemList->retain();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    CCDictionary* rows = tab == 0 ? config->getGameItemCfgs() : tab == 1 ? config->getSaleItemCfgs() : nullptr;
    if (!rows) return;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(rows, element) {
        auto* item = dynamic_cast<ItemCfg*>(element->getObject());
        if (item && isListed(*item)) m_pItemList->addObject(item);
    }
}

void ScoreShopPage::onClickTabBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    m_nCurrentTab = button->getTag() - 1;
    buildList(m_nCurrentTab);
    m_pTableView->reloadData();
}

void ScoreShopPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenRotaryTable);
}

CCSize ScoreShopPage::cellSizeForTable(CCTableView*) { return kCellSize; }

unsigned int ScoreShopPage::numberOfCellsInTableView(CCTableView*) { return m_pItemList ? m_pItemList->count() : 0; }

CCTableViewCell* ScoreShopPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    ScoreShopItem* row = dynamic_cast<ScoreShopItem*>(table->dequeueCell());
    if (!row) {
        row = createRow();
        if (!row) return nullptr;
        row->setAnchorPoint(CCPoint(0.5f, 0.5f));
        row->setImageLoader(&m_imageLoader);
    }
    if (m_pItemList && index < m_pItemList->count()) {
        row->setCellIndex(int(index));
        row->setItem(static_cast<ItemCfg*>(m_pItemList->objectAtIndex(index)));
    }
    return row;
}

void ScoreShopPage::onNotification(NotificationMsg* message) {
    if (!message) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    const int ret = integerOf(message->first, -1);
    ConfigDataManager* config = ConfigDataManager::getInstance();
    switch (message->id) {
        case kExchanged:
            if (ret == 0) showCardAward(dynamic_cast<CCDictionary*>(message->second));
            break;
        case kSaleBought: {
            if (ret != 0) {
                showErrorTips(ret);
                break;
            }
            CCDictionary* reply = dynamic_cast<CCDictionary*>(message->second);
            CCObject* saleId = reply ? reply->objectForKey("sale_item_info_id") : nullptr;
            if (!saleId) break;
            if (CCDictionary* card = dynamic_cast<CCDictionary*>(reply->objectForKey("card"))) {
                showCardAward(card);
            } else if (const SaleItemCfg* sale = config->getSaleItemCfg(integerOf(saleId, 0))) {
                namedTip(kBoughtText, sale->name);
            }
            break;
        }
        case kItemBought:
        case kItemUsed:
            if (ret != 0 || !message->second) break;
            if (const GameItemCfg* item = config->getGameItemCfg(integerOf(message->second, 0)))
                namedTip(message->id == kItemBought ? kBoughtText : kUsedText, item->name);
            break;
        case kLeftClan:
            NotificationManager::getInstance()->postNotification(kOpenHomePage);
            break;
        default:
            break;
    }
}
