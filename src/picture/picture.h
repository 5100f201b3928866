// SPDX-License-Identifier: MIT
#pragma once

#include "picture/color.h"
#include "picture/geometry.h"

#include <cstdint>
#include <vector>

namespace rozvinka {

// The raster picture of the image area: a fixed-size grid of 32-bit pixel words
// (0xFFRRGGBB, row after row, no padding), so a QImage in Format_RGB32 can wrap
// bits() without a copy.
//
// It keeps one drawing state, which every operation uses and the setters change:
// pen colour (black at creation), pen width (1), brush colour (white) and
// current position (0, 0), from which a line is drawn to the next point.
// Every pen is solid and every brush a solid fill; a drawn pixel simply takes
// the colour.
//
// Coordinates are any 32-bit integers. Whatever falls outside the picture is
// clipped; an operation costs in proportion to what it draws inside the
// picture, however far away its coordinates lie.
//
// Each drawing operation returns the rectangle of the pixels it changed, which
// is empty when it changed none (for example when it repaints pixels in the
// colour they already have).
class Picture
{
public:
    // Creates the picture white. Negative sizes count as 0.
    Picture(std::int32_t width, std::int32_t height);

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    const std::uint32_t *bits() const { return m_pixels.data(); }
    std::int32_t bytesPerLine() const { return m_width * 4; }
    // The colour at (x, y); the point must lie inside the picture.
    Color pixel(std::int32_t x, std::int32_t y) const;

    Color currentPenColor() const { return m_penColor; }
    std::int32_t currentPenWidth() const { return m_penWidth; }
    Color currentBrushColor() const { return m_brushColor; }
    PixelPoint position() const { return m_position; }

    // Set the pen for the lines and outlines drawn after them, and the fill of
    // drawEllipse and fillRect. A pen width below 1 draws as 1.
    void setPenColor(Color color) { m_penColor = color; }
    void setPenWidth(std::int32_t pixels) { m_penWidth = pixels; }
    void setBrushColor(Color color) { m_brushColor = color; }

    // Makes (x, y) the current position; changes no pixel.
    void moveTo(std::int32_t x, std::int32_t y) { m_position = { x, y }; }

    // Draws a line from the current position to (x, y) and makes (x, y) the
    // current position.
    //
    // The pixels follow the midpoint rule along the longer axis: step i of n
    // (n = the larger of |dx| and |dy|) lies i pixels along that axis and
    // round-half-up(i * minor / n) pixels along the other.
    //
    // A 1-pixel line covers steps 0 to n - 1: the start point and the pixels up
    // to the end point, not the end point itself. So a zero-length 1-pixel line
    // draws nothing, and a polyline of such lines covers each vertex once:
    //
    //     moveTo(0, 0); lineTo(4, 0)    ####.      ('.' is the end point, left free)
    //
    // A wider line puts a square nib of pen-width pixels on every step 0 to n,
    // end point included, with the step at the nib's bottom-right-most centre:
    // for width 2 the nib covers x - 1 .. x and y - 1 .. y. So a zero-length
    // wide line leaves a dot, and every vertex of a polyline is covered.
    PixelRect lineTo(std::int32_t x, std::int32_t y);

    // Draws the ellipse inscribed in the box with the opposite corners (x1, y1)
    // and (x2, y2), in either order. The box runs from the smaller to the larger
    // coordinate with its right column and bottom row outside it, so the
    // ellipse covers at most the pixels min .. max - 1 in each direction and
    // touches all four sides of that range. Its outline, pen-width pixels thick,
    // lies inside the box in the pen colour; the inside is filled with the brush
    // colour. An empty box draws nothing. The current position is not used.
    PixelRect drawEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

    // Paints every pixel with left <= x < right and top <= y < bottom in the
    // brush colour; no outline.
    PixelRect fillRect(
        std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

private:
    class ChangeTracker;

    // Paints the pixels x = from .. to (inclusive) of row y, clipped.
    void fillSpan(std::int64_t y, std::int64_t from, std::int64_t to, std::uint32_t word,
        ChangeTracker &changes);
    void drawNib(std::int64_t x, std::int64_t y, std::uint32_t word, ChangeTracker &changes);

    std::int32_t m_width;
    std::int32_t m_height;
    std::vector<std::uint32_t> m_pixels;
    Color m_penColor = Black;
    std::int32_t m_penWidth = 1;
    Color m_brushColor = White;
    PixelPoint m_position;
};

} // namespace rozvinka
