#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"

// One timed effect of a sequence: it starts when the played part of the sequence reaches T (a
// fraction of DirectionTime; values outside 0..1 count as 0 or 1).
class EffectElement {
public:
    float T = 0;
    std::string EffectId;
    // The effect is removed when its owner dies.
    bool DetachWhenDead = false;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("T", &EffectElement::T), Member("EffectId", &EffectElement::EffectId),
                          Member("DetachWhenDead", &EffectElement::DetachWhenDead)};
    }
};

// The effect ids of a list of elements, in order; an absent element is skipped.
std::vector<std::string> EffectIdsOf(const std::vector<std::optional<EffectElement>>& elements);

// A timed sequence of effects that an actor's presentation plays: DirectionTime seconds long, its
// elements in play order.
class IndependentEffectInfo {
public:
    float DirectionTime = 0;
    std::vector<std::optional<EffectElement>> Elements;

    std::vector<std::string> GetEffectList() const { return EffectIdsOf(Elements); }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("DirectionTime", &IndependentEffectInfo::DirectionTime),
                          Member("Elements", &IndependentEffectInfo::Elements)};
    }
};

class ProgressEffectInfo {
public:
    std::vector<std::optional<EffectElement>> Elements;

    std::vector<std::string> GetEffectList() const { return EffectIdsOf(Elements); }

    static constexpr auto JsonMembers() { return std::tuple{Member("Elements", &ProgressEffectInfo::Elements)}; }
};

// The effect sequences of an actor and the scale of every effect played for it (its sequences and the
// effects of its buffs).
class ActorEffectInfo {
public:
    float Scale = 1;
    std::optional<IndependentEffectInfo> Attack;
    // Stays as the actor's alive effect, hidden while an action that skips attacks runs.
    std::optional<IndependentEffectInfo> Alive;
    std::optional<IndependentEffectInfo> Death;
    std::optional<IndependentEffectInfo> Suicide;
    // Played on every spawn, before Alive.
    std::optional<IndependentEffectInfo> Summon;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Scale", &ActorEffectInfo::Scale),   Member("Attack", &ActorEffectInfo::Attack),
                          Member("Alive", &ActorEffectInfo::Alive),   Member("Death", &ActorEffectInfo::Death),
                          Member("Suicide", &ActorEffectInfo::Suicide), Member("Summon", &ActorEffectInfo::Summon)};
    }
};
