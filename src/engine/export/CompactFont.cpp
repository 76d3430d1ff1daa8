// Reads the tables of a font in the compact format (CFF): its indexes and dictionaries, as far as they lead to the
// charstrings.
#include "engine/export/CompactFont.h"

#include <map>
#include <vector>

namespace orvelline::engine {
namespace {

using compact::Index;

// An index is a 2-byte count, the size of an offset, count + 1 offsets, and the data. An empty one
// is its count alone, so the next structure begins 2 bytes on.
Index ReadIndex(std::string_view table, size_t at) {
    Index index{table, U16(table, at)};
    if (index.count == 0) {
        index.end = at + 2;
        return index;
    }
    index.offsetSize = U8(table, at + 2);
    if (index.offsetSize < 1 || index.offsetSize > 4) throw FontDamaged();
    index.offsets = at + 3;
    // The extra offset marks the end of the last item. Offsets count from 1: with 3 items and
    // 1-byte offsets at 10, dataStart is 13, and a last offset of 9 puts the end at 22.
    index.end = index.dataStart() + index.offsetOf(index.count);
    return index;
}

// The operands of each operator, by its number; an escaped operator is 1200 and its second byte.
using Dictionary = std::map<int, std::vector<double>>;

Dictionary ReadDictionary(std::string_view bytes) {
    Dictionary dictionary;
    std::vector<double> operands;
    for (size_t at = 0; at < bytes.size();) {
        const uint32_t b = U8(bytes, at++);
        if (b <= 21) {
            // Operands precede their operator, so those gathered so far belong to this one.
            dictionary[b == 12 ? 1200 + static_cast<int>(U8(bytes, at++)) : static_cast<int>(b)] = std::move(operands);
            operands.clear();
        } else if (b == 28) {
            operands.push_back(S16(bytes, at));
            at += 2;
        } else if (b == 29) {
            operands.push_back(static_cast<int32_t>(U32(bytes, at)));
            at += 4;
        } else if (b == 30) {  // A real, which no offset is: its value does not matter here.
            while ((U8(bytes, at) & 0x0F) != 0x0F && (U8(bytes, at) & 0xF0) != 0xF0) ++at;
            ++at;
            operands.push_back(0);
        } else if (b >= 32 && b <= 246) {
            operands.push_back(static_cast<int>(b) - 139);
        } else if (b >= 247 && b <= 250) {
            // The two-byte forms go on where the single byte stops: 247 and 0 give 108, 250 and
            // 255 give 1131. The next branch mirrors them from -108 to -1131.
            operands.push_back((static_cast<int>(b) - 247) * 256 + static_cast<int>(U8(bytes, at++)) + 108);
        } else if (b >= 251 && b <= 254) {
            operands.push_back(-(static_cast<int>(b) - 251) * 256 - static_cast<int>(U8(bytes, at++)) - 108);
        }
    }
    return dictionary;
}

// For operands that are offsets or sizes: a negative one is refused before the cast could make it
// huge.
size_t Operand(const Dictionary& dictionary, int key, size_t position = 0) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end() || found->second.size() <= position || found->second[position] < 0) {
        throw FontDamaged();
    }
    return static_cast<size_t>(found->second[position]);
}

// The subroutine offset counts from the start of the private dictionary, not of the table. Without
// operator 19 the index stays empty, and a call into it throws in item().
Index LocalSubroutines(std::string_view table, const Dictionary& fontDictionary) {
    const size_t size = Operand(fontDictionary, 18, 0);
    const size_t at = Operand(fontDictionary, 18, 1);
    const Dictionary privateDictionary = ReadDictionary(Slice(table, at, size));
    return privateDictionary.contains(19) ? ReadIndex(table, at + Operand(privateDictionary, 19)) : Index{table};
}

}  // namespace

void OutlineFont::readCompact(std::string_view table) {
    // The first four indexes follow one another without a directory, so each is found only through
    // the end of the one before.
    const Index names = ReadIndex(table, U8(table, 2));
    const Index top = ReadIndex(table, names.end);
    const Index strings = ReadIndex(table, top.end);
    auto compact = std::make_shared<Compact>();
    compact->globalSubroutines = ReadIndex(table, strings.end);
    const Dictionary topDictionary = ReadDictionary(top.item(0));
    compact->charStrings = ReadIndex(table, Operand(topDictionary, 17));
    if (topDictionary.contains(1236)) {
        const Index fontDictionaries = ReadIndex(table, Operand(topDictionary, 1236));
        for (uint32_t i = 0; i < fontDictionaries.count; ++i) {
            compact->localSubroutines.push_back(LocalSubroutines(table, ReadDictionary(fontDictionaries.item(i))));
        }
        const size_t selection = Operand(topDictionary, 1237);
        // The length of the selection is not known here, so the slice runs to the end of the
        // table. The min keeps the subtraction from wrapping; Slice then throws for an offset
        // beyond the table.
        compact->fontSelection = Slice(table, selection, table.size() - std::min(selection, table.size()));
    } else {
        compact->localSubroutines.push_back(LocalSubroutines(table, topDictionary));
    }
    // Keeps glyphOf from giving a glyph that has no charstring.
    glyphCount_ = std::min(glyphCount_, compact->charStrings.count);
    compact_ = std::move(compact);
}

}  // namespace orvelline::engine
