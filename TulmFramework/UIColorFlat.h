#pragma once

#include <string>

#include "UIKit/UIColor.h"

// The SDK's colours: hexadecimal colour codes and the flat palette.
struct UIColorFlat {
    // "#" signs are dropped; three digits stand for six (abc is aabbcc); six digits are opaque;
    // otherwise the digits are red, green, blue and alpha bytes of one 32-bit number. Anything
    // that is no hexadecimal number of at most eight digits is transparent black.
    static UIColorRGBA colorFromHexCode(const std::string& code);
    // Each of red, green and blue: foreground x percentBlend + background x (1 - percentBlend);
    // opaque.
    static UIColorRGBA blendedColorWithForegroundColor(UIColorRGBA foreground, UIColorRGBA backgroundColor,
                                                       CGFloat percentBlend);

    static UIColorRGBA turquoiseColor() { return colorFromHexCode("1ABC9C"); }
    static UIColorRGBA greenSeaColor() { return colorFromHexCode("16A085"); }
    static UIColorRGBA emerlandColor() { return colorFromHexCode("2ECC71"); }
    static UIColorRGBA nephritisColor() { return colorFromHexCode("27AE60"); }
    static UIColorRGBA peterRiverColor() { return colorFromHexCode("3498DB"); }
    static UIColorRGBA belizeHoleColor() { return colorFromHexCode("2980B9"); }
    static UIColorRGBA amethystColor() { return colorFromHexCode("9B59B6"); }
    static UIColorRGBA wisteriaColor() { return colorFromHexCode("8E44AD"); }
    static UIColorRGBA wetAsphaltColor() { return colorFromHexCode("34495E"); }
    static UIColorRGBA midnightBlueColor() { return colorFromHexCode("2C3E50"); }
    static UIColorRGBA sunflowerColor() { return colorFromHexCode("F1C40F"); }
    static UIColorRGBA tangerineColor() { return colorFromHexCode("F39C12"); }
    static UIColorRGBA carrotColor() { return colorFromHexCode("E67E22"); }
    static UIColorRGBA pumpkinColor() { return colorFromHexCode("D35400"); }
    static UIColorRGBA alizarinColor() { return colorFromHexCode("E74C3C"); }
    static UIColorRGBA pomegranateColor() { return colorFromHexCode("C0392B"); }
    static UIColorRGBA cloudsColor() { return colorFromHexCode("ECF0F1"); }
    static UIColorRGBA silverColor() { return colorFromHexCode("BDC3C7"); }
    static UIColorRGBA concreteColor() { return colorFromHexCode("95A5A6"); }
    static UIColorRGBA asbestosColor() { return colorFromHexCode("7F8C8D"); }

    // A colour of 8-bit channels, as the pages give their colours; opaque unless told.
    static UIColorRGBA rgb(int red, int green, int blue, CGFloat alpha = 1) {
        return UIColorRGBA{red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
};
