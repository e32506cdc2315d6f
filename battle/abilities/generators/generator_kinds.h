#pragma once

namespace QARVO::Play::GSystem {
class GeneratorSystem;
}

namespace QARVO::Play::Generator {

// Gives the generator system a pool for each generator kind.
void RegisterGeneratorKinds(GSystem::GeneratorSystem& generatorSystem);

}  // namespace QARVO::Play::Generator
