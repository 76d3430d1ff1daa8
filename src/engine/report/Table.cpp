/*
 * Turns CSV text into typed columns in one pass. The Table constructor matches the header to the
 * definition's fields, then hands each record's cells to TableColumn::append, which checks a cell,
 * stores it and keeps running figures on decimals, width and magnitude. Text lies end to end in
 * one string beside a list of end offsets; other types are numbers, held as floats until a value
 * needs a double. A refused cell ends the load through the reader's fail.
 */
#include "engine/report/Table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/report/CsvReader.h"
#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

// Those of the number written out, so that 1.5e3 has none and 1e-7 seven.
int DecimalsOf(std::string_view number) {
    // The digits between the point and the exponent, less the exponent: 1.25e1 gives 2 - 1 = 1, as
    // 12.5 has. Trailing zeros count, so 1.50 gives 2.
    constexpr int kMost = 6;
    const size_t mark = std::min(number.find_first_of("eE"), number.size());
    int exponent = 0;
    if (mark < number.size()) {
        // from_chars takes no plus sign, so one is stepped over. Reading past the mark relies on
        // ParseValue having accepted the text, which it does not for an e without digits.
        const std::string_view power = number.substr(number[mark + 1] == '+' ? mark + 2 : mark + 1);
        // Past the bound a number is no number, so an exponent too large to read has no places.
        if (std::from_chars(power.data(), power.data() + power.size(), exponent).ec != std::errc()) return 0;
    }
    const size_t point = std::min(number.find('.'), mark);
    const auto places = static_cast<int64_t>(point < mark ? mark - point - 1 : 0) - exponent;
    return static_cast<int>(std::clamp<int64_t>(places, 0, kMost));
}

// NaN stands for null and must pass, or the first null would widen the column. The range is tested
// before the cast because casting a double beyond float's range is undefined. 0.5 fits, 0.1 does
// not.
bool FitsFloat(double number) {
    return std::isnan(number) || (std::abs(number) <= std::numeric_limits<float>::max() &&
                                  static_cast<double>(static_cast<float>(number)) == number);
}

// For each field, the index of its cell in a record. The header is indexed once, by its names folded as fields are
// matched, so that a wide file costs no more a column than a narrow one.
std::vector<size_t> MatchHeader(const Definition& definition, const CsvReader& reader) {
    constexpr size_t kMoreThanOne = SIZE_MAX;
    const std::vector<std::string_view>& header = reader.cells();
    std::unordered_map<String, size_t> cellOfName;
    cellOfName.reserve(header.size());
    for (size_t cell = 0; cell < header.size(); ++cell) {
        const auto [named, isNew] = cellOfName.try_emplace(FoldCase(FromUtf8(header[cell])), cell);
        // A repeated name is marked rather than refused here, as it matters only when a field asks
        // for that column.
        if (!isNew) named->second = kMoreThanOne;
    }
    std::vector<size_t> cellOfField;
    cellOfField.reserve(definition.fields.size());
    for (const FieldDefinition& field : definition.fields) {
        const auto named = cellOfName.find(FoldCase(field.name));
        if (named == cellOfName.end()) reader.fail(u"there is no column " + Quoted(field.name));
        if (named->second == kMoreThanOne) reader.fail(u"there is more than one column " + Quoted(field.name));
        cellOfField.push_back(named->second);
    }
    return cellOfField;
}

}  // namespace

size_t TextWidth(std::string_view text) {
    // From this lead byte on stand the East Asian scripts, whose letters are twice as wide.
    constexpr unsigned char kFirstWideLead = 0xE3;
    size_t width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a letter, so a letter counts once, at its lead byte:
        // é (C3 A9) adds 1 and 日 (E6 97 A5) adds 2.
        if ((byte & 0xC0) != 0x80) width += byte >= kFirstWideLead ? 2 : 1;
    }
    return width;
}

TableColumn::TableColumn(FieldType type, size_t expectedRows)
    : type_(type), decimals_(type == FieldType::Currency ? 2 : 0) {
    if (type == FieldType::Text) {
        ends_.reserve(expectedRows);
    } else {
        narrow_.reserve(expectedRows);
    }
}

bool TableColumn::append(std::string_view text) {
    if (type_ == FieldType::Text) {
        if (!IsValidUtf8(text)) return false;
        letters_ += text;
        // An empty text gets its end too, which keeps ends_ indexable by row.
        ends_.push_back(static_cast<uint32_t>(letters_.size()));
        longestText_ = std::max(longestText_, TextWidth(text));
        return true;
    }
    if (text.empty()) {
        appendNumber(std::numeric_limits<double>::quiet_NaN());
        return true;
    }
    const std::optional<double> number = ParseValue(text, type_);
    if (!number) return false;
    appendNumber(*number);
    // Signs are dropped so that the sum bounds the total of any group of rows: 5, -8 and 2 give
    // 15, though together they make -1.
    magnitude_ += std::abs(*number);
    // Taken from the text, because the parsed number no longer tells 1.50 from 1.5. Currency keeps
    // its 2.
    if (type_ == FieldType::Number) decimals_ = std::max(decimals_, DecimalsOf(text));
    return true;
}

// An empty wide_ means that the column is still narrow. Once widened, all rows are in wide_ and
// narrow_ is empty; at() picks its store by the same test.
void TableColumn::appendNumber(double number) {
    if (wide_.empty()) {
        if (FitsFloat(number)) return narrow_.push_back(static_cast<float>(number));
        // The capacity carries the row estimate over, so it must be read before narrow_ is
        // replaced. Assigning a new vector frees the floats, which clear() would not.
        wide_.reserve(narrow_.capacity());
        wide_.assign(narrow_.begin(), narrow_.end());
        narrow_ = std::vector<float>();
    }
    wide_.push_back(number);
}

void TableColumn::shrink() {
    letters_.shrink_to_fit();
    ends_.shrink_to_fit();
    narrow_.shrink_to_fit();
    wide_.shrink_to_fit();
}

ValueView TableColumn::at(size_t row) const {
    if (type_ == FieldType::Text) {
        // A text starts where the one before it ends: ab, an empty text and c have the ends 2, 2
        // and 3, so row 2 runs from 2 to 3. The view points into letters_ and must not outlive it.
        const uint32_t begin = row == 0 ? 0 : ends_[row - 1];
        return std::string_view(letters_.data() + begin, ends_[row] - begin);
    }
    const double number = wide_.empty() ? static_cast<double>(narrow_[row]) : wide_[row];
    return std::isnan(number) ? ValueView() : ValueView(number);
}

size_t TableColumn::bytes() const {
    return sizeof *this + letters_.capacity() + ends_.capacity() * sizeof(uint32_t) +
           narrow_.capacity() * sizeof(float) + wide_.capacity() * sizeof(double);
}

Table::Table(const Definition& definition, std::string_view csv) {
    CsvReader reader(definition.dataFile, csv);
    // Offsets, record numbers and page numbers all fit in 31 bits.
    if (csv.size() >= size_t{std::numeric_limits<int32_t>::max()}) reader.fail(u"the file is larger than 2 GB");
    if (!reader.next()) reader.fail(u"the header row is missing");
    const size_t cellCount = reader.cells().size();
    const std::vector<size_t> cellOfField = MatchHeader(definition, reader);

    const auto lines = static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n'));
    for (const FieldDefinition& field : definition.fields) {
        // Only a reservation. A record takes about one byte a cell at the least, for separators
        // and line break, so 1000 bytes with 10 columns reserve no more than 100 rows, however
        // many line breaks there are.
        columns_.emplace_back(field.type, std::min(lines, csv.size() / cellCount));
    }

    for (; reader.next(); ++rowCount_) {
        const std::vector<std::string_view>& cells = reader.cells();
        // Checked before a cell is looked up: cellOfField holds positions in the header, and a
        // shorter record would be read past its end.
        if (cells.size() != cellCount) {
            reader.fail(FromUtf8("the header has " + std::to_string(cellCount) + " columns, but this record has " +
                                 std::to_string(cells.size())));
        }
        for (size_t i = 0; i < columns_.size(); ++i) {
            const std::string_view cell = cells[cellOfField[i]];
            if (columns_[i].append(cell)) continue;
            const FieldDefinition& field = definition.fields[i];
            reader.fail(Quoted(FromUtf8(cell)) + u" in column " + Quoted(field.name) + u" is not " +
                        (field.type == FieldType::Text ? u"UTF-8" : u"a " + FromUtf8(TypeName(field.type))));
        }
    }
    for (TableColumn& column : columns_) column.shrink();
}

size_t Table::bytes() const {
    size_t bytes = sizeof *this;
    for (const TableColumn& column : columns_) bytes += column.bytes();
    return bytes;
}

}  // namespace orvelline::engine
