/*
 * Reads column and row from the anchor's number: 7 is column 1, row 2, giving 0.5 and 0.
 */
#include "platform/render/text_style.h"

namespace platform {

float HorizontalShare(TextAnchor anchor) { return (static_cast<int>(anchor) % 3) * 0.5f; }

float VerticalShare(TextAnchor anchor) { return 1.0f - (static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace platform
