// A report's data, column by column, in little more memory than its file takes. Immutable once loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/report/Definition.h"
#include "engine/report/Value.h"

namespace orvelline::engine {

class TableColumn {
public:
    TableColumn(FieldType type, size_t expectedRows);

    // False when the text is no value of the column's type. An empty cell is null, unless the column holds text.
    bool append(std::string_view text);
    void shrink();

    FieldType type() const { return type_; }
    ValueView at(size_t row) const;

    // What it takes to show every value alike, and to give the column a width.
    int decimals() const { return decimals_; }
    size_t longestText() const { return longestText_; }  // in narrow letters
    double magnitude() const { return magnitude_; }      // no total can be greater

    size_t bytes() const;

private:
    void appendNumber(double number);

    FieldType type_;
    std::string letters_;
    std::vector<uint32_t> ends_;
    // Counts and dates fit the narrow form exactly; the first value that does not widens the column. Null is NaN.
    std::vector<float> narrow_;
    std::vector<double> wide_;
    int decimals_ = 0;
    size_t longestText_ = 0;
    double magnitude_ = 0;
};

class Table {
public:
    // Takes the definition's fields from the columns of the same names. Raises with the line and the reason.
    Table(const Definition& definition, std::string_view csv);

    size_t rowCount() const { return rowCount_; }
    const TableColumn& column(size_t field) const { return columns_[field]; }
    const Reading& reading() const { return reading_; }
    size_t bytes() const;

private:
    std::vector<TableColumn> columns_;
    size_t rowCount_ = 0;
    Reading reading_;
};

// The room that UTF-8 text takes, counted in narrow letters.
size_t TextWidth(std::string_view text);

}  // namespace orvelline::engine
