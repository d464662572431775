#include "CardCollectionCell.h"

#include "TulmResource.h"
#include "UIColorFlat.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

CardCollectionCell::CardCollectionCell(const CGRect& frame) : UICollectionViewCell(frame) {
    m_background = contentView()->adoptSubview(std::make_unique<UIImageView>(bounds()));
    auto label = std::make_unique<UILabel>(bounds());
    label->setBackgroundColor(UIColorClear);
    label->setTextAlignment(UITextAlignmentCenter);
    label->setFont(UIFont::systemFontOfSize(12));
    m_label = contentView()->adoptSubview(std::move(label));
    setBackground("card_type.png");
}

std::string CardCollectionCell::text() const { return m_label->text(); }

void CardCollectionCell::setText(const std::string& text) { m_label->setText(text); }

void CardCollectionCell::setBackground(const char* file) {
    std::shared_ptr<UIImage> image = TulmResource::image(file);
    m_background->setImage(image ? image->CGImage() : nullptr);
}

void CardCollectionCell::enSelect() {
    m_selected = true;
    setBackground("card_type_click.png");
    m_label->setTextColor(UIColorFlat::colorFromHexCode("#3b9813"));
}

void CardCollectionCell::disSelect() {
    m_selected = false;
    setBackground("card_type.png");
    m_label->setTextColor(UIColorRGBA{0, 0, 0, 1});
}
