#pragma once

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"
#include "platform/ui/text/Font.h"

/// A look that many labels share. Lengths are interface units.
struct TextStyle {
    Asset<Font> font;
    float size = 26;
    /// Text that does not fit shrinks no further than this.
    float minSize = 18;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.2f;
    Color color;
    /// How far the outline reaches beyond the letters.
    float outline = 0;
    Color outlineColor = kBlack;

    DESCRIBE(TextStyle, FIELDS(font, size, minSize, lineSpacing, color, outline, outlineColor))
};
