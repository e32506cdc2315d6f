#pragma once

namespace platform {

// How layout plugs into the UI. Layout runs lazily: whatever changes a node's size or what it would
// like to be (a text's content, a child added to a group) marks the layout for rebuild
// (LayoutRebuilder::MarkLayoutForRebuild), and the pending rebuilds all run once, before the next
// drawing or hit test. ForceRebuildLayoutImmediate runs one at once, for code that reads sizes right
// after changing content.
//
// A rebuild of a node walks its whole active subtree four times:
//   1. bottom-up, every ILayoutElement: CalculateLayoutInputHorizontal (children before parents, so a
//      group can sum its children's preferred widths);
//   2. top-down, every ILayoutController: SetLayoutHorizontal (on each node self-sizing controllers,
//      ILayoutSelfController, first, then the others, so a group sees its own final width before it
//      places its children);
//   3. and 4. the same for the vertical axis, after the horizontal one, so that a text's preferred
//      height can follow the width it was given.
//
// A horizontal, vertical or grid layout group is one component deriving from Component,
// ILayoutElement (its min/preferred/flexible sizes from its children, padding and spacing, worked out
// in CalculateLayoutInput*) and ILayoutGroup (it sizes and places its children in SetLayout*, with
// RectTransform::SetInsetAndSizeFromParentEdge). It calls LayoutRebuilder::MarkLayoutForRebuild on its
// own RectTransform from OnEnable, OnDisable and whenever one of its settings changes. A content-size
// fitter is an ILayoutSelfController that sets its own size from LayoutUtility's preferred sizes.
// Children read through LayoutUtility (min, preferred and flexible sizes from their ILayoutElement
// components, -1 meaning "not given") and skip those whose ILayoutIgnorer says IgnoreLayout().
//
// Marking a node climbs to the topmost ancestor reached through parents that hold an enabled
// ILayoutGroup, so a change deep inside nested groups rebuilds them all from the top. Size changes of
// a RectTransform mark it (its subtree may hold groups that follow its size); activating or
// deactivating a node, RectTransform's SetParent and its sibling operations mark the parents involved
// that hold a layout controller. Texts and images mark their node when what they would like to be
// changes. Changes made while a rebuild runs (a group resizing its children) do not queue another one.

// Something with a size it would like to have.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Sizes in UI units; a negative value means this element does not say.
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // When elements on one node disagree, the one with the highest priority wins (ties: the largest).
    virtual int LayoutPriority() const { return 1; }
};

// Something that sets sizes and positions during a rebuild.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its node's children (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own node (content-size fitting); runs before the node's other controllers.
class ILayoutSelfController : public ILayoutController {};

// A node whose layout groups should leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace platform
