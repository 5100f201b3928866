// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// The window is laid out in pixels at 96 dots per inch, where the window font
// of the design ("MS Sans Serif", 11 px) is 13 pixels high. At another density
// that text height becomes 13 * dpi / 96; when it is not 13 every position,
// size and font of the controls is scaled by (text height / 13). The design
// font's height is used, not the substitute face's, so the layout does not
// depend on which font the system happens to have.
class DesignScale
{
public:
    explicit DesignScale(int dotsPerInch);

    int textHeight() const { return m_textHeight; }
    bool isIdentity() const { return m_textHeight == DesignTextHeight; }
    // A design value scaled, rounded to the nearest pixel as the layout does.
    int operator()(int designPixels) const;

    static constexpr int DesignTextHeight = 13;

private:
    int m_textHeight;
};

} // namespace rozvinka
