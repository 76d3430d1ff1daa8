// The tables of a font in the compact format (CFF) that its outlines are drawn from: the charstrings, their
// subroutines, and which font dictionary each glyph belongs to.
#pragma once

#include <string_view>
#include <vector>

#include "engine/export/FontBytes.h"

namespace orvelline::engine {
namespace compact {

// Items numbered from 0, each a run of bytes.
struct Index {
    std::string_view table;
    uint32_t count = 0;
    uint32_t offsetSize = 0;
    size_t offsets = 0;
    size_t end = 0;  // where the next structure of the table begins

    size_t offsetOf(uint32_t i) const { return Unsigned(table, offsets + i * offsetSize, offsetSize); }
    size_t dataStart() const { return offsets + (count + 1) * offsetSize - 1; }

    std::string_view item(uint32_t i) const {
        if (i >= count) throw FontDamaged();
        const size_t from = offsetOf(i);
        const size_t to = offsetOf(i + 1);
        if (to < from) throw FontDamaged();
        return Slice(table, dataStart() + from, to - from);
    }
};

// What a charstring adds to the number of a subroutine that it calls.
inline uint32_t Bias(const Index& subroutines) {
    return subroutines.count < 1240 ? 107 : subroutines.count < 33900 ? 1131 : 32768;
}

}  // namespace compact

struct OutlineFont::Compact {
    compact::Index charStrings;
    compact::Index globalSubroutines;
    std::vector<compact::Index> localSubroutines;  // one for each font dictionary
    std::string_view fontSelection;                // empty when there is one font dictionary

    const compact::Index& localSubroutinesOf(uint32_t glyph) const {
        if (localSubroutines.empty()) throw FontDamaged();
        if (fontSelection.empty()) return localSubroutines.front();
        uint32_t dictionary = 0;
        if (U8(fontSelection, 0) == 0) {
            dictionary = U8(fontSelection, 1 + glyph);
        } else {
            for (uint32_t i = 0, ranges = U16(fontSelection, 1); i < ranges && U16(fontSelection, 3 + 3 * i) <= glyph;
                 ++i) {
                dictionary = U8(fontSelection, 5 + 3 * i);
            }
        }
        if (dictionary >= localSubroutines.size()) throw FontDamaged();
        return localSubroutines[dictionary];
    }
};

}  // namespace orvelline::engine
