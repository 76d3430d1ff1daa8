// One laid-out page of a report, as plain values: what the renderers draw and the exporters write.
// Every text is raw, and may be hostile. Lengths are pixels at a zoom of 100%.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contracts/PageContent.h"
#include "engine/report/Value.h"
#include "platform/Text.h"

namespace orvelline::engine {

// A group's index among its siblings on each level, outermost first. A record adds its index within its group.
using Position = std::vector<int32_t>;

// "0-2-1"
String PositionText(const Position& position);

// What a link to a group carries.
struct GroupIdentity {
    Position path;
    String name;
    String namePath;  // "/Europe/France"
};

struct Bookmark {
    String report;  // empty within the same report
    String object;
    String context;
};

// A value together with the text that shows it.
struct Cell {
    String text;
    FieldType type = FieldType::Text;
    std::optional<double> number;  // absent for text and for null
    int decimals = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Upright bars, one for each group. Coordinates count from the picture's top left corner; a drill-down names a point
// inside a bar's box.
struct Chart {
    struct Bar {
        GroupIdentity group;
        Cell value;
        Box box;    // never empty
        Box label;  // room for the group's name, under the plot
    };
    struct Tick {
        int y = 0;
        String label;  // belongs left of the plot
    };
    // A line of a bar's value, which the plot leaves room for above its highest bar and below its lowest.
    static constexpr int kValueHeight = 14;
    // The room of a letter of a label where its font is not ours to measure: that of a wide digit.
    static constexpr int kLetterWidth = 7;

    String title;  // belongs above the plot, inside the picture
    int width = 0;
    int height = 0;
    Box plot;
    int zeroY = 0;
    std::vector<Tick> ticks;
    std::vector<Bar> bars;
};

// A grid whose first row and first column are headings, and whose last row and last column are totals.
struct Crosstab {
    String title;
    std::vector<std::vector<Cell>> rows;
    // Of the fields whose values head the rows and the columns.
    FieldType rowType = FieldType::Text;
    FieldType columnType = FieldType::Text;
};

struct ReportObject {
    ReportObjectKind kind = ReportObjectKind::Text;
    String name;   // for a subreport, the name that opens it
    Cell value;    // for a subreport, a chart or a crosstab, the title
    int span = 1;  // the columns that it covers in a row of the table
    bool markable = false;
    bool marked = false;  // the target of a search or a navigation: highlight it
    std::optional<Bookmark> bookmark;
    std::shared_ptr<const GroupIdentity> drillTarget;  // of a report part that names a group
    std::shared_ptr<const Chart> chart;
    std::shared_ptr<const Crosstab> crosstab;
};

enum class SectionKind {
    // Blocks as wide as the page, in this order. All but the title stand on a view's first page only.
    Title,     // the report's title and, in the view of a group, a second object with the groups' names
    Links,     // objects with a bookmark, and subreports
    Chart,     // one object
    Crosstab,  // one object
    // Rows of the table. Their objects cover all columns, from left to right.
    Headings,
    GroupHeader,
    Record,
    Subtotal,
    GrandTotal,
    NoRecords,
};

constexpr bool IsTableRow(SectionKind kind) { return kind >= SectionKind::Headings; }

struct Section {
    SectionKind kind = SectionKind::Record;
    Position position;                   // of a record or of the group; else empty
    std::optional<GroupIdentity> group;  // of a group header or a subtotal; its level is the length of its path
    bool drillable = false;              // a group header that leads to a narrower view
    bool continued = false;              // a group header repeated from an earlier page
    bool marked = false;
    int top = 0;
    int height = 0;
    std::vector<ReportObject> objects;
};

struct Column {
    // The most letters of a value that its column is laid out to hold; a longer value is cut.
    static constexpr size_t kMostLetters = 48;

    String heading;
    FieldType type = FieldType::Text;  // numeric columns are set flush right
    int width = 0;
};

struct Page {
    static constexpr int kMargin = 24;
    static constexpr int kFooterHeight = 28;

    String title;
    String footer;  // "Page 2 of 7", under the last section
    int32_t number = 1;
    int32_t lastNumber = 1;
    bool hasGroupTree = false;
    int width = 0;   // the columns and both margins
    int height = 0;  // the sections, the footer and both margins
    std::vector<Column> columns;
    std::vector<Section> sections;
};

}  // namespace orvelline::engine
