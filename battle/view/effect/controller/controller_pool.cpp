/*
 * Hands a finished controller's object back to its pool, or switches it off and destroys it when
 * the pool is gone or NeedReturn declines it.
 */
#include "battle/view/effect/controller/controller_pool.h"

namespace QARVO::Play::Effect::Controller {

void ReturnToPool(const ControllerPoolWatch& pool, platform::SceneObject& object) {
    const auto owner = pool.lock();
    if (owner && owner->NeedReturn(&object)) {
        owner->Return(&object);
        return;
    }
    object.SetActive(false);
    platform::Destroy(object);
}

}  // namespace QARVO::Play::Effect::Controller
