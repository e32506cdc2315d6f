#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite_frame.h"

namespace platform {

// A sprite atlas: one picture and a manifest of named rectangles in it. The manifest is JSON (the
// text of a .spriteatlas file beside the picture):
//
//     {"image": "demo.png",
//      "sprites": {"panel": {"x": 0, "y": 0, "w": 96, "h": 96, "border": [24, 24, 24, 24]}}}
//
// x and y are the rectangle's top-left pixel; the optional border is left, bottom, right, top.
class Atlas {
public:
    // nullptr, with the file and the reason logged, when the manifest or its picture cannot be read
    // or a rectangle is malformed or leaves the picture.
    static std::shared_ptr<Atlas> Load(const std::filesystem::path& manifestFile);
    // The manifest text with the picture's file given; same failures as Load.
    static std::shared_ptr<Atlas> Parse(std::string name, std::string_view manifest, const std::filesystem::path& folder);

    const std::string& Name() const { return name_; }
    // nullptr when the atlas has no sprite of that name.
    std::shared_ptr<const SpriteFrame> Find(std::string_view spriteName) const;
    std::vector<std::string> SpriteNames() const;

private:
    Atlas(std::string name, std::shared_ptr<const Bitmap> pixels) : name_(std::move(name)), pixels_(std::move(pixels)) {}

    std::string name_;
    std::shared_ptr<const Bitmap> pixels_;
    std::map<std::string, std::shared_ptr<const SpriteFrame>, std::less<>> sprites_;
};

}  // namespace platform
