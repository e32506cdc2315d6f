#pragma once

#include "data/reflection/poly_type_definition.h"

// The registry of the battle world's classes, kept by hand: the base of every battle system and the
// interface of the component managers, each with its concrete classes in the order the battle
// bootstrap creates them. A new system or component manager takes its place in these lists. The
// table is built once, on first use, and shared by every instance.
class PolyTypeDefinitions : public QARVO::Reflection::IPolyTypeDefinitions {
public:
    static constexpr const char* BaseSystem = "QARVO.Play.GSystem.BaseSystem";
    static constexpr const char* IComponentManager = "QARVO.Play.GSystem.IComponentManager";

    const Map& Dic() const override;
};
