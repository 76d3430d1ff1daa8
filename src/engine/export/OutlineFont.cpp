/*
 * Reads a font file and gives a character's glyph, a glyph's advance, and its outline as PDF path
 * operators. The constructor finds the tables once and keeps views of them, from which the other
 * methods read. An outline comes from charstrings if the font has the compact table, else from
 * contours that go through Placement and DrawContour to the OutlinePen. Numbers are read through
 * Slice, which throws FontDamaged beyond the end of its bytes, so most parsing steps need no
 * length check of their own.
 */
#include "engine/export/OutlineFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/export/FontBytes.h"

namespace orvelline::engine {
namespace {

// Packs four letters in the order in which U32 reads them: "head" is 0x68656164. The cast to
// uint8_t keeps a negative char from spreading its sign over the other letters.
constexpr uint32_t Tag(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint8_t(name[3]);
}

// A missing table is empty.
std::string_view TableOf(std::string_view file, size_t directory, uint32_t tag) {
    const uint32_t count = U16(file, directory + 4);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = directory + 12 + 16 * i;
        // Table offsets count from the start of the file, even where the directory lies further
        // in, as in a collection.
        if (U32(file, entry) == tag) return Slice(file, U32(file, entry + 8), U32(file, entry + 12));
    }
    return {};
}

// The subtable for Unicode that covers the most: all planes, else the first.
std::string_view UnicodeMapOf(std::string_view table) {
    std::string_view best;
    for (uint32_t i = 0, count = U16(table, 2); i < count; ++i) {
        const uint32_t platform = U16(table, 4 + 8 * i);
        const uint32_t encoding = U16(table, 6 + 8 * i);
        // An offset beyond the table is cut to its end, so that the next read throws FontDamaged
        // and not substr its own exception.
        const std::string_view subtable = table.substr(std::min<size_t>(U32(table, 8 + 8 * i), table.size()));
        const uint32_t format = U16(subtable, 0);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && format == 12) return subtable;
        if (unicode && format == 4 && best.empty()) best = subtable;
    }
    return best;
}

// The first of `count` entries, sorted by the number that `key` reads, whose number is at least `wanted`.
template <typename Key>
uint32_t FirstAtLeast(uint32_t count, char32_t wanted, const Key& key) {
    // Halves the range until low meets high. Keys 5, 9 and 20 with 10 wanted give 2; if all are
    // smaller, the result is count, which callers must check before they read an entry.
    uint32_t low = 0;
    for (uint32_t high = count; low < high;) {
        const uint32_t middle = low + (high - low) / 2;
        if (key(middle) < wanted) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// The map holds four parallel arrays of 2-byte numbers: segment ends, starts, deltas and range
// offsets. Two unused bytes follow the ends, which is why the starts begin at 16 and not 14.
// Characters above 0xFFFF do not fit this format.
uint32_t GlyphInSegments(std::string_view map, char32_t c) {
    if (c > 0xFFFF) return 0;
    const uint32_t segments = U16(map, 6) / 2;
    const uint32_t i = FirstAtLeast(segments, c, [&](uint32_t at) { return U16(map, 14 + 2 * at); });
    if (i == segments) return 0;
    const size_t starts = 16 + 2 * segments;
    const uint32_t start = U16(map, starts + 2 * i);
    // The search went by the ends alone, so the character may still lie in the gap before the
    // segment.
    if (start > c) return 0;
    const uint32_t delta = U16(map, starts + 2 * segments + 2 * i);
    const size_t rangeAt = starts + 4 * segments + 2 * i;
    const uint32_t range = U16(map, rangeAt);
    // The sum wraps at 16 bits, which lets a delta lower the number: 0x41 with delta 0xFFC3 gives
    // glyph 4.
    if (range == 0) return (c + delta) & 0xFFFF;
    // The range offset counts from its own place in the map, not from the start of an array.
    const uint32_t glyph = U16(map, rangeAt + range + 2 * (c - start));
    // Zero means no glyph, and adding the delta would turn it into a wrong one.
    return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
}

// A group is 12 bytes: first character, last character, and the glyph of the first. The search
// goes by the last, hence the + 4. A group from 0x4E00 with glyph 1000 gives 1002 for 0x4E02.
uint32_t GlyphInGroups(std::string_view map, char32_t c) {
    const uint32_t count = U32(map, 12);
    const uint32_t i = FirstAtLeast(count, c, [&](uint32_t at) { return U32(map, 16 + 12 * at + 4); });
    if (i == count) return 0;
    const size_t group = 16 + 12 * i;
    return c >= U32(map, group) ? U32(map, group + 8) + (c - U32(map, group)) : 0;
}

struct Point {
    double x;
    double y;
    bool onCurve;
};

// x' = xx x + yx y + dx, y' = xy x + yy y + dy
struct Placement {
    // The defaults leave a point where it is.
    double xx = 1, xy = 0, yx = 0, yy = 1, dx = 0, dy = 0;

    Point operator()(Point p) const { return {xx * p.x + yx * p.y + dx, xy * p.x + yy * p.y + dy, p.onCurve}; }
    // The product applies inner first, then this one, so a part's offset is scaled along with its
    // parent: an inner dx of 100 under an xx of 0.5 moves by 50.
    Placement operator*(const Placement& inner) const {
        return {xx * inner.xx + yx * inner.xy, xy * inner.xx + yy * inner.xy,      xx * inner.yx + yx * inner.yy,
                xy * inner.yx + yy * inner.yy, xx * inner.dx + yx * inner.dy + dx, xy * inner.dx + yy * inner.dy + dy};
    }
};

// A quadratic piece is drawn as the cubic that runs the same course.
void DrawContour(OutlinePen& pen, const std::vector<Point>& points) {
    if (points.empty()) return;
    const size_t n = points.size();
    // Two control points in a row imply a point on the curve halfway between them, which the file
    // leaves out.
    const auto middle = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2, true}; };
    size_t first = 0;
    while (first < n && !points[first].onCurve) ++first;
    // If no point lies on the curve, the drawing starts midway between the first two. The 1 % n
    // keeps a contour of one point within bounds.
    const Point start = first < n ? points[first] : middle(points[0], points[1 % n]);
    if (first == n) first = 0;
    pen.moveTo(start.x, start.y);
    Point at = start;
    std::optional<Point> control;
    const auto quadratic = [&](Point q, Point end) {
        // Both controls of the cubic lie two thirds of the way from an end to q: from 0 with q at
        // 30, the first is at 20.
        pen.curveTo(at.x + 2 * (q.x - at.x) / 3, at.y + 2 * (q.y - at.y) / 3, end.x + 2 * (q.x - end.x) / 3,
                    end.y + 2 * (q.y - end.y) / 3, end.x, end.y);
        at = end;
    };
    for (size_t step = 1; step <= n; ++step) {
        // The last step comes back to the start, so a control still pending is drawn into it.
        const Point p = step == n && points[first].onCurve ? start : points[(first + step) % n];
        if (p.onCurve) {
            if (control) {
                quadratic(*control, p);
            } else {
                pen.lineTo(p.x, p.y);
                at = p;
            }
            control.reset();
        } else {
            if (control) quadratic(*control, middle(*control, p));
            control = p;
        }
    }
    // Left over only when no point was on the curve: the last control is then points[0], and its
    // piece ends at the start.
    if (control) quadratic(*control, start);
    pen.close();
}

}  // namespace

// Control points count for the bounds too, so the box holds the whole curve but may be larger than
// it.
void OutlinePen::point(double x, double y) {
    if (++points_ > kMostPoints) throw FontDamaged();
    // Far beyond any em, and within an int.
    constexpr double kFarthest = 1 << 24;
    const int px = static_cast<int>(std::lround(std::clamp(x, -kFarthest, kFarthest)));
    const int py = static_cast<int>(std::lround(std::clamp(y, -kFarthest, kFarthest)));
    // The first point sets the bounds; starting from zeros would pull the origin into them.
    if (empty_) {
        outline_.left = outline_.right = px;
        outline_.bottom = outline_.top = py;
        empty_ = false;
    }
    outline_.left = std::min(outline_.left, px);
    outline_.right = std::max(outline_.right, px);
    outline_.bottom = std::min(outline_.bottom, py);
    outline_.top = std::max(outline_.top, py);
    // Room enough after the clamp: a sign, eight digits and a space, twice, are 20 characters.
    char text[24];
    char* end = std::to_chars(text, std::end(text), px).ptr;
    *end++ = ' ';
    end = std::to_chars(end, std::end(text), py).ptr;
    *end++ = ' ';
    outline_.path.append(text, end);
}

void OutlinePen::moveTo(double x, double y) {
    // Charstrings have no operator for closing, so a new contour closes the one before it.
    close();
    point(x, y);
    outline_.path += "m\n";
    open_ = true;
}

void OutlinePen::lineTo(double x, double y) {
    point(x, y);
    outline_.path += "l\n";
}

void OutlinePen::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    point(x1, y1);
    point(x2, y2);
    point(x3, y3);
    outline_.path += "c\n";
}

void OutlinePen::close() {
    if (open_) outline_.path += "h\n";
    open_ = false;
}

GlyphOutline OutlinePen::finish() {
    close();
    // A glyph without a path, such as a space, stays empty. The outline is moved out, so the pen
    // is done after this.
    if (!outline_.path.empty()) outline_.path += "f\n";
    return std::move(outline_);
}

OutlineFont::OutlineFont(std::string file, uint32_t face) : file_(std::move(file)) {
    // The tables kept below are views into file_, which must therefore not change or move while
    // the font lives.
    const std::string_view bytes = file_;
    // A collection lists the directory of each face after a 12-byte header; a plain font has its
    // only directory at 0.
    const size_t directory = U32(bytes, 0) == Tag("ttcf") ? U32(bytes, 12 + 4 * face) : 0;
    const std::string_view head = TableOf(bytes, directory, Tag("head"));
    unitsPerEm_ = static_cast<int>(U16(head, 18));
    longLocations_ = S16(head, 50) == 1;
    metricCount_ = U16(TableOf(bytes, directory, Tag("hhea")), 34);
    // Has to be set before readCompact, which lowers it to the number of charstrings.
    glyphCount_ = U16(TableOf(bytes, directory, Tag("maxp")), 4);
    metrics_ = TableOf(bytes, directory, Tag("hmtx"));
    characterMap_ = UnicodeMapOf(TableOf(bytes, directory, Tag("cmap")));
    locations_ = TableOf(bytes, directory, Tag("loca"));
    glyphs_ = TableOf(bytes, directory, Tag("glyf"));
    if (const std::string_view compact = TableOf(bytes, directory, Tag("CFF ")); !compact.empty()) readCompact(compact);
    // advanceOf subtracts 1 from metricCount_, so 0 must not get through.
    if (unitsPerEm_ < 16 || metricCount_ == 0 || characterMap_.empty() || (!compact_ && glyphs_.empty())) {
        throw FontDamaged();
    }
}

// Glyph 0 stands for a character that the font lacks; a number beyond the font's glyphs is treated
// the same.
uint32_t OutlineFont::glyphOf(char32_t c) const {
    const uint32_t glyph =
        U16(characterMap_, 0) == 12 ? GlyphInGroups(characterMap_, c) : GlyphInSegments(characterMap_, c);
    return glyph < glyphCount_ ? glyph : 0;
}

int OutlineFont::advanceOf(uint32_t glyph) const {
    // Glyphs past the last entry share its advance: with 3 entries, glyph 10 reads entry 2.
    return static_cast<int>(U16(metrics_, 4 * std::min(glyph, metricCount_ - 1)));
}

GlyphOutline OutlineFont::outlineOf(uint32_t glyph) const {
    outlinesRead_.fetch_add(1, std::memory_order_relaxed);
    if (compact_) return compactOutlineOf(glyph);
    OutlinePen pen;
    int components = 0;  // Glyphs made of glyphs that are made of glyphs could otherwise grow without end.
    // A lambda cannot name itself, so it receives itself as self to draw the parts of a composite.
    // Pen and component count are shared by all depths.
    const auto draw = [&](const auto& self, uint32_t id, const Placement& placement, int depth) -> void {
        if (depth > 8 || ++components > 1000) throw FontDamaged();
        // The short form stores half the offset: 150 means byte 300. A glyph ends where the next
        // begins, so equal offsets mean an empty one.
        const size_t start = longLocations_ ? U32(locations_, 4 * id) : 2 * U16(locations_, 2 * id);
        const size_t end = longLocations_ ? U32(locations_, 4 * id + 4) : 2 * U16(locations_, 2 * id + 2);
        if (end <= start) return;
        const std::string_view data = Slice(glyphs_, start, end - start);
        const int contours = S16(data, 0);
        // A negative count marks a glyph composed of others. Its parts follow the 10-byte header,
        // each with flags, a glyph number, an offset and perhaps a scale.
        if (contours < 0) {
            constexpr uint32_t kWords = 0x1, kScale = 0x8, kMore = 0x20, kTwoScales = 0x40, kMatrix = 0x80;
            size_t at = 10;
            uint32_t flags = 0;
            do {
                flags = U16(data, at);
                const uint32_t component = U16(data, at + 2);
                at += 4;
                Placement inner;
                if (flags & kWords) {
                    inner.dx = S16(data, at);
                    inner.dy = S16(data, at + 2);
                    at += 4;
                } else {
                    inner.dx = static_cast<int8_t>(U8(data, at));
                    inner.dy = static_cast<int8_t>(U8(data, at + 1));
                    at += 2;
                }
                const auto scale = [&] {
                    at += 2;
                    // Fixed point with 14 bits of fraction: 0x4000 is 1 and 0x2000 is 0.5.
                    return S16(data, at - 2) / 16384.0;
                };
                if (flags & kScale) {
                    inner.xx = inner.yy = scale();
                } else if (flags & kTwoScales) {
                    inner.xx = scale();
                    inner.yy = scale();
                } else if (flags & kMatrix) {
                    inner.xx = scale();
                    inner.xy = scale();
                    inner.yx = scale();
                    inner.yy = scale();
                }
                self(self, component, placement * inner, depth + 1);
            } while (flags & kMore);
            return;
        }
        std::vector<size_t> ends;
        for (int i = 0; i < contours; ++i) ends.push_back(U16(data, 10 + 2 * i));
        if (ends.empty()) return;
        // The ends number the points through all contours, so the last one gives the count.
        const size_t count = ends.back() + 1;
        size_t at = 10 + 2 * contours;
        // Skips the instructions and the 2 bytes of their length.
        at += 2 + U16(data, at);
        std::vector<uint8_t> flags;
        while (flags.size() < count) {
            const uint8_t flag = static_cast<uint8_t>(U8(data, at++));
            flags.push_back(flag);
            // A repeat byte of 3 makes 4 equal flags in all. Flags beyond count are ignored, as
            // the loops below stop there.
            if (flag & 0x8) flags.insert(flags.end(), U8(data, at++), flag);
        }
        std::vector<Point> points(count);
        // All x steps come before all y steps, so the second pass goes on at the place where the
        // first ended.
        for (int axis = 0; axis < 2; ++axis) {
            const uint8_t isShort = axis == 0 ? 0x2 : 0x4;
            const uint8_t sameOrPositive = axis == 0 ? 0x10 : 0x20;
            double value = 0;
            for (size_t i = 0; i < count; ++i) {
                // A short step is one byte, with its sign in the second flag. Without the short
                // flag, the second one means "no change" and takes no bytes; otherwise a signed
                // 2-byte step follows.
                if (flags[i] & isShort) {
                    value += (flags[i] & sameOrPositive ? 1 : -1) * static_cast<int>(U8(data, at++));
                } else if (!(flags[i] & sameOrPositive)) {
                    value += S16(data, at);
                    at += 2;
                }
                (axis == 0 ? points[i].x : points[i].y) = value;
                points[i].onCurve = flags[i] & 0x1;
            }
        }
        size_t begin = 0;
        for (size_t contourEnd : ends) {
            // Ends must rise and stay below count, or the loop would read outside points.
            if (contourEnd < begin || contourEnd >= count) throw FontDamaged();
            std::vector<Point> contour;
            for (size_t i = begin; i <= contourEnd; ++i) contour.push_back(placement(points[i]));
            DrawContour(pen, contour);
            begin = contourEnd + 1;
        }
    };
    draw(draw, glyph, Placement{}, 0);
    return pen.finish();
}

}  // namespace orvelline::engine
