#pragma once

namespace platform {
class Random;
}

namespace QARVO::Model::DB {
class Rune;
}

// Draws a rune's sub-stats anew, for every rune granted, carved or shown. Four draws, each a
// uniform pick of a candidate grade and then a uniform pick of one sub-stat of that grade; an
// S-rank rune's candidates are every grade from Common up to its own, any other rune's are Common
// alone, so higher grades come up in proportion to the grades below them. Draws are independent:
// a sub-stat may repeat.
class SubStatHelper {
public:
    // Replaces the rune's SubStatIds in place; writing the document is the caller's business. False
    // when a drawn grade has no sub-stats: the list then keeps the ids drawn before it.
    static bool SetSubStatIds(QARVO::Model::DB::Rune& rune, platform::Random& random);

    static constexpr int kSubStatCount = 4;
};
