// The outlines of a font in the compact format (CFF): charstrings of the second kind, with their subroutines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/export/CompactFont.h"

namespace orvelline::engine {
namespace {

using compact::Index;

// Runs a charstring, which draws relative to the current point with the numbers on its stack.
class CharStringReader {
public:
    // Only references are kept, so both indexes and the pen must outlive the reader.
    CharStringReader(const Index& global, const Index& local, OutlinePen& pen)
        : global_(global), local_(local), pen_(pen) {}

    // Calls itself for each subroutine. Stack, current point, stem count and step count are
    // members, so a subroutine goes on where its caller stood and can leave numbers for it. Once
    // ended_ is set, the loops at all depths stop.
    void run(std::string_view code, int depth = 0) {
        if (depth > 10) throw FontDamaged();
        for (size_t at = 0; at < code.size() && !ended_;) {
            // Subroutines that call each other could otherwise keep it busy for ages.
            if (++steps_ > kMostSteps) throw FontDamaged();
            const uint32_t b = U8(code, at++);
            if (b == 28) {
                push(S16(code, at));
                at += 2;
            } else if (b >= 32 && b <= 246) {
                push(static_cast<int>(b) - 139);
            } else if (b >= 247 && b <= 250) {
                push((static_cast<int>(b) - 247) * 256 + static_cast<int>(U8(code, at++)) + 108);
            } else if (b >= 251 && b <= 254) {
                push(-(static_cast<int>(b) - 251) * 256 - static_cast<int>(U8(code, at++)) - 108);
            } else if (b == 255) {
                // A fixed-point number with 16 bits of fraction: 0x00018000 is 1.5.
                push(static_cast<int32_t>(U32(code, at)) / 65536.0);
                at += 4;
            } else if (b == 10 || b == 29) {
                const Index& subroutines = b == 10 ? local_ : global_;
                const double number = pop();
                // Calls store the number less the bias: with fewer than 1240 subroutines, -107
                // calls item 0. A sum that is still negative becomes a huge unsigned number, which
                // item() rejects.
                run(subroutines.item(static_cast<uint32_t>(static_cast<int64_t>(number) + Bias(subroutines))),
                    depth + 1);
            } else if (b == 11) {
                return;
            } else if (b == 12) {
                flex(U8(code, at++));
            } else if (b == 19 || b == 20) {
                // Stems may stand before a mask without an operator of their own, so they are
                // counted first. The mask has one bit for each stem, in whole bytes: 9 stems take
                // 2 bytes. A wrong count would make the loop read mask bytes as operators.
                stems();
                at += (stems_ + 7) / 8;
            } else {
                draw(b);
            }
        }
    }

private:
    static constexpr size_t kMostSteps = 100000;

    void push(double number) {
        if (stack_.size() >= 48) throw FontDamaged();
        stack_.push_back(number);
    }
    double pop() {
        if (stack_.empty()) throw FontDamaged();
        const double number = stack_.back();
        stack_.pop_back();
        return number;
    }
    double arg(size_t i) const {
        if (i >= stack_.size()) throw FontDamaged();
        return stack_[i];
    }
    // The first operator that clears the stack may find the glyph's width beneath its own operands.
    void width(bool present) {
        if (!widthSeen_ && present && !stack_.empty()) stack_.erase(stack_.begin());
        widthSeen_ = true;
    }
    // Stems come as pairs, so an odd number left over is the width: 5 numbers are a width and 2
    // stems.
    void stems() {
        width(stack_.size() % 2 == 1);
        stems_ += stack_.size() / 2;
        stack_.clear();
    }
    void move(double dx, double dy) {
        x_ += dx;
        y_ += dy;
        pen_.moveTo(x_, y_);
    }
    void line(double dx, double dy) {
        x_ += dx;
        y_ += dy;
        pen_.lineTo(x_, y_);
    }
    // Each pair is relative to the point before it: the first control to the current point, the
    // second to the first, the end to the second.
    void curve(double dx1, double dy1, double dx2, double dy2, double dx3, double dy3) {
        const double x1 = x_ + dx1, y1 = y_ + dy1, x2 = x1 + dx2, y2 = y1 + dy2;
        x_ = x2 + dx3;
        y_ = y2 + dy3;
        pen_.curveTo(x1, y1, x2, y2, x_, y_);
    }

    void draw(uint32_t op);
    void flex(uint32_t op);

    const Index& global_;
    const Index& local_;
    OutlinePen& pen_;
    std::vector<double> stack_;
    double x_ = 0;
    double y_ = 0;
    size_t stems_ = 0;
    size_t steps_ = 0;
    bool widthSeen_ = false;
    bool ended_ = false;
};

// Takes the whole stack as operands and clears it afterwards. Missing operands throw in arg().
void CharStringReader::draw(uint32_t op) {
    const size_t n = stack_.size();
    size_t i = 0;
    switch (op) {
        case 1:
        case 3:
        case 18:
        case 23: stems(); return;
        case 21:
            width(n > 2);
            // Read from the top, because width() may have shortened the stack since n was taken.
            // With too few operands the subtraction wraps to a huge index, which arg() refuses.
            move(arg(stack_.size() - 2), arg(stack_.size() - 1));
            break;
        case 22:
            width(n > 1);
            move(arg(stack_.size() - 1), 0);
            break;
        case 4:
            width(n > 1);
            move(0, arg(stack_.size() - 1));
            break;
        case 5:
            for (; i + 2 <= n; i += 2) line(arg(i), arg(i + 1));
            break;
        case 6:
        case 7:
            // Each number is one line, and the direction alternates from the one that the operator
            // names.
            for (bool horizontal = op == 6; i < n; ++i, horizontal = !horizontal) {
                horizontal ? line(arg(i), 0) : line(0, arg(i));
            }
            break;
        case 8:
            for (; i + 6 <= n; i += 6) curve(arg(i), arg(i + 1), arg(i + 2), arg(i + 3), arg(i + 4), arg(i + 5));
            break;
        case 24:
            // Stops while two numbers remain for the closing line: 14 operands give curves from 0
            // and 6 and a line from 12.
            for (; i + 8 <= n; i += 6) curve(arg(i), arg(i + 1), arg(i + 2), arg(i + 3), arg(i + 4), arg(i + 5));
            line(arg(i), arg(i + 1));
            break;
        case 25:
            // Stops while six numbers remain for the closing curve: 10 operands give lines from 0
            // and 2 and a curve from 4.
            for (; i + 8 <= n; i += 2) line(arg(i), arg(i + 1));
            curve(arg(i), arg(i + 1), arg(i + 2), arg(i + 3), arg(i + 4), arg(i + 5));
            break;
        case 26:
        case 27: {
            // An odd count means that the first number shifts the start of the first curve
            // sideways; the loop resets it to 0 for the others.
            double across = n % 2 == 1 ? arg(i++) : 0;
            for (; i + 4 <= n; i += 4, across = 0) {
                if (op == 26) {
                    curve(across, arg(i), arg(i + 1), arg(i + 2), 0, arg(i + 3));
                } else {
                    curve(arg(i), across, arg(i + 1), arg(i + 2), arg(i + 3), 0);
                }
            }
            break;
        }
        case 30:
        case 31:
            // Curves start vertical and horizontal by turns, and each ends at a right angle to its
            // start. Only the last may bend from that, by a fifth number: 9 operands are a curve
            // of 4 and one of 5.
            for (bool vertical = op == 30; i + 4 <= n; vertical = !vertical) {
                const double last = n - i == 5 ? arg(i + 4) : 0;
                if (vertical) {
                    curve(0, arg(i), arg(i + 1), arg(i + 2), arg(i + 3), last);
                } else {
                    curve(arg(i), 0, arg(i + 1), arg(i + 2), last, arg(i + 3));
                }
                i += n - i == 5 ? 5 : 4;
            }
            break;
        case 14:
            width(n == 1 || n == 5);
            ended_ = true;
            break;
        default: break;
    }
    // Also set by operators that carry no width, so that a later move or stem does not drop one of
    // its own operands.
    widthSeen_ = true;
    stack_.clear();
}

// Each form draws two curves that meet. The shorter forms leave out what follows from the rest: in
// 34 and 36 the second curve returns to the height at which the first began, so its last vertical
// step is computed.
void CharStringReader::flex(uint32_t op) {
    const auto at = [&](size_t i) { return arg(i); };
    switch (op) {
        case 35:
            curve(at(0), at(1), at(2), at(3), at(4), at(5));
            curve(at(6), at(7), at(8), at(9), at(10), at(11));
            break;
        case 34:
            curve(at(0), 0, at(1), at(2), at(3), 0);
            curve(at(4), 0, at(5), -at(2), at(6), 0);
            break;
        case 36:
            curve(at(0), at(1), at(2), at(3), at(4), 0);
            curve(at(5), 0, at(6), at(7), at(8), -(at(1) + at(3) + at(7)));
            break;
        case 37: {
            double dx = 0, dy = 0;
            // The first five steps are summed, and the eleventh number continues along the longer
            // direction while the other returns to its start. Sums of 50 across and 3 up make the
            // last step (at(10), -3).
            for (size_t i = 0; i < 10; i += 2) {
                dx += at(i);
                dy += at(i + 1);
            }
            curve(at(0), at(1), at(2), at(3), at(4), at(5));
            if (std::abs(dx) > std::abs(dy)) {
                curve(at(6), at(7), at(8), at(9), at(10), -dy);
            } else {
                curve(at(6), at(7), at(8), at(9), -dx, at(10));
            }
            break;
        }
        default: break;
    }
    widthSeen_ = true;
    stack_.clear();
}

}  // namespace

// Needs compact_, so outlineOf calls it only when that is set. A glyph beyond the charstrings
// throws in item().
GlyphOutline OutlineFont::compactOutlineOf(uint32_t glyph) const {
    OutlinePen pen;
    CharStringReader(compact_->globalSubroutines, compact_->localSubroutinesOf(glyph), pen)
        .run(compact_->charStrings.item(glyph));
    return pen.finish();
}

}  // namespace orvelline::engine
