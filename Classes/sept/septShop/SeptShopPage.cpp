#include "SeptShopPage.h"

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
#include "SeptShopItem.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptShopPage";
const char* kSheet = "ui_shop.plist";
const int kRootZOrder = 10;
const int kExchanged = 1201;
const int kSaleItemPurchased = 1211;
const int kItemPurchased = 1212;
const int kItemUsed = 1213;
const int kNoSept = 1252;
const int kOpenHomePage = 1105;
const int kOpenSeptMainPage = 1380;
const int kBoxTag = 1;
const unsigned kBoughtText = 26001;
const unsigned kUsedText = 26002;
const CCSize kCellSize(612, 266);

int integerOf(CCObject* object, int otherwise) {
    const CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : otherwise;
}

void namedTip(unsigned text, const std::string& name) {
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(text, {name.c_str()}).c_str());
}

void showCardAward(CCDictionary* card) {
    const CCInteger* id = card ? dynamic_cast<CCInteger*>(card->objectForKey("id")) : nullptr;
    const CCInteger* type = card ? dynamic_cast<CCInteger*>(card->objectForKey("type")) : nullptr;
    if (id && type) GameServices::ui().showAwardScene(type->getValue(), id->getValue(), 0);
}

}  // namespace

SeptShopPage* SeptShopPage::create() {
    SeptShopPage* page = new SeptShopPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SeptShopPage::scene() {
    SeptShopPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

SeptShopPage::~SeptShopPage() {
    CC_SAFE_RELEASE(m_pTableViewNode);
    CC_SAFE_RELEASE(m_pTabBtn[0]);
    CC_SAFE_RELEASE(m_pTabBtn[1]);
    CC_SAFE_RELEASE(m_pGoods);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

CCArray* SeptShopPage::goodsOfTab(int tab) {
    CCArray* goods = CCArray::create();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    CCDictElement* element = nullptr;
    CCDictionary* sales = config->getSaleItemCfgs();
    CCDictionary* items = config->getGameItemCfgs();
    if (tab == kBoxTab) {
        CCDICT_FOREACH(sales, element) {
            auto* sale = dynamic_cast<SaleItemCfg*>(element->getObject());
            if (sale && sale->tag == kBoxTag && sale->is_sept_show) goods->addObject(sale);
        }
    } else {
        CCDICT_FOREACH(items, element) {
            auto* item = dynamic_cast<GameItemCfg*>(element->getObject());
            if (item && item->is_sept_show) goods->addObject(item);
        }
    }
    return goods;
}

bool SeptShopPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pTableViewNode || !m_pTabBtn[0] || !m_pTabBtn[1]) {
        CCLog("SeptShopPage: %s cannot be read or lacks one of its members", layoutFile());
        return false;
    }
    addChild(root, kRootZOrder);
    createTableView();
    m_nCurrentTab = kBoxTab;
    rebuildList();
    m_pTabBtn[0]->selected();
    m_pTableView->reloadData();
    return true;
}

void SeptShopPage::createTableView() {
    m_pTableView = CCTableView::create(this, CCSizeZero);
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = m_pTableViewNode->getContentSize();
    m_pTableView->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pTableView->setViewSize(size);
    m_pTableViewNode->addChild(m_pTableView);
}

void SeptShopPage::rebuildList() {
    CC_SAFE_RELEASE(m_pGoods);
    m_pGoods = goodsOfTab(m_nCurrentTab);
    m_pGoods->retain();
}

void SeptShopPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this);
}

void SeptShopPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool SeptShopPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptShopPage";
    if (member == "m_pTableViewNode") return bindCCBMember(m_pTableViewNode, node, owner, name);
    if (member == "m_pTabBtnBox") return bindCCBMember(m_pTabBtn[0], node, owner, name);
    if (member == "m_pTabBtnItem") return bindCCBMember(m_pTabBtn[1], node, owner, name);
    return false;
}

SEL_MenuHandler SeptShopPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickTabBtn") return menu_selector(SeptShopPage::onClickTabBtn);
    if (selector == "onClickBackBtn") return menu_selector(SeptShopPage::onClickBackBtn);
    return nullptr;
}

CCSize SeptShopPage::cellSizeForTable(CCTableView*) { return kCellSize; }

unsigned int SeptShopPage::numberOfCellsInTableView(CCTableView*) { return m_pGoods ? m_pGoods->count() : 0; }

CCTableViewCell* SeptShopPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<SeptShopItem*>(table->dequeueCell());
    if (!row) {
        row = SeptShopItem::create();
        if (!row) return nullptr;
        row->setAnchorPoint(CCPoint(0.5f, 0.5f));
        row->setImageLoader(&m_imageLoader);
    }
    if (m_pGoods && index < m_pGoods->count()) {
        row->setIdx(index);
        row->setItem(dynamic_cast<ItemCfg*>(m_pGoods->objectAtIndex(index)));
    }
    return row;
}

void SeptShopPage::onClickTabBtn(CCObject* sender) {
    const CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    m_nCurrentTab = button->getTag() - 1;
    rebuildList();
    m_pTableView->reloadData();
}

void SeptShopPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenSeptMainPage);
}

void SeptShopPage::onSaleItemPurchased(NotificationMsg* message) {
    const int ret = integerOf(message->first, -1);
    if (ret != 0) {
        showErrorTips(ret);
        return;
    }
    auto* bought = dynamic_cast<CCDictionary*>(message->second);
    if (!bought) return;
    if (auto* card = dynamic_cast<CCDictionary*>(bought->objectForKey("card"))) {
        showCardAward(card);
        return;
    }
    if (const SaleItemCfg* sale =
            ConfigDataManager::getInstance()->getSaleItemCfg(integerOf(bought->objectForKey("sale_item_info_id"), 0)))
        namedTip(kBoughtText, sale->name);
}

void SeptShopPage::onNotification(NotificationMsg* message) {
    const int id = message->id;
    if (id != kSaleItemPurchased && id != kItemPurchased && id != kItemUsed && id != kExchanged && id != kNoSept)
        return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    const int ret = integerOf(message->first, -1);
    switch (id) {
        case kSaleItemPurchased:
            onSaleItemPurchased(message);
            break;
        case kItemPurchased:
        case kItemUsed:
            if (ret != 0) break;
            if (const GameItemCfg* item =
                    ConfigDataManager::getInstance()->getGameItemCfg(integerOf(message->second, 0)))
                namedTip(id == kItemPurchased ? kBoughtText : kUsedText, item->name);
            break;
        case kExchanged:
            if (ret == 0) showCardAward(dynamic_cast<CCDictionary*>(message->second));
            break;
        default:
            NotificationManager::getInstance()->postNotification(kOpenHomePage);
            break;
    }
}
