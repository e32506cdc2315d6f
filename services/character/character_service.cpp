/*
 * Changes the player's characters in the cache and queues the same changes for the cloud. The paid
 * operations take the price, put the new record into the cache and fill one batch, then send an
 * event, wait for a sound to start and commit. Level and rank changes replace the cached record
 * with an altered copy, while party moves edit the cached record in place. LevelUp and LevelUpMax
 * only choose a target level and a price, and share LevelTo for the rest. AutoRankUp starts Unlock
 * or RankUp without waiting for it.
 */
#include "services/character/character_service.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/account_character_tables.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/character_params.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/async/settled.h"
#include "player/db/consume.h"
#include "player/db/log_and_progress.h"
#include "player/db/money.h"
#include "player/db/user_log.h"
#include "player/goods/reward_info.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Character;
using CharacterRef = CharacterService::CharacterRef;

// The highest rank a character can reach. It also sizes kGainKeys in RankUp, so raising it without
// adding a key there would leave an empty key at the end.
constexpr uint8_t kTopRank = 6;
constexpr int32_t kLevelEventStep = 15;

std::vector<std::string> ViewedList() {
    return PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::EquippedCharacterIds, {});
}

// Counts the first time this device puts the character into the party or shows it.
void CountFirstView(const std::string& id, TabulonBatch& batch, const ServerTime& clock) {
    auto list = ViewedList();
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    InternalService::LogAndProgress progress;
    progress.AddChangeProgress(ProgressKey::Equip_NewChar, 1);
    progress.Execute(batch, clock);
    list.push_back(id);
    // Saved at once, while the progress only waits in the caller's batch. From here on the search
    // above finds the id, so a later view counts nothing.
    PlayerPrefsManager::Set(PlayerPrefsKey::User::EquippedCharacterIds, list);
}

// Starts the UI sound and waits until it has started; no hook or no sound id waits for nothing.
platform::Task<void> AwaitSound(std::string UISoundInfo::*field) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    if (!ServiceNeighbours::Installed().PlayUISound || !sounds) co_return;
    // Held by value in the coroutine, so the id stays valid through the wait below, whatever
    // happens to the sound table meanwhile.
    const std::string effectId = (*sounds).*field;
    platform::Task<void> sound = ServiceNeighbours::UISound(effectId);
    // Waits for the end of the task without reading its outcome, so a sound that fails does not
    // keep the caller from committing.
    co_await platform::Settled(sound);
}

// Turns a commit that threw into false; the result is read only after a successful end. The batch
// is taken by reference, so the caller has to keep it alive until this task is done, which each
// caller does by awaiting it.
platform::Task<bool> CommitSettled(TabulonBatch& batch) {
    platform::Task<bool> commit = TabulonManager::Instance().CommitBatch(&batch);
    co_await platform::Settled(commit);
    co_return commit.IsCompletedSuccessfully() && commit.Result();
}

// Puts the document into the cache and, when it sits in the party, under its slot.
void ReplaceInCache(const CharacterRef& character) {
    // Both maps must hold the same object. Updating only the first would leave the party showing
    // the old level or rank, because the callers pass a new copy.
    MyInfo::Characters().Set(character->Id, character);
    if (character->IsEquipped()) MyInfo::EquippedCharacters().Set(character->EquippedSlot, character);
}

void SendEnhance(const CharacterRef& character, bool isRankUp) {
    auto param = std::make_shared<EventDisp::OnEnhanceCharacterParam>();
    param->NewCharacter = character;
    param->isRankUp = isRankUp;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnEnhanceCharacter, param);
}

void SendEquip(bool isEquip, uint8_t slot) {
    auto param = std::make_shared<EventDisp::OnEquipCharacterParam>();
    param->IsEquip = isEquip;
    param->SelectedSlot = slot;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnEquipCharacter, param);
}

// Operations work on the cache's own record, because a pointer the caller kept may be a copy that
// a level or rank change has since replaced. A null or unowned character gives null, on which the
// callers stop.
CharacterRef CachedOf(const CharacterRef& character) {
    return character ? MyInfo::Characters().Get(character->Id) : nullptr;
}

// The piece stack that pays the row of `rowRank` for the character, when it holds enough.
std::shared_ptr<Model::DB::Consume> PiecesFor(const std::string& id, int32_t rowRank, int32_t& price) {
    const auto* row = StaticData::FindRow(StaticData::StoreTables().CharacterRankUpInfo, rowRank);
    if (row == nullptr) return nullptr;
    auto pieces = MyInfo::Consumes().Get(row->MaterialId + id);
    if (!pieces || pieces->Count < row->Value) return nullptr;
    // Written only on success, so a caller may use the price only when it got a stack back.
    price = row->Value;
    return pieces;
}

}  // namespace

platform::Task<CharacterRef> CharacterService::AddDefaultCharacter() {
    auto character = std::make_shared<Character>(std::string(DEFAULT_CHARACTER));
    // Lists the starting character as already viewed, so a later EquipCharacter or MarkCharacter
    // for it adds no first-view progress. This replaces whatever list the device held.
    PlayerPrefsManager::Set(PlayerPrefsKey::User::EquippedCharacterIds, std::vector<std::string>{std::string(DEFAULT_CHARACTER)});
    character->EquippedSlot = 1;
    platform::Task<bool> write = TabulonManager::Instance().Set(character);
    co_await write;
    co_return character;
}

platform::Task<void> CharacterService::MarkCharacter(std::string characterId) {
    auto batch = TabulonManager::Instance().GetBatch();
    CountFirstView(characterId, batch, clock_);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> CharacterService::EquipCharacter(CharacterRef selectedCharacter, uint8_t slot) {
    if (!selectedCharacter) co_return;
    uint8_t target = slot;
    // The requested slot counts only when the party is full. With a slot still free, the character
    // goes to the empty one and nobody is displaced.
    if (MyInfo::EquippedCharacters().Size() < MyInfo::kPartySlotCount) target = MyInfo::GetEmptyCharacterSlot();
    // Slots are numbered from 1, and 0 in a record means not in the party, so 0 must not get
    // through as a target.
    if (target < 1 || target > MyInfo::kPartySlotCount) co_return;
    const CharacterRef cached = CachedOf(selectedCharacter);
    if (!cached) co_return;

    std::vector<CharacterRef> changed;
    if (const auto occupant = MyInfo::EquippedCharacters().Get(target)) {
        if (occupant->Id == cached->Id) co_return;
        MyInfo::EquippedCharacters().Remove(target);
        // The displaced character leaves the party but stays owned, and joins the list so that its
        // cleared slot is written too.
        occupant->EquippedSlot = 0;
        changed.push_back(occupant);
    }
    // Frees the old slot before the next line overwrites its number. If A moves from slot 1 to
    // slot 2, held by B, then B gets 0, slot 1 becomes empty and A sits in slot 2; without this
    // step A would appear in both.
    if (cached->IsEquipped()) MyInfo::EquippedCharacters().Remove(cached->EquippedSlot);
    cached->EquippedSlot = target;
    MyInfo::EquippedCharacters().Set(target, cached);
    changed.push_back(cached);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetListBatch(&batch, &changed);
    CountFirstView(cached->Id, batch, clock_);
    // Sent once the party in the cache is final, so handlers that read it see the new member. The
    // commit has not run yet at this point.
    SendEquip(true, target);
    platform::Task<void> sound = AwaitSound(&UISoundInfo::CharacterEquip);
    co_await sound;
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> CharacterService::UnEquipCharacter(uint8_t slot) {
    const CharacterRef character = MyInfo::EquippedCharacters().Get(slot);
    if (!character) co_return;
    MyInfo::EquippedCharacters().Remove(slot);
    character->EquippedSlot = 0;
    SendEquip(false, slot);
    platform::Task<void> sound = AwaitSound(&UISoundInfo::CharacterUnEquip);
    co_await sound;
    // The write receives only a pointer to this list, so it must stay a local that lives until the
    // wait below has ended.
    const std::vector<CharacterRef> changed{character};
    platform::Task<bool> write = TabulonManager::Instance().SetList(&changed);
    co_await platform::Settled(write);
}

platform::Task<void> CharacterService::LevelUp(CharacterRef character) {
    const CharacterRef cached = CachedOf(character);
    if (!cached || cached->IsMaxLevel()) co_return;
    // The row of the current level holds the price of the next one: at level 7, row 7 pays for
    // reaching level 8.
    const auto* row = StaticData::FindRow(StaticData::StoreTables().CharacterLevelUpInfo, cached->Level);
    if (row == nullptr) co_return;
    platform::Task<void> level = LevelTo(cached, cached->Level + 1, row->Value);
    co_await level;
}

platform::Task<void> CharacterService::LevelUpMax(CharacterRef character) {
    const CharacterRef cached = CachedOf(character);
    if (!cached || cached->IsMaxLevel()) co_return;
    // The target level and the total price come as a pair and are paid in a single LevelTo, so a
    // jump over several levels gives one event and one commit.
    const auto [level, price] = cached->CalcMaxLevel();
    platform::Task<void> raise = LevelTo(cached, level, price);
    co_await raise;
}

platform::Task<void> CharacterService::LevelTo(CharacterRef cached, int32_t level, int64_t price) {
    InternalService::LogAndProgress progress;
    const auto gold = MyInfo::GetMoney(MoneyType::Gold);
    // Checks and takes the gold in one call. A refusal ends here, before the character or the
    // batch has been touched.
    if (!gold->Use(price, &progress)) co_return;
    // A copy, so code still holding the old record keeps seeing the old level, and the values
    // before the raise stay readable.
    auto raised = std::make_shared<Character>(*cached);
    const int32_t before = cached->Level;
    const int32_t highest = cached->HighestLevel;
    raised->Level = level;
    if (raised->HighestLevel < level) raised->HighestLevel = level;
    ReplaceInCache(raised);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, gold);
    tabulon.AddSetBatch(&batch, raised);
    // Levels regained after a reset count nothing, not even the gold spent on them.
    if (level > highest) {
        progress.AddChangeProgress(ProgressKey::CharacterLevelUpKeys(raised->Id), static_cast<uint64_t>(level - before));
        progress.Execute(batch, clock_);
    }
    SendEnhance(raised, false);
    if (MyInfo::UserLog()) MyInfo::UserLog()->AddUseMoneyLog(batch, clock_, MoneyType::Gold, "Character_LevelUp", price);
    platform::Task<void> sound = AwaitSound(&UISoundInfo::CharacterLevelUp);
    co_await sound;
    platform::Task<bool> commit = CommitSettled(batch);
    if (!co_await commit) co_return;
    // Reached only after a successful commit. Only the final level is tested: character "1"
    // arriving at level 30 sends "Char_LvUp_ID1_30", while arriving at 31 sends nothing.
    if (level % kLevelEventStep == 0) ServiceNeighbours::Analytics("Char_LvUp_ID" + raised->Id + "_" + std::to_string(level));
}

platform::Task<void> CharacterService::ResetLevel(CharacterRef character) {
    const CharacterRef cached = CachedOf(character);
    // A character at level 1 has nothing to pay back, so it causes no write and no popup.
    if (!cached || cached->Level == 1) co_return;
    const int32_t refund = StaticData::CharacterLevelUpInfo::CalcLevelInit(cached->Level);
    const auto gold = MyInfo::GetMoney(MoneyType::Gold);
    gold->Add(refund, nullptr, false);
    auto reset = std::make_shared<Character>(*cached);
    reset->Level = 1;
    // Never lowered: a reset refunds every level's gold, so re-levelling must not earn the level-up
    // progress and its rewards a second time.
    reset->HighestLevel = std::max(cached->HighestLevel, cached->Level);
    ReplaceInCache(reset);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, gold);
    tabulon.AddSetBatch(&batch, reset);
    SendEnhance(reset, false);
    if (MyInfo::UserLog()) MyInfo::UserLog()->AddUseMoneyLog(batch, clock_, MoneyType::Gold, "Character_ResetLevel", refund);
    // The bundle only tells the popup what to show; the gold itself was added to the money record
    // above.
    auto bundle = std::make_shared<StaticData::RewardInfo>();
    bundle->MergeMoney(MoneyType::Gold, refund);
    ServiceNeighbours::RefundPopup(bundle);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> CharacterService::RankUp(CharacterRef character) {
    const CharacterRef cached = CachedOf(character);
    if (!cached || cached->Rank >= kTopRank) co_return;
    int32_t price = 0;
    // The row of the rank to be reached sets the price: going from rank 3 to 4 reads row 4.
    const auto pieces = PiecesFor(cached->Id, cached->Rank + 1, price);
    if (!pieces) co_return;
    auto ranked = std::make_shared<Character>(*cached);
    ranked->Rank = static_cast<uint8_t>(cached->Rank + 1);
    InternalService::LogAndProgress progress;
    // The count was checked in PiecesFor, and no wait lies between that check and this payment, so
    // the stack still holds enough.
    pieces->Use(price, &progress);
    ReplaceInCache(ranked);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, pieces);
    tabulon.AddSetBatch(&batch, ranked);
    progress.AddChangeProgress(ProgressKey::RankUp_Char, 1);
    static constexpr std::array<std::string_view, kTopRank> kGainKeys{ProgressKey::Gain_Rank1_Char, ProgressKey::Gain_Rank2_Char,
                                                                      ProgressKey::Gain_Rank3_Char, ProgressKey::Gain_Rank4_Char,
                                                                      ProgressKey::Gain_Rank5_Char, ProgressKey::Gain_Rank6_Char};
    // Must follow ReplaceInCache, since the counts are taken from the cache and have to include
    // the new rank. The counters for the other ranks are brought up to date as well. Rank 1 uses
    // index 0.
    for (uint8_t rank = 1; rank <= kTopRank; ++rank) SetGainRankPrgogress(kGainKeys[rank - 1], rank, progress);
    progress.Execute(batch, clock_);
    SendEnhance(ranked, true);
    platform::Task<void> sound = AwaitSound(&UISoundInfo::CharacterRankUp);
    co_await sound;
    platform::Task<bool> commit = CommitSettled(batch);
    if (!co_await commit) co_return;
    ServiceNeighbours::Analytics("Char_RkUp_ID" + ranked->Id + "_Rank" + std::to_string(ranked->Rank));
}

void CharacterService::SetGainRankPrgogress(std::string_view key, uint8_t rank, InternalService::LogAndProgress& logAndProgress) {
    uint64_t count = 0;
    for (const auto& [id, character] : MyInfo::Characters()) {
        if (character->Rank >= rank) ++count;
    }
    // A counter that does not exist yet counts as 0, so the first call adds the full number of
    // characters.
    const auto stored = MyInfo::Progresses().Get(std::string(key));
    const uint64_t value = stored ? stored->Value : 0;
    // Adds only the shortfall: with 2 stored and 5 characters counted it adds 3, and with 5 stored
    // and 4 counted it adds nothing. The comparison also keeps the unsigned subtraction from
    // wrapping around.
    if (value < count) logAndProgress.AddChangeProgress(key, count - value);
}

platform::Task<void> CharacterService::Unlock(CharacterRef character) {
    // An owned character is never unlocked again: that would reset its rank and level.
    if (!character || MyInfo::Characters().Contains(character->Id)) co_return;
    int32_t price = 0;
    // Unlike RankUp, this reads the row of the rank the passed record already has, because an
    // unlock grants the character rather than the next rank.
    const auto pieces = PiecesFor(character->Id, character->Rank, price);
    if (!pieces) co_return;
    // Built from the id alone, so no level, rank or slot is carried over from the caller's object.
    auto unlocked = std::make_shared<Character>(character->Id);
    // Lives until the coroutine ends, so it stays in place during the waits for the sound and the
    // commit.
    NetworkLockScope lock;
    InternalService::LogAndProgress progress;
    progress.AddChangeProgress(ProgressKey::Gain_Char, 1);
    pieces->Use(price, &progress);
    MyInfo::Characters().Set(unlocked->Id, unlocked);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, pieces);
    tabulon.AddSetBatch(&batch, unlocked);
    progress.Execute(batch, clock_);
    auto param = std::make_shared<EventDisp::OnUnlockCharacterParam>();
    param->NewCharacter = unlocked;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnUnlockCharacter, param);
    platform::Task<void> sound = AwaitSound(&UISoundInfo::CharacterUnlock);
    co_await sound;
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

bool CharacterService::AutoRankUp() {
    const bool rankUpOn = PlayerPrefsManager::Get<bool>(PlayerPrefsKey::AutoRankUpOn, false);
    for (const auto& [id, data] : StaticInfo::Instance().Characters()) {
        const CharacterRef owned = MyInfo::Characters().Get(id);
        // An unowned character gets a temporary record, just to ask whether it can be unlocked. It
        // never enters the cache, as Unlock builds its own.
        const CharacterRef character = owned ? owned : std::make_shared<Character>(id);
        if (!character->CanRankUp(!owned)) continue;
        if (!owned) {
            // Kept so that LastAutoTask can hand it out until the next automatic start replaces
            // it. The true returned below means that an operation was started, not that it
            // succeeded.
            lastAuto_ = std::make_shared<platform::Task<void>>(Unlock(character));
            return true;
        }
        // With the option off, an owned character is passed over and the search goes on, since a
        // later one may still be ready to unlock.
        if (rankUpOn) {
            lastAuto_ = std::make_shared<platform::Task<void>>(RankUp(character));
            return true;
        }
    }
    return false;
}

}  // namespace QARVO::Server::Service
