#pragma once

#include <cstdint>
#include <vector>

#include "foundation/event_disp/params/finish_reason_type.h"
#include "foundation/random/random_box.h"

class ActorEntity;
class OptionData;

namespace QARVO::Play::GSystem {

// The option cards one battle deals when option monsters die: one weighted box for the whole battle,
// seeded once, from which each showing fills its reels. Three cards go on a reel; one card of each
// reel is the one offered there. A card that cannot be taken twice leaves the box once dealt.
class OptionCardDeck {
public:
    static constexpr int kReels = 3;
    static constexpr int kCardsPerReel = 3;

    struct Card {
        int Reel = 0;
        int Item = 0;
        const OptionData* Option = nullptr;
        // This card is the one its reel offers.
        bool Offered = false;
    };
    struct Deal {
        // In drawing order, reel by reel.
        std::vector<Card> Cards;
        // The reels the deal reached: all of them, or up to the one where the box ran out of new cards.
        int ReelsReached = 0;
        // The offered cards in reel order.
        std::vector<const OptionData*> Offers() const;
    };

    // Refills the box from the option records in table order, shuffled with a generator of `seed`.
    void Fill(int32_t seed, const std::vector<const OptionData*>& options);
    // Fills `reels` reels; no card shows twice in one deal.
    Deal DealReels(int reels);
    static bool IsOffered(int reel, int item);
    // Cards are offered when a monster of the option type dies from a blow.
    static bool OffersCards(const ::ActorEntity* dead, FinishReasonType reason);

private:
    Utill::Lib::RandomBox<const OptionData*> box_;
};

}  // namespace QARVO::Play::GSystem
