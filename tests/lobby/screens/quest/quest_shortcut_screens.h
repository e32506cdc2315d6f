/*
 * Stands in for the screens a shortcut would open and appends a short word to a list owned by the
 * caller. The shop, party setup, daily quest and patrol calls are noted; the other overrides do
 * nothing, so a call to one of them leaves no trace.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/db/character.h"
#include "ui/helpers/shortcut_screens.h"

// Notes the screens other lobby parts build that a quest or event shortcut opens.
class QuestShortcutScreens : public IShortcutScreens {
public:
    // Keeps a reference, so the list has to outlive this object.
    explicit QuestShortcutScreens(std::vector<std::string>& calls) : calls_(calls) {}
    // The category and the flag are dropped, so "Shop" does not tell which shop page was asked
    // for.
    void ShowShop(ShopCategoryType, bool) override { calls_.push_back("Shop"); }
    void ShowCharacterInfo(CharacterSlotType, const std::string&) override {}
    void ShowEquip(Gear, const std::shared_ptr<QARVO::Model::DB::Character>&) override {}
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo&, bool) override {}
    void ShowModeSelect(ModeSelect) override {}
    void ShowSummon(ShopSubCategoryType) override {}
    void ShowPartySetup() override { calls_.push_back("PartySetup"); }
    void ShowDailyQuest() override { calls_.push_back("DailyQuest"); }
    void ShowPatrol() override { calls_.push_back("Patrol"); }
    void ShowRankUp(Gear) override {}

private:
    std::vector<std::string>& calls_;
};
