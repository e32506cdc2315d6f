/*
 * Works out which languages a player can pick by reading the lobby template as plain JSON, without
 * building the scene. Read parses the file, FindSettingPanel locates the panel's component in the
 * object tree, and ShownAt follows each button's path from the root to see whether its object is
 * visible. A failed read ends in Fault with no names; a missing file gives neither.
 */
#include "apps/qarvo-data/settings_languages.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace {

// Pairs a field of the panel component, whose value is an object path, with the language name
// reported for it.
struct LanguageButton {
    const char* Field;
    const char* Language;
};

// The Settings panel's language buttons, as its component names them.
constexpr LanguageButton kButtons[] = {{"_englishBt", "English"}, {"_koreanBt", "Korean"}, {"_japaneseBt", "Japanese"}};

// Depth first: a node's own components are tried before its children, and the first match wins.
// The result points into the given tree, so that tree must outlive it.
const nlohmann::json* FindSettingPanel(const nlohmann::json& node) {
    if (node.contains("components") && node["components"].is_array()) {
        for (const auto& component : node["components"]) {
            if (component.value("type", std::string()) == "SettingPanel") return &component;
        }
    }
    if (node.contains("children") && node["children"].is_array()) {
        for (const auto& child : node["children"]) {
            if (const nlohmann::json* found = FindSettingPanel(child)) return found;
        }
    }
    return nullptr;
}

// An object without an "active" entry counts as shown; just an explicit false hides it.
bool Shown(const nlohmann::json& node) { return !node.contains("active") || node["active"] != false; }

// Whether the object at a path below the root ("Main/Settings/...") is there and shown. Its parents
// may be hidden: the panel shows the language list only when asked.
bool ShownAt(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* node = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Takes one name off the front per round: "Main/Settings" gives "Main" and leaves
        // "Settings", then the last round has no slash, takes the whole rest and leaves the path
        // empty, which ends the loop.
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const nlohmann::json* next = nullptr;
        if (node->contains("children") && (*node)["children"].is_array()) {
            for (const auto& child : (*node)["children"]) {
                if (child.value("name", std::string()) == name) {
                    // The first child of that name is followed, and a later sibling with the same
                    // name is not tried.
                    next = &child;
                    break;
                }
            }
        }
        if (next == nullptr) return false;
        node = next;
    }
    return Shown(*node);
}

}  // namespace

OfferedLanguages OfferedLanguages::Read(const std::filesystem::path& lobbyTemplate) {
    OfferedLanguages offered;
    // A root without the lobby has no Settings panel to offer anything.
    if (!std::filesystem::exists(lobbyTemplate)) return offered;
    std::ifstream in(lobbyTemplate);
    // With exceptions turned off, bad JSON yields a discarded value, and an unopened file yields
    // null. Neither is an object, so one test below covers both.
    const nlohmann::json root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        offered.Fault = lobbyTemplate.filename().string() + " does not read as JSON";
        return offered;
    }
    const nlohmann::json* panel = FindSettingPanel(root);
    if (panel == nullptr) {
        offered.Fault = lobbyTemplate.filename().string() + " holds no SettingPanel";
        return offered;
    }
    for (const LanguageButton& button : kButtons) {
        const auto path = panel->find(button.Field);
        // A button whose field is absent, is not a string or leads to no visible object is left
        // out without a fault.
        if (path != panel->end() && path->is_string() && ShownAt(root, path->get<std::string>())) offered.Names.push_back(button.Language);
    }
    return offered;
}
