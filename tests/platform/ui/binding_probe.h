#pragma once

#include <string>
#include <vector>

#include "platform/render/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/templates/template_ref.h"
#include "platform/ui/text.h"

namespace platform {

// A screen component of the kind the game writes: it binds every kind of field and records what
// its Awake saw.
class BindingProbe : public Component {
public:
    Ref<Button> closeButton;
    Ref<SceneObject> panel;
    std::vector<Ref<Text>> labels;
    TemplateRef cell;
    float fadeTime = 0.2f;
    std::string title;
    ImageType look = ImageType::Simple;
    Vector2 offset;
    std::vector<int> steps;
    bool awakeSawTheButton = false;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Reference("_closeButton", &BindingProbe::closeButton, Need::Required)
            .Reference("_panel", &BindingProbe::panel)
            .ReferenceList("_labels", &BindingProbe::labels)
            .NestedTemplate("_cell", &BindingProbe::cell)
            .Value("_fadeTime", &BindingProbe::fadeTime)
            .Value("_title", &BindingProbe::title)
            .Value("_look", &BindingProbe::look)
            .Value("_offset", &BindingProbe::offset)
            .Value("_steps", &BindingProbe::steps);
    }

protected:
    void Awake() override { awakeSawTheButton = static_cast<bool>(closeButton); }
};

// Part of a reused template: its reference is written from that template's own root.
class LabelLink : public Component {
public:
    Ref<Text> label;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Reference("_label", &LabelLink::label, Need::Required);
    }
};

// Registers the two classes above, once per test program.
void RegisterProbeTypes();

}  // namespace platform
