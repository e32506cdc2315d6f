#pragma once

#include "platform/render/color.h"
#include "platform/render/material_look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class QvText;

namespace UI {

class QvButton;

// Greys out texts, images and buttons, and gives them their colours back.
class GrayExtension {
public:
    // The built-in resource of the grey-scale material.
    static constexpr const char* UI_Grayscale = "Material/UI_Grayscale";
    // The colour of a greyed text, and of a greyed image that changes colour too.
    static constexpr platform::Color TextGray{0x82 / 255.0f, 0x82 / 255.0f, 0x82 / 255.0f, 1};
    static constexpr platform::Color Gray{0x8C / 255.0f, 0x8C / 255.0f, 0x8C / 255.0f, 1};

    // Text colour grey or white.
    static void SetGray(QvText& text, bool isGray);
    // The image and every image below it: the grey-scale material or the default one; with
    // `changeColor` also grey or white.
    static void SetGray(platform::Image& image, bool isGray, bool changeColor);
    // That image alone, material and colour.
    static void SetGrayImage(platform::Image& image, bool isGray);
    // The image on the button's object (material and colour), then every text below the button.
    static void SetGray(platform::Button& button, bool isGray);
    // Every image below the button, each with the images below it, and every text below it.
    static void SetGray(QvButton& button, bool isGray, bool changeColor);

    // The grey-scale material, loaded once.
    static const platform::MaterialLook* GrayMaterial();
};

}  // namespace UI
