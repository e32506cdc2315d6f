/*
 * Builds the sub tutorials that play in the lobby, from icon unlocks and plain narrations to
 * guided walks through popups. Each script is a decision, a list of steps and in some cases a
 * further callback that repeats the script's refreshes. Every decision declines outside the lobby
 * before it looks at anything else, which is what lets decisions and steps use L(). Steps work on
 * the shared tutorial overlay, so each has to remove what the previous one left behind. The last
 * step of each script calls CompleteSub, without which the script wouldn't end.
 */
#include <memory>
#include <string>
#include <vector>

#include "foundation/locale/locale_manager.h"
#include "lobby/shell/tutorial/table_sub_tutorial.h"
#include "lobby/shell/tutorial/tutorial_scripts.h"
#include "player/combine/combine_helper.h"
#include "player/db/progress.h"
#include "services/internal/progress_key.h"

namespace QARVO::Lobby {

namespace {

using namespace TutorialSteps;
using S = SubTutorialStepType;
using K = SubTutorialType;
using C = CodeLocale;
using Show = TableSubTutorial::Show;
using Scripts = std::vector<std::unique_ptr<StepSubTutorial>>;

// Returns a reference and so has no way to say that the lobby is absent; decisions check InLobby
// before they call it.
ITutorialLobby& L() { return TutorialManager::Lobby(); }

// The text is looked up in the current locale when the step runs, not when the script is built.
// Unlocks that share one lobby icon, such as the dungeons on the Map icon, pass a sprite name to
// tell themselves apart.
void Unlock(const char* textKey, ContentIconType icon, std::string sprite = {}) {
    TutorialManager::View().ShowUnLockIcon(LocaleManager::Instance().Get(textKey), UnlockTarget{L().IconImage(icon), std::move(sprite)});
}

// Points at the control of `step` inside its popup once the popup has laid out, if the step is
// still current then.
void PointInPopup(S step, bool frontButton = false, int32_t rotation = 0, float delay = 0) {
    // The lookup goes through Later even with a delay of 0. The step and options are captured by
    // value because the calling step has returned by the time this runs.
    TutorialManager::Later(delay, [step, frontButton, rotation] {
        const StepSubTutorial* current = TutorialManager::CurrentSubTutorial();
        // The tutorial may have ended or moved on during the wait, and the late call is then
        // dropped so that it can't point at an old control over a newer step. It follows that the
        // step passed in must be the one current at that place in the script, or nothing would
        // ever be pointed at.
        if (current == nullptr || current->CurStep() != step) return;
        platform::SceneObject* target = L().PopupTarget(step);
        if (frontButton) PointWithFrontButton(target, rotation);
        else Point(target, rotation);
    });
}

// Makes a step that only speaks. It leaves the overlay as it is, so a step that has pointed at
// something needs a Hide before or after it.
Show Say(C text) {
    return [text] { Narrate(text); };
}
// Makes the closing step for scripts that end on a spoken line: narration and overlay go before
// the completion is reported.
Show EndWithNarration() {
    return [] {
        HideNarration();
        Hide();
        TutorialManager::CompleteSub();
    };
}

// Makes the decision for a tutorial tied to a stretch of progress. Mind the argument order, the
// end before the start: ("Chapter_3", "Chapter_2") plays once Chapter_2 is cleared and counts as
// passed once Chapter_3 is. The end is tested first, because by then the start is normally cleared
// too. Both pointers are kept in the decision, so they must be literals.
TableSubTutorial::Decide LobbyPassedStarts(const char* passed, const char* starts) {
    return [passed, starts](const TableSubTutorial&) {
        if (!TutorialManager::InLobby()) return SubStart::Decline;
        if (Cleared(passed)) return SubStart::Passed;
        return Cleared(starts) ? SubStart::Play : SubStart::Decline;
    };
}

// The unlocks up to the Map icon form a chain in which each starts at the clear that retires the
// one before: Summon from Chapter_2 to Chapter_3, CharacterInfo from Chapter_3 to Chapter_4, and
// so on to the Map icon from Chapter_8 to Chapter_9. Changing one bound therefore opens a gap or
// an overlap with its neighbour.
void AddContentUnlocks(Scripts& scripts) {
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenSummon, S::ContentsOpenSummon_IconOpen, LobbyPassedStarts("Chapter_3", "Chapter_2"),
        std::vector<Show>{[] {
                              // The icons are refreshed before the unlock takes one of them as its
                              // target.
                              L().RefreshIcon();
                              Unlock("Lobby_Menu_Summon", ContentIconType::Summon);
                          },
                          [] {
                              // Completion comes before the refreshes, so the icon and its red dot
                              // are brought up to date with the tutorial already done.
                              TutorialManager::CompleteSub();
                              L().RefreshIcon();
                              L().RefreshModel(RedDotType::SummonIcon);
                          }},
        [] {
            // The trailing callback repeats the last step's refreshes but neither shows nor
            // completes anything, so it can update the lobby without the steps being played.
            L().RefreshModel(RedDotType::SummonIcon);
            L().RefreshIcon();
        }));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenCharacterInfo, S::ContentsOpenCharacterInfo_IconOpen, LobbyPassedStarts("Chapter_4", "Chapter_3"),
        std::vector<Show>{[] {
                              L().RefreshIcon();
                              Unlock("Lobby_Menu_CharacterInfo", ContentIconType::CharacterInfo);
                          },
                          [] {
                              L().RefreshIcon();
                              TutorialManager::CompleteSub();
                          }},
        [] { L().RefreshIcon(); }));
    // Shared by the last step and the trailing callback so that both refresh the same set. It
    // captures nothing and is copied into each of them, as this local is gone when the scripts
    // run.
    auto shopRefreshes = [] {
        L().RefreshGrowthFoundModels();
        L().RefreshModel(RedDotType::SeasonPassIcon);
        L().RefreshModel(RedDotType::MonthlyFeeIcon);
        L().RefreshShopModels();
    };
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenShop, S::ContentsOpenShop_ShopIconOpen, LobbyPassedStarts("Chapter_5", "Chapter_4"),
        std::vector<Show>{[] {
                              L().RefreshIcon();
                              Unlock("Lobby_Menu_Shop", ContentIconType::Shop);
                          },
                          [shopRefreshes] {
                              L().RefreshIcon();
                              shopRefreshes();
                              TutorialManager::CompleteSub();
                          }},
        [shopRefreshes] {
            shopRefreshes();
            L().RefreshIcon();
        }));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenQuest, S::ContentsOpenQuest_QuestIconOpen, LobbyPassedStarts("Chapter_6", "Chapter_5"),
        std::vector<Show>{[] { Unlock("Lobby_Menu_Quest", ContentIconType::Quest); },
                          [] {
                              L().RefreshIcon();
                              L().RefreshMissionModels();
                              Hide();
                              TutorialManager::CompleteSub();
                          }},
        [] { L().RefreshMissionModels(); }));
    // One script unlocks two icons in a row, Bag and then Event, within the single stretch from
    // Chapter_6 to Chapter_7.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenEvent, S::ContentsOpenEvent_BagIconOpen, LobbyPassedStarts("Chapter_7", "Chapter_6"),
        std::vector<Show>{[] {
                              L().RefreshIcon();
                              Unlock("Lobby_Menu_Bag", ContentIconType::Bag);
                          },
                          [] {
                              L().RefreshIcon();
                              L().RefreshModel(RedDotType::BagIcon);
                              // The second unlock opens in the same step that settles the first,
                              // after the Bag icon and its red dot have been refreshed.
                              Unlock("Lobby_Menu_Event", ContentIconType::Event);
                          },
                          [] {
                              L().RefreshModel(RedDotType::EventIcon);
                              TutorialManager::CompleteSub();
                              // Attendance and icons are refreshed after the completion, while the
                              // Event red dot is refreshed before it.
                              L().RefreshAttendance();
                              L().RefreshIcon();
                          }},
        [] { L().RefreshModel(RedDotType::EventIcon); }));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenPatrol, S::ContentsOpenPatrol_PatrolIconOpen, LobbyPassedStarts("Chapter_8", "Chapter_7"),
        std::vector<Show>{[] { Unlock("Lobby_Menu_Patrol", ContentIconType::Patrol); },
                          [] {
                              L().RefreshIcon();
                              // The unlock display is removed before the narration starts, as this
                              // step points at nothing.
                              Hide();
                              Narrate(C::Service_UI_Tutorial_ContentsOpenPatrol_1);
                          },
                          [] {
                              HideNarration();
                              Hide();
                              TutorialManager::CompleteSub();
                              L().RefreshModel(RedDotType::PatrolIcon);
                              L().RefreshIcon();
                          }}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ContentsOpenBM, S::ContentsOpenBM_MapIconOpen, LobbyPassedStarts("Chapter_9", "Chapter_8"),
        std::vector<Show>{[] { Unlock("Lobby_Menu_Map", ContentIconType::Map); },
                          [] {
                              L().RefreshIcon();
                              L().RefreshModel(RedDotType::MapIcon);
                              // A second unlock on the same Map icon: the first announces the map
                              // itself, this one the first dungeon, with its own title and sprite.
                              Unlock("Data_MapGroupType_Dungeon_1_Title", ContentIconType::Map, "DG1_BO1_Icon");
                          },
                          [] {
                              TutorialManager::CompleteSub();
                              L().RefreshModel(RedDotType::MapIcon);
                              L().RefreshIcon();
                          }},
        [] {
            L().RefreshModel(RedDotType::MapIcon);
            L().RefreshIcon();
        }));
    // One row for the dungeons announced later. They are retired by the clear of the dungeon's own
    // first map and not by the next chapter: dungeon 5 is announced after Chapter_13 and passes
    // once Dungeon5_1 is cleared.
    struct Dungeon {
        K kind;
        S first;
        const char* passed;
        const char* starts;
        const char* title;
        const char* sprite;
        // Set for dungeon 2 alone. In the other rows the refresh below returns at once, so their
        // last step just completes and their trailing callback does nothing.
        bool refreshes;
    };
    // The rows live only as long as this loop, so the fields the lambdas need are copied into
    // locals first. The copied pointers stay valid because they point at literals.
    for (const Dungeon& dungeon : {Dungeon{K::ContentsOpenDungeon5, S::ContentsOpenDungeon5_Open, "Dungeon5_1", "Chapter_13",
                                           "Data_MapGroupType_Dungeon_5_Title", "DG5_BO1_Icon", false},
                                   Dungeon{K::ContentsOpenDungeon2, S::ContentsOpenDungeon2_Open, "Dungeon2_1", "Chapter_28",
                                           "Data_MapGroupType_Dungeon_2_Title", "DG2_BO1_Icon", true},
                                   Dungeon{K::ContentsOpenDungeon4, S::ContentsOpenDungeon4_Open, "Dungeon4_1", "Chapter_38",
                                           "Data_MapGroupType_Dungeon_4_Title", "DG4_BO1_Icon", false},
                                   Dungeon{K::ContentsOpenDungeon3, S::ContentsOpenDungeon3_Open, "Dungeon3_1", "Chapter_48",
                                           "Data_MapGroupType_Dungeon_3_Title", "DG3_BO1_Icon", false}}) {
        const bool refreshes = dungeon.refreshes;
        // Used twice, inside the last step and as the trailing callback, and it holds its own copy
        // of the flag.
        auto refresh = [refreshes] {
            if (!refreshes) return;
            L().RefreshModel(RedDotType::MapIcon);
            L().RefreshIcon();
        };
        const char* title = dungeon.title;
        const char* sprite = dungeon.sprite;
        scripts.push_back(std::make_unique<TableSubTutorial>(
            dungeon.kind, dungeon.first, LobbyPassedStarts(dungeon.passed, dungeon.starts),
            std::vector<Show>{[title, sprite] { Unlock(title, ContentIconType::Map, sprite); },
                              [refresh] {
                                  TutorialManager::CompleteSub();
                                  refresh();
                              }},
            refresh));
    }
}

// Wraps a decision that takes no arguments and runs it only in the lobby, so the wrapped function
// may call L() freely. It leaves the order of the other checks to that function, which
// LobbyPassedStarts fixes.
TableSubTutorial::Decide LobbyOnly(std::function<SubStart()> rest) {
    return [rest = std::move(rest)](const TableSubTutorial&) { return TutorialManager::InLobby() ? rest() : SubStart::Decline; };
}

// Scripts that only speak: they point at no control, and they differ mainly in when they may play.
void AddNarrationNotes(Scripts& scripts) {
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::RepeatLevelUp_1, S::RepeatLevelUp_1_Narration1, LobbyOnly([] {
            // Plays after a failed auto play, until Chapter_5 is cleared; from then on a failure
            // no longer brings it up.
            if (Cleared("Chapter_5")) return SubStart::Passed;
            return MyInfo::AutoPlayType() == AutoPlayType::Fail ? SubStart::Play : SubStart::Decline;
        }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_RepeatLevelUp_1_1), EndWithNarration()}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::RepeatLevelUp_2, S::RepeatLevelUp_2_Narration1, LobbyOnly([] {
            // Needs the failure and the right map together. A failure with Chapter_9 selected
            // declines, one with Chapter_10 selected plays, and the clear of Chapter_10 retires
            // it.
            if (Cleared("Chapter_10")) return SubStart::Passed;
            return MyInfo::AutoPlayType() == AutoPlayType::Fail && MyInfo::SelectedMapId() == "Chapter_10" ? SubStart::Play
                                                                                                        : SubStart::Decline;
        }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_RepeatLevelUp_2_1), EndWithNarration()}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ChangeNickName, S::ChangeNickName_Narration1, LobbyOnly([] {
            // The start is tested before the end here: before Chapter_6 the answer is Decline,
            // from there up to Chapter_100 it is Play, and after that Passed.
            if (!Cleared("Chapter_6")) return SubStart::Decline;
            return Cleared("Chapter_100") ? SubStart::Passed : SubStart::Play;
        }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_ChangeNickName_1), EndWithNarration()}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ChallengeOpen, S::ChallengeOpen_Narration2, LobbyOnly([] {
            // One clear in either group is enough to count as passed, and the loop stops at the
            // first it finds. With none in both groups the answer is Play, whatever the story
            // progress.
            for (MapGroupType group : {MapGroupType::Raid, MapGroupType::Infinity}) {
                if (MyInfo::Progresses().Get(Server::ProgressKey::GetMapClearKeys(group))) return SubStart::Passed;
            }
            return SubStart::Play;
        }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_ChallengeOpen_2), Say(C::Service_UI_Tutorial_ChallengeOpen_3),
                          Say(C::Service_UI_Tutorial_ChallengeOpen_4), [] {
                              Hide();
                              TutorialManager::CompleteSub();
                          }}));
    // Eligible from the very start in the lobby, with the clear of Chapter_100 as its only limit.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ChapterOpen, S::ChapterOpen_Narration1, LobbyOnly([] { return Cleared("Chapter_100") ? SubStart::Passed : SubStart::Play; }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_ChapterOpen_1), Say(C::Service_UI_Tutorial_ChapterOpen_2), [] {
                              Hide();
                              TutorialManager::CompleteSub();
                          }}));
    // This decision and the three after it never answer Passed. They look only at whether the
    // tutorial can play now, so no progress retires them from here.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::InGameSweep, S::InGameSweep_Narration1, LobbyOnly([] { return L().SweepBlocked() ? SubStart::Decline : SubStart::Play; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_InGameSweep_1), Say(C::Service_UI_TutorialSub_InGameSweep_2),
                          EndWithNarration()}));
    // No condition beyond being in the lobby.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ExchangeShop, S::ExchangeShop_Narration1, LobbyOnly([] { return SubStart::Play; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_ExchangeShop_1), Say(C::Service_UI_TutorialSub_ExchangeShop_2),
                          EndWithNarration()}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::RuneCarving, S::RuneCarving_Narration1, LobbyOnly([] { return L().RuneCarvingShown() ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_RuneCarving_1), Say(C::Service_UI_TutorialSub_RuneCarving_2),
                          EndWithNarration()}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::EquipmentAmplifying, S::EquipmentAmplifying_Narration1,
        LobbyOnly([] { return Cleared("Chapter_50") ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_EquipmentAmplifying_1), Say(C::Service_UI_TutorialSub_EquipmentAmplifying_2),
                          Say(C::Service_UI_TutorialSub_EquipmentAmplifying_3), EndWithNarration()}));
}

// Scripts that lead the player through controls. Targets are looked up when a step runs, since a
// popup's controls may not exist when the scripts are built. PointInPopup serves the steps whose
// popup may still be laying out; Point with PopupTarget looks its control up at once.
void AddGuidedFlows(Scripts& scripts) {
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::CharacterLevelUp, S::CharacterLevelUp_Narration1,
        [](const TableSubTutorial& self) {
            if (!TutorialManager::InLobby()) return SubStart::Decline;
            // A recorded level-up retires the tutorial only if it hasn't started. The second step
            // itself asks for a level-up, and without the Started test that record could answer
            // Passed before the rank-up step had been played.
            if (!self.Started && MyInfo::Progresses().Get("LevelUp_Char")) return SubStart::Passed;
            return Cleared("Chapter_3") ? SubStart::Play : SubStart::Decline;
        },
        std::vector<Show>{Say(C::Service_UI_Tutorial_CharacterLevelUp_1),
                          [] {
                              HideNarration();
                              PointInPopup(S::CharacterLevelUp_LevelUpButton, true);
                          },
                          [] { PointInPopup(S::CharacterLevelUp_RankUpButton, true); },
                          [] {
                              // The two steps before used the front button, so it is switched off
                              // here along with the narration and overlay; the flows that use
                              // Point alone don't need this.
                              HideNarration();
                              FrontButton(false);
                              Hide();
                              TutorialManager::CompleteSub();
                          }}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::EquipParts, S::EquipParts_Narration1, LobbyOnly([] { return Cleared("Chapter_4") ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_EquipPatrs_1),
                          [] {
                              HideNarration();
                              // Only the first slot goes through the delayed lookup. The next two
                              // steps point directly, at controls reached from that slot.
                              PointInPopup(S::EquipParts_EquipSlot1);
                          },
                          [] { Point(L().PopupTarget(S::EquipParts_PartsSlot)); },
                          [] { Point(L().PopupTarget(S::EquipParts_EquipPrats)); },
                          [] {
                              // Pointer and text take turns from here: this step drops the pointer
                              // to speak, the next drops the text to point at the auto-equip
                              // control.
                              Hide();
                              Narrate(C::Service_UI_Tutorial_EquipPatrs_3);
                          },
                          [] {
                              HideNarration();
                              Point(L().PopupTarget(S::EquipParts_EquipPratsAuto));
                          },
                          [] {
                              Hide();
                              HideNarration();
                              TutorialManager::CompleteSub();
                          }}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        // It ends on the rune popup's auto-equip, which has nothing to do before the first rune.
        K::EquipRune, S::EquipRune_Narration1, LobbyOnly([] { return MyInfo::Runes().Size() > 0 ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_EquipRune_1),
                          [] {
                              HideNarration();
                              // The rune tab and the slot after it both wait for layout; the
                              // auto-equip control that follows is looked up at once.
                              PointInPopup(S::EquipRune_RuneTab);
                          },
                          [] { PointInPopup(S::EquipRune_EquipSlot1); },
                          [] {
                              HideNarration();
                              Point(L().PopupTarget(S::EquipRune_EquipRuneAuto));
                          },
                          [] {
                              Hide();
                              TutorialManager::CompleteSub();
                          }}));
    // Alternates speech and pointing: it speaks, points at the character button, removes the
    // pointer to speak again, and ends on that narration.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::CharacterSelectInPartsEquip, S::CharacterSelectInPartsEquip_Narration1,
        LobbyOnly([] { return Cleared("Chapter_20") ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_CharacterSelectInPartsEquip_1),
                          [] {
                              HideNarration();
                              Point(L().PopupTarget(S::CharacterSelectInPartsEquip_CharacterButton));
                          },
                          [] {
                              Hide();
                              Narrate(C::Service_UI_TutorialSub_CharacterSelectInPartsEquip_2);
                          },
                          EndWithNarration()}));
    // Makes a step that clears the narration and points at the control of the given step. It
    // performs no combine itself; the player does that by pressing what is pointed at.
    auto combine = [](S step) {
        return [step] {
            HideNarration();
            Point(L().PopupTarget(step));
        };
    };
    // Both conditions matter: Chapter_8 must be cleared, and there must be parts to combine at
    // this moment, since three of the steps walk through a combine. Without such parts the answer
    // is Decline and not Passed, so it can still play later.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::PartsRankUp, S::PartsRankUp_Narration1,
        LobbyOnly([] { return Cleared("Chapter_8") && EnhanceHelper::CombineHelper::CanPartsCombineAll() ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_PartsRankUp_1), Say(C::Service_UI_TutorialSub_PartsRankUp_2),
                          combine(S::PartsRankUp_Combine1), combine(S::PartsRankUp_Combine2), combine(S::PartsRankUp_Combine3),
                          [] {
                              Hide();
                              Narrate(C::Service_UI_TutorialSub_PartsRankUp_3);
                          },
                          combine(S::PartsRankUp_RankUpPreview), EndWithNarration()}));
    // Depends on the licence for Chapter_45, not on a clear as in the neighbouring scripts.
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::OpenHardMode, S::OpenHardMode_Narration1,
        LobbyOnly([] { return MyInfo::HasLicenseMap("Chapter_45") ? SubStart::Play : SubStart::Decline; }),
        std::vector<Show>{Say(C::Service_UI_TutorialSub_OpenHardMode_1),
                          [] {
                              HideNarration();
                              // The first target is the lobby's own Map button; the two after it
                              // are looked up as popup targets.
                              Point(L().IconButton(ContentIconType::Map));
                          },
                          [] {
                              Hide();
                              Point(L().PopupTarget(S::OpenHardMode_ChapterSelectButton));
                          },
                          [] {
                              HideNarration();
                              Point(L().PopupTarget(S::OpenHardMode_Button), 180);
                          },
                          EndWithNarration()}));
    // One row for two tutorials that share the same six steps and differ in their start, texts and
    // red dot.
    struct Twin {
        K kind;
        S first;
        const char* starts;
        C texts[3];
        RedDotType icon;
    };
    // As with the dungeon rows above, these last only for the loop, so what the steps need is
    // copied out before any lambda is made.
    for (const Twin& twin :
         {Twin{K::SanctuaryOpen, S::SanctuaryOepn_Narration1, "Chapter_100",
               {C::Service_UI_TutorialSub_SanctuaryOepn_1, C::Service_UI_TutorialSub_SanctuaryOepn_2, C::Service_UI_TutorialSub_SanctuaryOepn_3},
               RedDotType::SanctuaryIcon},
          Twin{K::RiftOpen, S::RiftOpen_Narration1, "Chapter_50",
               {C::Service_UI_TutorialSub_RiftOepn_1, C::Service_UI_TutorialSub_RiftOepn_2, C::Service_UI_TutorialSub_RiftOepn_3},
               RedDotType::RiftIcon}}) {
        // The two pointing steps are found by counting from the first one, which relies on the
        // enum listing each script's steps consecutively and in playing order. The offsets match
        // places in the list below: the button step is second, so +1, and the reward step fifth,
        // so +4. An enum value inserted between them would make these name the wrong controls.
        const S button = static_cast<S>(static_cast<int32_t>(twin.first) + 1);
        const S reward = static_cast<S>(static_cast<int32_t>(twin.first) + 4);
        const RedDotType icon = twin.icon;
        const char* starts = twin.starts;
        const C second = twin.texts[1];
        scripts.push_back(std::make_unique<TableSubTutorial>(
            twin.kind, twin.first, LobbyOnly([starts] { return Cleared(starts) ? SubStart::Play : SubStart::Decline; }),
            std::vector<Show>{Say(twin.texts[0]),
                              [button] {
                                  HideNarration();
                                  // The strip is sent to its end before the pointing is queued, so
                                  // the button is looked up after that move.
                                  L().ShowModeStripEnd();
                                  PointInPopup(button);
                              },
                              [second] {
                                  Hide();
                                  Narrate(second);
                              },
                              Say(twin.texts[2]),
                              [reward] {
                                  HideNarration();
                                  // The overlay is replaced only if the reward control exists;
                                  // otherwise just the narration goes and nothing is pointed at.
                                  if (platform::SceneObject* target = L().PopupTarget(reward)) {
                                      Hide();
                                      Point(target);
                                  }
                              },
                              [icon] {
                                  L().RefreshModel(icon);
                                  HideNarration();
                                  Hide();
                                  TutorialManager::CompleteSub();
                              }}));
    }
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::DungeonOpen, S::DungeonOpen_Narration2,
        LobbyOnly([] {
            // The dungeon's clear is tested before Chapter_8, so a player who has already beaten
            // Dungeon1_1 gets Passed.
            if (Cleared("Dungeon1_1")) return SubStart::Passed;
            return Cleared("Chapter_8") ? SubStart::Play : SubStart::Decline;
        }),
        std::vector<Show>{Say(C::Service_UI_Tutorial_DungeonOpen_2),
                          [] {
                              Hide();
                              HideNarration();
                              // No front button and no rotation, but a delay of 0.5 where the
                              // other popup steps use 0. If the player moves on during that time,
                              // the pointer isn't shown.
                              PointInPopup(S::DungeonOpen_FirstDungeonRewardButton, false, 0, 0.5f);
                          },
                          [] {
                              Hide();
                              Narrate(C::Service_UI_Tutorial_DungeonOpen_4);
                              // Dimming is turned off after the narration has been started, so
                              // this text is read over an undimmed screen.
                              Dimming(false);
                          },
                          [] {
                              // The completion precedes the icon refresh, so the icons are redrawn
                              // with this tutorial already done.
                              TutorialManager::CompleteSub();
                              HideNarration();
                              L().RefreshIcon();
                              Hide();
                          }},
        [] { L().RefreshModel(RedDotType::DungeonIcon); }));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::ChapterAutoPlay, S::ChapterAutoPlay_Narration1,
        LobbyOnly([] {
            // Open from the clear of Chapter_30 until that of Chapter_100; before that it declines
            // and so stays available for later.
            if (!Cleared("Chapter_30")) return SubStart::Decline;
            return Cleared("Chapter_100") ? SubStart::Passed : SubStart::Play;
        }),
        std::vector<Show>{[] {
                              Hide();
                              Narrate(C::Service_UI_Tutorial_ChapterAutoPlay_1);
                          },
                          [] {
                              HideNarration();
                              // The button stays hidden until this tutorial is done; the step shows it.
                              platform::SceneObject* autoNext = L().PopupTarget(S::ChapterAutoPlay_AutoNextButton);
                              // A missing button skips the activation only; the pointing call
                              // below still runs and receives null.
                              if (autoNext != nullptr) autoNext->SetActive(true);
                              Point(autoNext);
                          },
                          [] {
                              Hide();
                              TutorialManager::CompleteSub();
                          }}));
}

void AddStarReview(Scripts& scripts) {
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::StarReview, S::StarReview_OpenPopup,
        LobbyOnly([] {
            // Asks between the clears of Chapter_20 and Chapter_50. After that it answers
            // PassedQuietly, which no other decision here uses, in place of Passed.
            if (!Cleared("Chapter_20")) return SubStart::Decline;
            return Cleared("Chapter_50") ? SubStart::PassedQuietly : SubStart::Play;
        }),
        std::vector<Show>{[] {
                              L().RequestReview();
                              // The step clears itself right after the request, as it shows no
                              // control for the player to press. The second step then removes the
                              // overlay and completes the tutorial.
                              TutorialManager::ClearSubStep(S::StarReview_OpenPopup, true);
                          },
                          [] {
                              Hide();
                              TutorialManager::CompleteSub();
                          }}));
}

}  // namespace

// The caller owns the returned scripts. The order is fixed by these calls: icon unlocks,
// narrations, guided flows and the review request last.
std::vector<std::unique_ptr<StepSubTutorial>> MakeLobbySubTutorials() {
    Scripts scripts;
    AddContentUnlocks(scripts);
    AddNarrationNotes(scripts);
    AddGuidedFlows(scripts);
    AddStarReview(scripts);
    return scripts;
}

}  // namespace QARVO::Lobby
