// SPDX-License-Identifier: MIT
#include "picture/picture.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace rozvinka {

namespace {

// Line arithmetic multiplies two 33-bit coordinate differences.
__extension__ using Wide = __int128;

// The first step i >= 0 at which round-half-up(i * minor / major) reaches k,
// for 0 < k <= minor (so minor > 0). That offset is floor((2 i minor + major) / (2 major)),
// which reaches k once 2 i minor >= (2k - 1) major.
std::int64_t firstStepReaching(std::int64_t k, std::int64_t major, std::int64_t minor)
{
    // The terms are positive, so adding perStep - 1 before dividing rounds up. With major 4, minor
    // 1 and k = 1, needed is 4 and perStep 2, giving step 2, where 2 * 1 / 4 = 0.5 first rounds up
    // to 1.
    const Wide needed = Wide(2 * k - 1) * major;
    const Wide perStep = Wide(2) * minor;
    return static_cast<std::int64_t>((needed + perStep - 1) / perStep);
}

// A coordinate that moves by `step` (+1 or -1) per count from `start`.
struct AxisWalk
{
    std::int64_t start;
    std::int64_t step;

    std::int64_t at(std::int64_t count) const { return start + step * count; }

    // Narrows [lo, hi] to the counts at which the coordinate lies in [min, max].
    void keepWithin(std::int64_t min, std::int64_t max, std::int64_t &lo, std::int64_t &hi) const
    {
        // A falling coordinate meets max first, so the bounds swap roles: start 5, step -1 and [0,
        // 3] give counts 2 to 5. The range is only ever narrowed; lo > hi afterwards means no
        // count fits.
        if (step > 0) {
            lo = std::max(lo, min - start);
            hi = std::min(hi, max - start);
        } else {
            lo = std::max(lo, start - max);
            hi = std::min(hi, start - min);
        }
    }
};

// The horizontal pixel span of an ellipse on one row, or nothing.
struct Span
{
    std::int64_t from;
    std::int64_t to;
    bool isEmpty() const { return from > to; }
};

// Solves the ellipse equation for x on this row and keeps the pixels whose centres lie within it.
// With centre 1.5 and half-axes 2 in both directions, row 1 gives half = 1.94, hence pixels 0 to
// 3.
Span ellipseSpan(double centreX, double centreY, double semiX, double semiY, std::int64_t row,
    std::int64_t boxLeft, std::int64_t boxRight)
{
    // The inner ellipse gets here once the pen is as thick as a half-axis; the test also keeps the
    // division below from meeting zero.
    if (semiX <= 0.0 || semiY <= 0.0)
        return { 1, 0 };
    const double t = (static_cast<double>(row) - centreY) / semiY;
    const double room = 1.0 - t * t;
    // The row passes above or below the ellipse; the square root would be NaN, which has no
    // defined integer conversion.
    if (room < 0.0)
        return { 1, 0 };
    const double half = semiX * std::sqrt(room);
    const auto from = static_cast<std::int64_t>(std::ceil(centreX - half));
    const auto to = static_cast<std::int64_t>(std::floor(centreX + half));
    return { std::max(from, boxLeft), std::min(to, boxRight) };
}

} // namespace

// Collects the bounding box of the pixels an operation actually changed.
class Picture::ChangeTracker
{
public:
    // Takes an inclusive span, while the box is half-open, hence the + 1 on right and bottom.
    void add(std::int64_t fromX, std::int64_t toX, std::int64_t y)
    {
        m_left = std::min(m_left, fromX);
        m_right = std::max(m_right, toX + 1);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y + 1);
    }

    // All values lie inside the picture, so they fit 32 bits.
    PixelRect rect() const
    {
        // Still at the starting extremes, so nothing was added. One axis is enough to test, since
        // add() updates both.
        if (m_left >= m_right)
            return {};
        return { static_cast<std::int32_t>(m_left), static_cast<std::int32_t>(m_top),
            static_cast<std::int32_t>(m_right), static_cast<std::int32_t>(m_bottom) };
    }

private:
    std::int64_t m_left = INT64_MAX;
    std::int64_t m_top = INT64_MAX;
    std::int64_t m_right = INT64_MIN;
    std::int64_t m_bottom = INT64_MIN;
};

// The pixel count uses the clamped members, so m_width and m_height must stay declared before
// m_pixels. Each is widened before multiplying, as the product may exceed 32 bits.
Picture::Picture(std::int32_t width, std::int32_t height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), White.word())
{}

Color Picture::pixel(std::int32_t x, std::int32_t y) const
{
    assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
    // Drops the 0xFF top byte, so the result compares equal to constants such as Red.
    return { m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
                 + static_cast<std::size_t>(x)]
        & 0x00FFFFFFu };
}

// All drawing ends here, so clipping and change tracking need no other home. Callers may pass
// coordinates outside the picture or an empty span (from > to).
void Picture::fillSpan(
    std::int64_t y, std::int64_t from, std::int64_t to, std::uint32_t word, ChangeTracker &changes)
{
    if (y < 0 || y >= m_height)
        return;
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, m_width - 1);
    if (from > to)
        return;
    std::uint32_t *row = m_pixels.data() + y * m_width;
    std::int64_t firstChanged = -1;
    std::int64_t lastChanged = -1;
    // Pixels that already have the colour are skipped, so only the stretch from the first to the
    // last real change is reported; unchanged pixels between them are included.
    for (std::int64_t x = from; x <= to; ++x) {
        if (row[x] == word)
            continue;
        row[x] = word;
        if (firstChanged < 0)
            firstChanged = x;
        lastChanged = x;
    }
    if (firstChanged >= 0)
        changes.add(firstChanged, lastChanged, y);
}

void Picture::drawNib(std::int64_t x, std::int64_t y, std::uint32_t word, ChangeTracker &changes)
{
    const std::int64_t width = std::max(m_penWidth, 1);
    // before + after + 1 equals the width: width 2 gives 1 and 0, width 3 gives 1 and 1.
    const std::int64_t before = width / 2;
    const std::int64_t after = (width - 1) / 2;
    for (std::int64_t row = y - before; row <= y + after; ++row)
        fillSpan(row, x - before, x + after, word, changes);
}

PixelRect Picture::lineTo(std::int32_t x, std::int32_t y)
{
    // The position moves before any early return, so a line clipped away entirely still sets the
    // start of the next one.
    const PixelPoint start = m_position;
    m_position = { x, y };

    const std::int64_t width = std::max(m_penWidth, 1);
    const bool isWide = width > 1;
    // How far a nib reaches before and after its step, in both directions.
    const std::int64_t before = isWide ? width / 2 : 0;
    const std::int64_t after = isWide ? (width - 1) / 2 : 0;

    const std::int64_t dx = std::int64_t { x } - start.x;
    const std::int64_t dy = std::int64_t { y } - start.y;
    const bool isXMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = std::max(std::abs(dx), std::abs(dy));
    const std::int64_t minor = std::min(std::abs(dx), std::abs(dy));
    const AxisWalk majorAxis = isXMajor ? AxisWalk { start.x, dx >= 0 ? 1 : -1 }
                                        : AxisWalk { start.y, dy >= 0 ? 1 : -1 };
    const AxisWalk minorAxis = isXMajor ? AxisWalk { start.y, dy >= 0 ? 1 : -1 }
                                        : AxisWalk { start.x, dx >= 0 ? 1 : -1 };
    const std::int64_t majorSize = isXMajor ? m_width : m_height;
    const std::int64_t minorSize = isXMajor ? m_height : m_width;

    // Clip: keep only the steps whose pixel (or nib) can touch the picture.
    std::int64_t lo = 0;
    // For a zero-length thin line hi becomes -1, and the lo > hi test returns before anything
    // divides by major.
    std::int64_t hi = isWide ? major : major - 1;
    // A nib centred up to `before` pixels past the last column, or `after` pixels ahead of the
    // first, still touches the picture.
    majorAxis.keepWithin(-after, majorSize - 1 + before, lo, hi);
    std::int64_t minorLo = 0;
    std::int64_t minorHi = minor;
    minorAxis.keepWithin(-after, minorSize - 1 + before, minorLo, minorHi);
    if (lo > hi || minorLo > minorHi)
        return {};
    // The minor offset never decreases along the line, so its limits translate into step limits.
    // Both guards also ensure 0 < k <= minor, as firstStepReaching requires.
    if (minorLo > 0)
        lo = std::max(lo, firstStepReaching(minorLo, major, minor));
    if (minorHi < minor)
        hi = std::min(hi, firstStepReaching(minorHi + 1, major, minor) - 1);
    if (lo > hi)
        return {};

    const std::uint32_t word = m_penColor.word();
    ChangeTracker changes;
    // Walk the remaining steps with the usual error term, starting exactly at lo.
    std::int64_t offset = 0;
    // Invariant in the loop: 2 * major * offset + error = 2 * step * minor + major, with error
    // below 2 * major when major > 0. A start at lo must satisfy it, or the clipped line would
    // leave the path of the unclipped one.
    std::int64_t error = 0;
    if (major > 0 && lo == 0) {
        error = major; // the usual start, without wide arithmetic
    } else if (major > 0) {
        // For lo 2, major 4 and minor 1 the numerator is 8, so offset is 1 and error 0, just as if
        // steps 0 and 1 had been walked.
        const Wide numerator = Wide(2) * lo * minor + major;
        offset = static_cast<std::int64_t>(numerator / (Wide(2) * major));
        error = static_cast<std::int64_t>(numerator % (Wide(2) * major));
    }
    for (std::int64_t step = lo; step <= hi; ++step) {
        const std::int64_t u = majorAxis.at(step);
        const std::int64_t v = minorAxis.at(offset);
        const std::int64_t px = isXMajor ? u : v;
        const std::int64_t py = isXMajor ? v : u;
        if (isWide)
            drawNib(px, py, word, changes);
        else
            fillSpan(py, px, px, word, changes);
        error += 2 * minor;
        // As minor <= major, one subtraction per step suffices. Major 4 and minor 1 give offsets
        // 0, 0, 1, 1.
        if (error >= 2 * major) {
            error -= 2 * major;
            ++offset;
        }
    }
    return changes.rect();
}

PixelRect Picture::drawEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return {};

    // Pixel centres are whole numbers; the ellipse spans the outer edges of the
    // box's first and last pixels.
    const double semiX = static_cast<double>(right - left) / 2.0;
    const double semiY = static_cast<double>(bottom - top) / 2.0;
    // The half pixel puts the edges between pixel centres: a box from 0 to 4 has centre 1.5 and
    // reaches from -0.5 to 3.5, covering pixels 0 to 3.
    const double centreX = static_cast<double>(left) + (semiX - 0.5);
    const double centreY = static_cast<double>(top) + (semiY - 0.5);
    const double pen = std::max(m_penWidth, 1);

    ChangeTracker changes;
    const std::uint32_t penWord = m_penColor.word();
    const std::uint32_t brushWord = m_brushColor.word();
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom - 1, m_height - 1);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        const Span outer = ellipseSpan(centreX, centreY, semiX, semiY, row, left, right - 1);
        if (outer.isEmpty())
            continue;
        const Span inner
            = ellipseSpan(centreX, centreY, semiX - pen, semiY - pen, row, left, right - 1);
        // Near the top and bottom, or under a thick pen, the row misses the inside and is all
        // outline.
        if (inner.isEmpty()) {
            fillSpan(row, outer.from, outer.to, penWord, changes);
            continue;
        }
        // The three spans do not overlap, so each pixel is written at most once. Filling first and
        // outlining over it would report changes even when an identical ellipse is repainted.
        fillSpan(row, outer.from, inner.from - 1, penWord, changes);
        fillSpan(row, inner.from, inner.to, brushWord, changes);
        fillSpan(row, inner.to + 1, outer.to, penWord, changes);
    }
    return changes.rect();
}

PixelRect Picture::fillRect(
    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    ChangeTracker changes;
    const std::uint32_t word = m_brushColor.word();
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    // Widened before subtracting, so the lowest 32-bit value cannot overflow. Reversed edges leave
    // the loop or the span empty.
    const std::int64_t lastRow = std::min<std::int64_t>(std::int64_t { bottom } - 1, m_height - 1);
    for (std::int64_t row = firstRow; row <= lastRow; ++row)
        fillSpan(row, left, std::int64_t { right } - 1, word, changes);
    return changes.rect();
}

} // namespace rozvinka
