#pragma once

#include <map>
#include <memory>
#include <string>

#include "UIKit/UIColor.h"
#include "UIKit/UIControl.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIGeometry.h"

class UIImage;

enum UIButtonType {
    UIButtonTypeCustom = 0,
    UIButtonTypeRoundedRect = 1,
};

// A control with a title, an image and a background image for each state; a state without its
// own falls back to the normal one. The background fills the bounds, the image and the title sit
// side by side in the middle of the bounds less the title insets.
class UIButton : public UIControl {
public:
    explicit UIButton(const CGRect& frame);
    static std::unique_ptr<UIButton> buttonWithType(UIButtonType type);

    bool isKindOfClassNamed(const std::string& className) const override;

    void setTitle(const std::string& title, unsigned state);
    std::string titleForState(unsigned state) const;
    void setTitleColor(UIColorRGBA colour, unsigned state);
    UIColorRGBA titleColorForState(unsigned state) const;
    void setImage(std::shared_ptr<UIImage> image, unsigned state);
    std::shared_ptr<UIImage> imageForState(unsigned state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, unsigned state);
    std::shared_ptr<UIImage> backgroundImageForState(unsigned state) const;

    // What the button shows now.
    std::string currentTitle() const { return titleForState(state()); }
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }
    std::shared_ptr<UIImage> currentBackgroundImage() const { return backgroundImageForState(state()); }

    std::shared_ptr<UIFont> titleFont() const { return font_; }
    void setTitleFont(std::shared_ptr<UIFont> font) { font_ = std::move(font); }
    UIEdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets) { titleInsets_ = insets; }
    // The title's rectangle in the button's coordinates as it is drawn now.
    CGRect titleRect() const;
    // Fits the frame's size to the title and image.
    void sizeToFit();

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }
    // The accessibility label when set, else the current title.
    std::string accessibilityText() const override;

private:
    template <typename T>
    static T lookUp(const std::map<unsigned, T>& values, unsigned state, const T& none);
    CGSize contentSize() const;

    std::map<unsigned, std::string> titles_;
    std::map<unsigned, UIColorRGBA> titleColors_;
    std::map<unsigned, std::shared_ptr<UIImage>> images_;
    std::map<unsigned, std::shared_ptr<UIImage>> backgrounds_;
    std::shared_ptr<UIFont> font_;
    UIEdgeInsets titleInsets_ = UIEdgeInsetsZero;
};
