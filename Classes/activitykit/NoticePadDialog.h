#pragma once

#include <string>

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCHtmlEventDelegate.h"

namespace engine {
class CCString;
class CCInteger;
}  // namespace engine

namespace engine {
class CCArray;
class CCDictionary;
class CCSprite;
namespace extension {
class CCScrollView;
}
}  // namespace engine
class CCSlideShowNode;

// The notice pad: the model's text notices in a scrolling column, their links leading to game
// screens, above them a slide show of the advertisement pictures; close and enter game both close
// it.
class NoticePadDialog : public LayoutOwner<NoticePadDialog, CCDialog>, public engine::CCHtmlEventDelegate {
public:
    NoticePadDialog();
    static const int kLinkClicked = 0;

    // The shown dialog; null when it cannot be made or its layout has no notice list.
    static NoticePadDialog* showNoticePad();
    ~NoticePadDialog() override;

    bool setupContent();
    void onEnter() override;
    void onExit() override;
    void onHtmlEvent(int eventType, engine::CCObject* data) override;
    // A link of a notice's body was touched (event type 0).
    void onHtmlLinkClicked(int eventType, engine::CCObject* data);
    // What a body link leads to: the notifications it posts, nothing for a web or unknown link.
    static void followLink(const std::string& link);

    engine::CCArray* getPages() const { return m_pPages; }
    engine::CCNode* getNoticeContainer();

private:
    // Hears kPictureDownloaded.
    void onPictureDownloaded(engine::CCInteger* first, engine::CCString* second);
    bool buildNoticeList();
    void setupAdPages();
    void loadPage(unsigned index, const std::string& path);
    void onAdImageLoaded(const char* name, engine::CCObject* texture);
    void closeNoticePad(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    engine::CCArray* m_pPages;
    engine::CCDictionary* m_pPageByPath;
    unsigned m_nLoadedPictures = 0;
    // Without the list there is no dialog (setupContent); without the slide show no pictures.
    engine::extension::CCScrollView* m_pContentView = nullptr;
    CCSlideShowNode* m_pAdNode = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<NoticePadDialog> notifications();
    NotificationSubscription<NoticePadDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
