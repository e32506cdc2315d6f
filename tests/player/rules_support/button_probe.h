#pragma once

#include <optional>
#include <utility>

#include "player/growth/i_qv_button.h"

// A button that remembers the last look and interactivity it was given.
class ButtonProbe : public IQvButton {
public:
    void SetEnable(bool enable, bool interactable) override { state = {enable, interactable}; }

    std::optional<std::pair<bool, bool>> state;
};
