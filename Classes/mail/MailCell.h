#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class MailInfo;
class MailRows;
namespace engine {
class CCInteger;
class CCHtmlTTF;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the mail list: the mail's title and text, the sender's head, the processed mark and
// the button that opens the mail (1301 with the row index). The mark shows as soon as the mail is
// processed (1275), before the list is rebuilt.
class MailCell : public LayoutOwner<MailCell, CCTableViewItem> {
public:
    MailCell();
    static const int kHeadTag = 100;
    static const int kStarBackgroundTag = 200;

    ~MailCell() override;

    void onEnter() override;
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // Where the row finds the mail of its index: the page that owns the list, which outlives it.
    void setRows(const MailRows* rows) { m_pRows = rows; }
    void setMailInfo(const MailInfo& mail, unsigned row);
    void setHeadIcon(uint32_t heroId);

    uint32_t getMailId() const { return m_mailId; }
    engine::CCLabelTTF* getTypeLabel() const { return m_pLabelType; }
    engine::CCHtmlTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::CCSprite* getHead() const { return m_pHead; }
    engine::CCSprite* getStatus() const { return m_pStatus; }
    engine::CCMenuItem* getDealButton() const { return m_pDealBtn; }

private:
    // Hears kMailProcessed.
    void onMailProcessed(engine::CCInteger* first);
    void onDealBtnClick(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelType = nullptr;
    engine::CCHtmlTTF* m_pLabelDesc = nullptr;
    engine::CCSprite* m_pHead = nullptr;
    engine::CCSprite* m_pStatus = nullptr;
    engine::CCMenuItem* m_pDealBtn = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    uint32_t m_mailId = UINT32_MAX;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    const MailRows* m_pRows = nullptr;

    // What it hears, for its life.
    static NotificationHandlers<MailCell> notifications();
    NotificationSubscription<MailCell> m_notifications{*this, notifications()};
};
