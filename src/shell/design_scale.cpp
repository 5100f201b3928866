// SPDX-License-Identifier: MIT
#include "shell/design_scale.h"

namespace rozvinka {

namespace {

// a * b / c rounded half away from zero, for the non-negative values of a layout.
int scaleRounded(long long a, long long b, long long c)
{
    return c == 0 ? 0 : static_cast<int>((a * b * 2 + c) / (c * 2));
}

int textHeightAt(int dotsPerInch)
{
    const int fontHeight = scaleRounded(DesignScale::DesignFontHeight, dotsPerInch, 96);
    return fontHeight * DesignScale::DesignTextHeight / DesignScale::DesignFontHeight;
}

} // namespace

DesignScale::DesignScale(int dotsPerInch)
    : m_textHeight(textHeightAt(dotsPerInch > 0 ? dotsPerInch : 96))
{}

int DesignScale::operator()(int designPixels) const
{
    if (isIdentity())
        return designPixels;
    return scaleRounded(designPixels, m_textHeight, DesignTextHeight);
}

} // namespace rozvinka
