/*
 * Deals option cards from a weighted box that lives on between deals. Fill loads it, and DealReels
 * then draws card after card, returning those this deal already shows and marking the offered
 * place of each reel. What a deal gives therefore depends on the seed, the record order and the
 * deals made before it. OffersCards is a separate test of whether a death calls for cards.
 */
#include "battle/core/options/option_card_deck.h"

#include <algorithm>
#include <string>

#include "battle/core/entities/monster_entity.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/options/option_data.h"
#include "platform/crypto/random.h"

namespace QARVO::Play::GSystem {
namespace {

// A card without an info record counts as not repeatable: it weighs 1 and is not put back once
// dealt.
bool CanDuplicate(const OptionData& option) { return option.OptionInfo && option.OptionInfo->CanDuplicate(); }

// Cards that can be taken again weigh more, the lower tiers most.
int32_t WeightOf(const OptionData& option) {
    if (!CanDuplicate(option)) return 1;
    switch (option.OptionType) {
        case OptionType::Tier_1:
            return 7;
        case OptionType::Tier_2:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

std::vector<const OptionData*> OptionCardDeck::Deal::Offers() const {
    std::vector<const OptionData*> offers;
    for (const Card& card : Cards) {
        if (card.Offered) offers.push_back(card.Option);
    }
    return offers;
}

void OptionCardDeck::Fill(int32_t seed, const std::vector<const OptionData*>& options) {
    platform::Random random(seed);
    box_.Clear();
    for (const OptionData* option : options) {
        if (option) box_.PushBall(random, WeightOf(*option), option);
    }
}

// Counting from 0, reel 0 offers item 1, reel 1 item 0 and reel 2 item 2; a reel beyond these
// offers nothing.
bool OptionCardDeck::IsOffered(int reel, int item) { return (reel == 0 && item == 1) || (reel == 1 && item == 0) || (reel == 2 && item == 2); }

bool OptionCardDeck::OffersCards(const ::ActorEntity* dead, FinishReasonType reason) {
    // The cast gives null for a null actor as well as for one that is no monster, so both are
    // turned down here.
    const auto* monster = dynamic_cast<const MonsterEntity*>(dead);
    return monster != nullptr && monster->MonsterInfo != nullptr && reason == FinishReasonType::Attacked &&
           monster->MonsterInfo->Type == MonsterType::Option;
}

OptionCardDeck::Deal OptionCardDeck::DealReels(int reels) {
    Deal deal;
    std::vector<std::string> dealt;
    for (int reel = 0; reel < reels; ++reel) {
        // Set before the reel is filled, so a partly filled or empty reel counts as reached. If
        // the box runs out at the second card of reel 1, ReelsReached is 2 and Cards holds four.
        deal.ReelsReached = reel + 1;
        for (int item = 0; item < kCardsPerReel; ++item) {
            const OptionData* option = nullptr;
            // Cards already dealt go back to the end of the box; once every ball has been looked at
            // without a new one, the box holds nothing new and the deal ends.
            int redraws = 0;
            while (true) {
                if (!box_.PopBall(option)) return deal;
                // Cards are told apart by id, not by record, so several balls of one card count as
                // the same card.
                const std::string id = option->Id.value_or("");
                if (std::find(dealt.begin(), dealt.end(), id) == dealt.end()) break;
                box_.PushBall(option);
                // The ball is already back in the box, so ending here loses no card. With 4 balls
                // in the box, the fifth redraw ends the deal.
                if (++redraws > box_.TotalCount()) return deal;
            }
            // A repeatable card returns at once and can show in a later deal; the dealt list keeps
            // it out of the rest of this one.
            if (CanDuplicate(*option)) box_.PushBall(option);
            dealt.push_back(option->Id.value_or(""));
            deal.Cards.push_back(Card{reel, item, option, IsOffered(reel, item)});
        }
    }
    return deal;
}

}  // namespace QARVO::Play::GSystem
