#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A small modal card that tells what something is: a name, an icon over its rarity background and
// a description, closed by its close button ("onClickCloseBtn"). The family differs only in the
// members it binds and the one call that fills them; each is made by the layout factory and is
// given up when its layout lacks one of its members.
class BaseTipDialog : public LayoutOwner<BaseTipDialog, CCDialog> {
public:
    static const char* itemInfoFile() { return "happy_table_item_info_dialog.ccbi"; }
    static constexpr int kIconHolderTag = 1001;
    static constexpr int kIconBackgroundTag = 1000;

    // The dialog of the family names itself; its layout binds the name, the icon and the description.
    explicit BaseTipDialog(const char* owner);
    // A dialog whose layout binds members of its own instead of those three.
    BaseTipDialog(const char* owner, Members own);

    // The image on a holder inside the icon frame, the background of the star's rarity behind it.
    void setIcon(const std::string& imagePath, int star);

    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::CCSprite* getIconSprite() const { return m_pSpriteIcon; }

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteIcon = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    CCAsynImageLoader m_imageLoader;
};
