#pragma once

namespace QARVO::Play::Fever {

// What the battle's panels use of fever mode. They hear its changes on the event bus (a prompt
// opening or expiring, the gauge, fever time starting, counting down and ending) and answer through
// these calls: the skill button that carries the prompt calls OnFeverButtonClick whenever it is used.
class IFeverPort {
public:
    virtual ~IFeverPort() = default;

    // The prompt was answered; ignored during fever time and when no prompt is open.
    virtual void OnFeverButtonClick() = 0;
    // Adds an answer's gain without a prompt; ignored during fever time.
    virtual void OnFeverBoosterClick() = 0;
    virtual bool IsFeverTimeActive() const = 0;
    // Seconds of fever time left.
    virtual float FeverTimeTimer() const = 0;
};

}  // namespace QARVO::Play::Fever
