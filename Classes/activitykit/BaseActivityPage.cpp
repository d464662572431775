#include "BaseActivityPage.h"

#include "sprite_nodes/CCSprite.h"

#include <string>
#include <utility>

using namespace engine;

namespace {

std::vector<PageMember> withRow(std::vector<PageMember> rows, PageMember row) {
    rows.push_back(row);
    return rows;
}

}  // namespace

BaseActivityPage::BaseActivityPage(const char* owner, const char* layout, std::vector<PageMember> members,
                                   CallbackRows callbacks)
    : BasePage(owner, layout, withRow(std::move(members), {"m_pSpriteBG", &m_pSpriteBG}), std::move(callbacks)) {}

void BaseActivityPage::loadBackground(int number) {
    const std::string picture = "mainresource/activity/activity_" + std::to_string(number) + "_bg.png";
    m_imageLoader.loadImage(picture, m_pSpriteBG, true, nullptr, nullptr);
}
