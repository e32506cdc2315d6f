#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstddef>
#include <unordered_set>
#include <utility>

namespace platform {

// The Box2D contacts whose shapes overlap right now, kept up to date from Box2D's begin and end calls
// (also those made when a body or fixture is switched off or destroyed), so a step reads them without
// walking every contact. Only records: it never changes the world from inside a callback.
//
// Lifetime: a contact pointer is valid until Box2D ends it, which removes it here first.
class TouchingContacts final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        contacts_.insert(contact);
        changed_ = true;
    }
    void EndContact(b2Contact* contact) override {
        contacts_.erase(contact);
        changed_ = true;
    }

    const std::unordered_set<b2Contact*>& Contacts() const { return contacts_; }
    // Whether a contact began or ended since the last call.
    bool TakeChanged() { return std::exchange(changed_, false); }

private:
    std::unordered_set<b2Contact*> contacts_;
    bool changed_ = false;
};

}  // namespace platform
