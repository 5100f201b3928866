// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// The window is laid out in pixels at 96 dots per inch, where the window font
// of the design ("MS Sans Serif", 11 px) is 13 pixels high as text (the height
// of "0", leading included). At another density the window font's height is
// scaled first: 11 * dpi / 96, rounded to the nearest pixel. Its text height
// then follows from the design's pair, 13 text pixels for 11 font pixels:
// font height * 13 / 11, truncated (11 -> 13, 14 -> 16, 17 -> 20). Only when
// that text height is not 13 are the positions, sizes and fonts of the
// controls scaled, by (text height / 13); so 97 to 100 dpi, where the font
// still rounds to 11 pixels, lay out exactly as 96 dpi. The design font's
// heights are used, not the substitute face's, so the layout does not depend
// on which font the system happens to have.
class DesignScale
{
public:
    explicit DesignScale(int dotsPerInch);

    bool isIdentity() const { return m_textHeight == DesignTextHeight; }
    // A design value scaled, rounded to the nearest pixel as the layout does.
    int operator()(int designPixels) const;

    static constexpr int DesignFontHeight = 11;
    static constexpr int DesignTextHeight = 13;

private:
    int m_textHeight;
};

} // namespace rozvinka
