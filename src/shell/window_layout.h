// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace rozvinka {

// The main window's designed layout at 96 dpi, in pixels: where each control
// stands, how large it is, its text (UTF-8) and its font's character height.
// Both shells build the window from it, scaled by DesignScale at other
// densities. The window's outer size, frame and title bar included, is
// 995 x 686 there; the controls on the window stand in its client area, those
// in the group box in the group box, whose own top-left is at (16, 160).
namespace layout {

struct DesignRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

inline constexpr int OuterWidth = 995;
inline constexpr int OuterHeight = 686;

// A label is as large as its text in its font; only its left and top are
// designed. A font of 0 pixels is its parent's: the window's 11 px, or the
// group box's 16 px.
struct LabelDesign
{
    std::string_view text;
    int left = 0;
    int top = 0;
    int fontPixels = 0;
    bool isBoldRed = false; // bold, in pure red
    bool isInGroupBox = false;
};

struct ControlDesign
{
    std::string_view text;
    DesignRect rect;
    int fontPixels = 0;
};

inline constexpr LabelDesign HeadingLabel {
    "Rovnice popisující odvalování po kružnici je dána vztahy", 8, 17, 13
};
inline constexpr LabelDesign XEquationLabel { "x = (r+d)*cos(t) +r*fi*sin(t),", 24, 48, 19 };
inline constexpr LabelDesign YEquationLabel { "y = (r+d)*sin(t) - r*fi*cos(t),", 24, 80, 19 };
inline constexpr LabelDesign MeaningLabel {
    "kde r je poloměr stojící kružnice, d je vzdálenost tvořícího bodu od kružnice..", 12, 120
};
inline constexpr LabelDesign SignLabel { "Zadejte d/r: d >0  - zkrácená, d < 0 - prodloužená", 8,
    32, 0, false, true };
inline constexpr LabelDesign PlainCaseLabel { "d = 0 prostá rozvinka.", 8, 56, 0, false, true };
inline constexpr LabelDesign RatioLabel { "d : r = ", 8, 96, 23, true, true };
inline constexpr LabelDesign ColonLabel { ":", 144, 96, 23, true, true };
inline constexpr LabelDesign RadiusNoteLabel {
    "Kružnice má vždy poloměr 30 pixelů; tvar určuje jen poměr d : r.", 16, 600, 13
};
inline constexpr std::array<const LabelDesign *, 9> Labels { &HeadingLabel, &XEquationLabel,
    &YEquationLabel, &MeaningLabel, &SignLabel, &PlainCaseLabel, &RatioLabel, &ColonLabel,
    &RadiusNoteLabel };

inline constexpr ControlDesign GroupBox { "Odvalování vně kružnice", { 16, 160, 385, 185 }, 16 };
// In the group box; their height follows the font: its text height plus 8.
inline constexpr ControlDesign DField { "", { 88, 96, 49, 28 }, 16 };
inline constexpr ControlDesign RField { "", { 152, 96, 49, 28 }, 16 };
inline constexpr ControlDesign NewInputButton { "Nové zadání", { 8, 144, 129, 25 }, 16 };
inline constexpr ControlDesign OkButton { "OK", { 280, 144, 75, 25 }, 16 };
// On the window.
inline constexpr ControlDesign QuitButton { "Konec", { 304, 368, 97, 33 }, 16 };
inline constexpr DesignRect ImageArea { 416, 40, 561, 577 };

inline constexpr std::string_view WindowTitle = "Rozvinka";
inline constexpr std::string_view QuitQuestion = "Opravdu chcete skončit?";
inline constexpr std::string_view QuitQuestionTitle = "Confirm";

} // namespace layout
} // namespace rozvinka
