/*
 * Checks that JSON UI templates become node trees with their component fields bound, and that a
 * faulty template is refused with a log line that explains why. The fixture registers the probe
 * components and points the template lookup at a test folder; Create then parses a text and
 * instantiates it as a root object. The first tests read bound values back from one large sample
 * screen. A table of faulty texts then drives a parameterised test, which expects no object, a
 * matching message and an empty scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "binding_probe.h"
#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

class Templates : public UiFixture {
protected:
    Templates() {
        // Both steps come before a test body creates anything: the texts name BindingProbe as a
        // component type, and keys such as "Parts/Cell" are looked up in the folder set next.
        RegisterProbeTypes();
        UiTemplates::SetFolder(std::filesystem::path(QARVO_TEST_DIR) / "templates");
    }
    // The folder is set through a static call and would outlast this fixture, so it is put back
    // for tests that load templates from the content root.
    ~Templates() override { UiTemplates::SetFolder(ContentRoot() / "ui"); }

    // Null can mean that the text did not parse or that instantiation failed. The name "Test" is
    // what the expected log lines quote.
    SceneObject* Create(const char* text) {
        auto parsed = UiTemplate::Parse("Test", text);
        return parsed ? parsed->Instantiate(nullptr) : nullptr;
    }
};

// Reference paths start at the root of the template that declares them, not at the node holding
// the component. Hidden sits inside Panel, yet it reaches the button as "Panel/Close". The entry
// "_cell" is different: it holds a template key, not a node path.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [
    {"type": "Canvas"},
    {"type": "BindingProbe", "_closeButton": "Panel/Close", "_panel": "Panel", "_labels": ["Panel/Title", "Panel/Close/Label"],
     "_cell": "Parts/Cell", "_fadeTime": 0.5, "_title": "Shop", "_look": "Sliced", "_offset": [3, -4], "_steps": [1, 2, 3]}
  ],
  "children": [
    {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]},
     "children": [
       {"name": "Title", "components": [{"type": "Text", "text": "Title"}]},
       {"name": "Close", "template": "Parts/LabelledButton", "rect": {"anchoredPosition": [10, 20]},
        "overrides": [{"path": "Label", "components": [{"type": "Text", "text": "Close"}]}]},
       {"name": "Hidden", "active": false, "components": [{"type": "BindingProbe", "_closeButton": "Panel/Close"}]}
     ]}
  ]
})";

TEST_F(Templates, CreationBindsEveryKindOfFieldBeforeAwake) {
    ScopedLogCapture log;
    SceneObject* screen = Create(kScreen);
    ASSERT_NE(screen, nullptr);
    // Checked first, because a reference that cannot be found may be logged while creation still
    // succeeds.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const BindingProbe& probe = *screen->GetComponent<BindingProbe>();
    SceneObject* close = FindNode(*screen, "Panel/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(probe.closeButton.Get(), close->GetComponent<Button>());
    EXPECT_EQ(probe.panel.Get(), FindNode(*screen, "Panel"));
    ASSERT_EQ(probe.labels.size(), 2u);
    // "Close" comes from the override on the reused button's Label node, so this shows both that
    // the list kept its order and that the override took effect.
    EXPECT_EQ(probe.labels[1]->GetText(), "Close");
    EXPECT_FLOAT_EQ(probe.fadeTime, 0.5f);
    EXPECT_EQ(probe.title, "Shop");
    EXPECT_EQ(probe.look, ImageType::Sliced);
    EXPECT_EQ(probe.offset, (Vector2{3, -4}));
    EXPECT_EQ(probe.steps, (std::vector<int>{1, 2, 3}));
    // The probe records this in Awake, so it holds only if references are bound before Awake runs.
    EXPECT_TRUE(probe.awakeSawTheButton);
    ASSERT_TRUE(probe.cell.IsSet());
    // The field keeps a template to create from later, not a node of the screen. Its copy is made
    // here, as a child of the screen.
    SceneObject* cell = probe.cell.Instantiate(screen);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<Text>()->GetText(), "cell");
}

TEST_F(Templates, InactiveNodesStayAsleep) {
    SceneObject* screen = Create(kScreen);
    ASSERT_NE(screen, nullptr);
    SceneObject* hidden = FindNode(*screen, "Panel/Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    // False here because Awake has not run yet. Activating the node runs it, and the flag then
    // shows that the reference had been bound while the node was inactive.
    EXPECT_FALSE(hidden->GetComponent<BindingProbe>()->awakeSawTheButton);
    hidden->SetActive(true);
    EXPECT_TRUE(hidden->GetComponent<BindingProbe>()->awakeSawTheButton);
}

TEST_F(Templates, AReusedTemplateKeepsItsOwnReferencesAndTakesTheOverrides) {
    SceneObject* screen = Create(kScreen);
    ASSERT_NE(screen, nullptr);
    SceneObject* close = FindNode(*screen, "Panel/Close");
    // The override names the path "Label", so its Text must not end up on the button's root. The
    // count of one on Label shows that the override changes the Text already there and adds no
    // second one.
    EXPECT_EQ(close->GetComponents<Text>().size(), 0u);
    ASSERT_EQ(FindNode(*close, "Label")->GetComponents<Text>().size(), 1u);
    // The reused template's own reference resolves inside its own subtree, whatever the
    // surrounding screen contains.
    EXPECT_EQ(close->GetComponent<LabelLink>()->label.Get(), FindNode(*close, "Label")->GetComponent<Text>());
    EXPECT_EQ(close->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{10, 20}));
    // The screen's rect entry gives just anchoredPosition, so the size of 200 x 80 is the one the
    // reused template brought along.
    EXPECT_EQ(close->GetComponent<RectTransform>()->SizeDelta(), (Vector2{200, 80}));
}

TEST_F(Templates, AnOptionalReferenceThatLeadsNowhereIsLoggedAndLeftEmpty) {
    ScopedLogCapture log;
    SceneObject* screen = Create(R"({"name": "S", "components": [
        {"type": "BindingProbe", "_closeButton": "Close", "_panel": "Nowhere"}],
      "children": [{"name": "Close", "components": [{"type": "Button"}]}]})");
    ASSERT_NE(screen, nullptr);
    // "_closeButton" is required and resolves; "_panel" is optional, so its bad path costs just
    // that one field and the screen is still created.
    EXPECT_FALSE(screen->GetComponent<BindingProbe>()->panel);
    EXPECT_TRUE(log.Contains("UI template \"Test\", node \"S\", BindingProbe field \"_panel\": no node \"Nowhere\""));
}

TEST_F(Templates, KeysMapToFilesInSubfolders) {
    EXPECT_NE(UiTemplates::Find("Parts/Cell"), nullptr);
    const auto keys = UiTemplates::AllKeys();
    // The list is exact and sorted, so a template added to the test folder has to be added here
    // too. Loop/A and Loop/B appear although they reuse each other, since listing keys does not
    // build the templates.
    EXPECT_EQ(keys, (std::vector<std::string>{"Loop/A", "Loop/B", "Parts/Cell", "Parts/LabelledButton"}));
}

struct FailureCase {
    const char* name;
    const char* text;
    // A fragment of the expected message, so a case can leave out the parts it does not depend on.
    const char* logged;
};

// A tree 20000 nodes deep, each node the only child of the one before: deep enough to exhaust the stack of a
// builder that follows it.
const char* DeepTree() {
    // Static, because the table stores the bare pointer and the text has to live as long as the
    // table does. The levels are opened in one loop and closed in the next, and the 20000 of them
    // go far beyond the limit of 100 named in the expected message.
    static const std::string text = [] {
        constexpr int kLevels = 20000;
        std::string nodes;
        for (int level = 0; level < kLevels; ++level) nodes += R"({"name": "N", "children": [)";
        for (int level = 0; level < kLevels; ++level) nodes += "]}";
        return nodes;
    }();
    return text.c_str();
}

// Where a case mixes features, the order of the work decides the message.
// RequiredReferenceInsideAReusedTemplate renames the Label node in an override, and the template's
// own reference to "Label" then finds nothing, because overrides are applied before references are
// bound.
const FailureCase kFailures[] = {
    {"RequiredReferenceLeftOut", R"({"name": "S", "components": [{"type": "BindingProbe"}]})",
     "node \"S\", BindingProbe field \"_closeButton\": the required reference is not bound"},
    {"RequiredReferenceLeadsNowhere", R"({"name": "S", "components": [{"type": "BindingProbe", "_closeButton": "Panel/Close"}]})",
     "BindingProbe field \"_closeButton\": no node \"Panel/Close\""},
    {"RequiredReferenceToANodeWithoutTheComponent",
     R"({"name": "S", "components": [{"type": "BindingProbe", "_closeButton": ""}]})",
     "node \"\" has no component of the referenced type"},
    {"RequiredReferenceIsNull", R"({"name": "S", "components": [{"type": "BindingProbe", "_closeButton": null}]})",
     "the required reference is null"},
    {"RequiredReferenceInsideAReusedTemplate",
     R"({"name": "S", "children": [{"template": "Parts/LabelledButton", "overrides": [{"path": "Label", "name": "Renamed"}]}]})",
     "LabelLink field \"_label\": no node \"Label\""},
    {"UnknownComponentType", R"({"name": "S", "components": [{"type": "Sparkle"}]})", "unknown component type \"Sparkle\""},
    {"UnknownField", R"({"name": "S", "components": [{"type": "Image", "colour": "#FFFFFF"}]})",
     "node \"S\", Image has no field \"colour\""},
    {"ValueOfTheWrongShape", R"({"name": "S", "components": [{"type": "Text", "fontSize": "big"}]})",
     "Text field \"fontSize\": expected a whole number"},
    {"UnknownEnumerationMember", R"({"name": "S", "components": [{"type": "Image", "imageType": "Tiled"}]})",
     "\"Tiled\" is not one of its members"},
    {"NodeWithoutAName", R"({"name": "S", "children": [{"active": true}]})", "needs a \"name\""},
    {"UnknownNodeEntry", R"({"name": "S", "colour": "#FFFFFF"})", "unknown entry \"colour\""},
    {"ReusedTemplateMissing", R"({"name": "S", "children": [{"template": "Parts/Nowhere"}]})",
     "reuses the template \"Parts/Nowhere\", which cannot be read"},
    {"TemplatesThatReuseEachOther", R"({"name": "S", "children": [{"template": "Loop/A"}]})", "which reuses itself"},
    {"OverrideOfANodeThatIsNotThere",
     R"({"name": "S", "children": [{"template": "Parts/Cell", "overrides": [{"path": "Label", "active": false}]}]})",
     "overrides \"Label\", which it does not hold"},
    {"TemplateKeyLeavingTheFolder", R"({"name": "S", "children": [{"template": "../ui/Parts/Cell"}]})",
     "is not a UI template key"},
    {"TreeNestedTooDeep", DeepTree(), "nests deeper than 100 nodes"},
};

class TemplateFailures : public Templates, public testing::WithParamInterface<FailureCase> {};

TEST_P(TemplateFailures, FailTheCreationWithOneClearLineAndLeaveNothingBehind) {
    ScopedLogCapture log;
    EXPECT_EQ(Create(GetParam().text), nullptr);
    // The first check looks for the line that all failures share, the second for the reason
    // particular to this case. If the reason is absent, the last log entry is printed to show what
    // was reported instead.
    EXPECT_TRUE(log.Contains("The UI template \"Test\" cannot be created: ")) << GetParam().name;
    EXPECT_TRUE(log.Contains(GetParam().logged)) << (log.Entries().empty() ? "" : log.Entries().back().message);
    // Nodes built before the failure may stay until the frame ends, so the scene is inspected
    // after one frame.
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(loop_.GetSceneManager().RootObjects().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TemplateFailures, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(Templates, TextThatIsNotAJsonObjectIsRefused) {
    ScopedLogCapture log;
    // The array is left unclosed, so the text is neither valid JSON nor an object. Parsing already
    // fails here, with nothing instantiated.
    EXPECT_EQ(UiTemplate::Parse("Broken", "[1, 2"), nullptr);
    EXPECT_TRUE(log.Contains("The UI template \"Broken\" is not a JSON object"));
}

TEST_F(Templates, AskingForAComponentTheRootLacksGivesNoneAndRemovesTheTree) {
    ScopedLogCapture log;
    auto cell = UiTemplates::Find("Parts/Cell");
    // The tree is built before its root is asked for a Button, so the refusal also has to remove
    // that tree. As above, one frame passes before the scene is checked.
    EXPECT_EQ(cell->Instantiate<Button>(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("lacks the component"));
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(loop_.GetSceneManager().RootObjects().empty());
}

}  // namespace
