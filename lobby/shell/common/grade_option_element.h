#pragma once

#include <vector>

#include "data/static_data/grade_opt_info.h"
#include "data/static_data/status_delta.h"
#include "data/vocabulary/grade.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Common {

// One grade-option line of an item's detail: a sub-stat or a battle event option, bright once the
// item's grade opens it and grey before, beside the icon and glow of the grade that opens it.
class GradeOptionElement : public platform::Component {
public:
    void SetData(const StatusDelta& statusDelta, bool isOpen);
    void SetData(const QARVO::StaticData::GradeOptInfo& gradeOptInfo, bool isOpen);
    void SetIcon(::Grade grade);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &GradeOptionElement::_icon, platform::Need::Required)
            .Reference("_valueText", &GradeOptionElement::_valueText, platform::Need::Required)
            .ReferenceList("_gradeEffects", &GradeOptionElement::_gradeEffects);
    }

    void Bind(platform::Image& icon, QvText& valueText, std::vector<platform::SceneObject*> gradeEffects = {});

private:
    platform::Ref<platform::Image> _icon;
    platform::Ref<QvText> _valueText;
    std::vector<platform::Ref<platform::SceneObject>> _gradeEffects;
};

}  // namespace QARVO::Lobby::Common
