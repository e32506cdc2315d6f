#pragma once

#include "battle/abilities/generators/projectile_volley_generator.h"

class OnceProjectileInfo;

namespace QARVO::Play::Generator {

// Fires every shot of its record when it is created (each made one frame later), then waits out its
// life, answering the end of each of its projectiles.
class Projectile : public ProjectileVolleyGenerator {
public:
    const ::OnceProjectileInfo* OnceProjectileInfo() const { return _onceInfo; }

    void SetInfo(const ::GeneratorInfo* info) override;
    void Created() override;
    void OnReturn() override;

protected:
    bool DefersDestroyArea() const override { return false; }

private:
    const ::OnceProjectileInfo* _onceInfo = nullptr;
};

}  // namespace QARVO::Play::Generator
