#pragma once

#include <map>
#include <string>

#include "foundation/singleton.h"
#include "lobby/shell/red_dot/red_dot_type.h"
#include "platform/scene/ref.h"

namespace QARVO::Lobby::RedDot {

class AbstractRedDotModel;
class RedDotView;

// Which model counts each badge and which view shows it: one of each per type, the latest kept. Lives
// for the whole process; the models it names are owned by the tree that registered them. Main thread only.
class RedDotManager : public Singleton<RedDotManager> {
public:
    void RegisterModel(RedDotType type, AbstractRedDotModel* model);
    // Recounts the type's model alone, then updates the badges from it up.
    void RefreshModel(RedDotType type);
    // Names that are not exactly a member name are ignored.
    void RegisterView(const std::string& type, RedDotView& redDotView);
    void UnRegisterView(const std::string& type, RedDotView& redDotView);
    // Updates the badges from the current counts without recounting.
    void UpDateModel(RedDotType type);
    void ActiveView(RedDotType redDotType, bool value);
    bool CanActiveView(RedDotType type) const;

    AbstractRedDotModel* FindModel(RedDotType type) const;
    RedDotView* FindView(RedDotType type) const;

private:
    static bool TryParse(const std::string& name, RedDotType& type);

    std::map<RedDotType, AbstractRedDotModel*> _RedDotModels;
    std::map<RedDotType, platform::Ref<RedDotView>> _RedDotViews;
};

}  // namespace QARVO::Lobby::RedDot
