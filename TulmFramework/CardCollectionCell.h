#pragma once

#include <string>

#include "UIKit/UICollectionView.h"

class UIImageView;
class UILabel;

// A card type or amount cell: a centred text over the card background, green on the selected
// background when selected.
class CardCollectionCell : public UICollectionViewCell {
public:
    explicit CardCollectionCell(const CGRect& frame);

    std::string text() const;
    void setText(const std::string& text);
    void enSelect();
    void disSelect();
    bool isSelectedLook() const { return m_selected; }

private:
    void setBackground(const char* file);

    UIImageView* m_background = nullptr;
    UILabel* m_label = nullptr;
    bool m_selected = false;
};
