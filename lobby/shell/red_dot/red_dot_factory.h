#pragma once

#include <memory>
#include <vector>

#include "lobby/shell/red_dot/abstract_red_dot_model.h"

namespace QARVO::Lobby::RedDot {

// Builds the lobby's badge tree once per process: each root with its subtree, registered and
// counted before the next root is built.
class RedDotFactory {
public:
    RedDotFactory() = delete;

    static void InitModels();
    static inline bool IsInited = false;

private:
    static inline std::vector<std::unique_ptr<AbstractRedDotModel>> roots;
};

}  // namespace QARVO::Lobby::RedDot
