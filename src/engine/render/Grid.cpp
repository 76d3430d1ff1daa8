// A batch of rows with its captions and toolbars, and the renderer that writes it as a table.
#include "contracts/Grid.h"

#include <algorithm>

#include "engine/data/Field.h"
#include "engine/render/FormatPattern.h"
#include "engine/render/PhoneWriter.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/render/ToolbarWriter.h"
#include "engine/report/ReportLocale.h"
#include "support/Items.h"

namespace orvelline::engine {
namespace {

class GridContent final : public ComObject<IGridContent> {
public:
    HRESULT COMCALL getPageSize(int32_t* rows) noexcept override { return Answer(rows, pageSize_); }
    HRESULT COMCALL putPageSize(int32_t rows) noexcept override { return Store(pageSize_, rows); }
    HRESULT COMCALL getRowset(IRowset** rows) noexcept override { return Answer(rows, rows_); }
    HRESULT COMCALL putRowset(IRowset* rows) noexcept override { return Store(rows_, rows); }
    HRESULT COMCALL getGrouping(IGroups** groups) noexcept override { return Answer(groups, grouping_); }
    HRESULT COMCALL putGrouping(IGroups* groups) noexcept override { return Store(grouping_, groups); }
    HRESULT COMCALL getStartRow(int32_t* row) noexcept override { return Answer(row, startRow_); }
    HRESULT COMCALL putStartRow(int32_t row) noexcept override { return Store(startRow_, row); }
    HRESULT COMCALL getCellStyleClass(BSTR* name) noexcept override { return Answer(name, cellClass_); }
    HRESULT COMCALL putCellStyleClass(BSTR name) noexcept override { return Store(cellClass_, name); }
    HRESULT COMCALL getColumnCaptions(IStrings** captions) noexcept override { return Answer(captions, captions_); }
    HRESULT COMCALL putColumnCaptions(IStrings* captions) noexcept override { return Store(captions_, captions); }
    HRESULT COMCALL getCaptionStyleClass(BSTR* name) noexcept override { return Answer(name, captionClass_); }
    HRESULT COMCALL putCaptionStyleClass(BSTR name) noexcept override { return Store(captionClass_, name); }
    HRESULT COMCALL getTableStyleClass(BSTR* name) noexcept override { return Answer(name, tableClass_); }
    HRESULT COMCALL putTableStyleClass(BSTR name) noexcept override { return Store(tableClass_, name); }
    HRESULT COMCALL getColumnFormats(IColumnFormats** formats) noexcept override { return Answer(formats, formats_); }
    HRESULT COMCALL putColumnFormats(IColumnFormats* formats) noexcept override { return Store(formats_, formats); }
    HRESULT COMCALL getTopToolbar(IToolbar** toolbar) noexcept override { return Answer(toolbar, topToolbar_); }
    HRESULT COMCALL putTopToolbar(IToolbar* toolbar) noexcept override { return Store(topToolbar_, toolbar); }
    HRESULT COMCALL getBottomToolbar(IToolbar** toolbar) noexcept override { return Answer(toolbar, bottomToolbar_); }
    HRESULT COMCALL putBottomToolbar(IToolbar* toolbar) noexcept override { return Store(bottomToolbar_, toolbar); }

private:
    int32_t pageSize_ = 0;
    int32_t startRow_ = 0;
    String cellClass_;
    String captionClass_;
    String tableClass_;
    ComPtr<IRowset> rows_;
    ComPtr<IGroups> grouping_;
    ComPtr<IStrings> captions_;
    ComPtr<IColumnFormats> formats_;
    ComPtr<IToolbar> topToolbar_;
    ComPtr<IToolbar> bottomToolbar_;
};

class TableWriter {
public:
    TableWriter(Rendering& out, IGridContent& grid, IRowset& rows)
        : out_(out), html_(out.html), grid_(grid), rows_(rows), grouping_(Get(grid, &IGridContent::getGrouping)) {
        readColumns();
    }

    void write() {
        if (out_.phone() != Phone::None) return writeLines();
        html_ << u"<table";
        writeClass(Get(grid_, &IGridContent::getTableStyleClass));
        // The padding is for an exported table, which has no style sheet.
        html_ << u" cellspacing=\"0\" cellpadding=\"4\">\n";
        writeCaptions();
        html_ << u"<tbody>\n";
        forEachRow([&] { writeRow(); });
        html_ << u"</tbody></table>\n";
    }

private:
    template <class Step>
    void forEachRow(Step&& step) {
        const int32_t size = Get(grid_, &IGridContent::getPageSize);
        const int32_t start = std::max(Get(grid_, &IGridContent::getStartRow), 0);
        for (int32_t row = start; (size <= 0 || row - start < size) && rows_.moveTo(row) == S_OK; ++row) step();
    }

    // A phone's batch: the captions, then a line of texts for each row.
    void writeLines() {
        PhoneWriter phone(out_);
        if (const auto captions = Get(grid_, &IGridContent::getColumnCaptions)) {
            const std::vector<Bstr> texts = Items(*captions);
            writeLine(phone, columns_.size(), [&](size_t i) {
                if (const auto index = static_cast<size_t>(columns_[i].index); index < texts.size()) {
                    phone.bold(texts[index]);
                }
            });
        }
        forEachRow([&] {
            const std::vector<String> texts = rowTexts();
            const std::optional<EventArgument> link = rowLink();
            const size_t linked = link && !texts.empty() ? linkedCell(texts) : texts.size();
            writeLine(phone, texts.size(), [&](size_t i) {
                if (i == linked) return phone.link(*link, linkText(texts[i]));
                phone.text(texts[i]);
            });
        });
    }

    template <class Cell>
    static void writeLine(PhoneWriter& phone, size_t count, Cell&& cell) {
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) phone.separate();
            cell(i);
        }
        phone.endLine();
    }

    struct ShownColumn {
        int32_t index = 0;
        bool isNumeric = false;
        String name;
        String styleClass;
        String pattern;
    };

    void readColumns() {
        const auto metaData = Get(Query<IRowsetColumns>(&rows_), &IRowsetColumns::getMetaData);
        const auto fields = Get(metaData, &IRowsetMetaData::getFields);
        const auto formats = Get(grid_, &IGridContent::getColumnFormats);
        const int32_t formatCount = formats ? Get(formats, &IColumnFormats::get_Count) : 0;
        for (int32_t i = 0, count = Get(fields, &IFields::get_Count); i < count; ++i) {
            const auto field = Get(fields, &IFields::get_Item, i);
            if (IsRecordLink(field.get())) {
                linkColumn_ = i;
                continue;
            }
            ShownColumn& column = columns_.emplace_back();
            const ValueType type = Get(field, &IField::getValueType);
            column.index = i;
            column.isNumeric = type == ValueType::Number || type == ValueType::Currency;
            column.name = Get(field, &IField::getName).view();
            column.styleClass = Get(grid_, &IGridContent::getCellStyleClass).view();
            if (const auto format = i < formatCount ? Get(formats, &IColumnFormats::get_Item, i) : nullptr) {
                const Bstr own = Get(format, &IColumnFormat::get_StyleSheetClassName);
                if (!own.empty()) column.styleClass.append(column.styleClass.empty() ? u"" : u" ").append(own.view());
                column.pattern = Get(format, &IColumnFormat::get_FormatPattern).view();
            }
        }
    }

    void writeClass(StringView name) {
        if (!name.empty()) html_ << u" class=\"" << Escaped(name) << u"\"";
    }

    void writeCaptions() {
        const auto captions = Get(grid_, &IGridContent::getColumnCaptions);
        if (!captions) return;
        const std::vector<Bstr> texts = Items(*captions);
        html_ << u"<thead><tr>";
        for (const ShownColumn& column : columns_) {
            html_ << u"<th";
            writeClass(Get(grid_, &IGridContent::getCaptionStyleClass));
            html_ << Raw(column.isNumeric ? u" align=\"right\">" : u" align=\"left\">");
            if (const auto index = static_cast<size_t>(column.index); index < texts.size()) {
                html_ << Escaped(texts[index]);
            }
            html_ << u"</th>";
        }
        html_ << u"</tr></thead>\n";
    }

    String textOf(const ShownColumn& column) const {
        const LCID locale = out_.settings.locale;
        if (!column.pattern.empty()) {
            if (auto text = FormatByPattern(Get(rows_, &IRowset::getValue, column.index), column.pattern, locale)) {
                return std::move(*text);
            }
        }
        return Get(rows_, &IRowset::getDisplayText, column.index, locale).str();
    }

    std::optional<EventArgument> rowLink() const {
        if (!linkColumn_ && !grouping_) return std::nullopt;
        const int32_t record = Get(rows_, &IRowset::getSourceRecordNumber);
        if (record < 0 ? !grouping_ : !linkColumn_) return std::nullopt;

        const auto group = Get(rows_, &IRowset::getGroup);
        const Bstr path = Get(Get(group, &ITotallerNodeID::getGroupPath), &IGroupPath::getText);
        if (record < 0) return EventArgument(u"brch", path);
        return EventArgument(u"action", u"bs")
            .add(u"recordno", ToString(record))
            .addEncodedTwice(u"fldvalue", Get(rows_, &IRowset::getDisplayText, *linkColumn_, out_.settings.locale))
            .add(u"grppath", path)
            .add(u"grpname", Get(group, &ITotallerNodeID::getGroupName));
    }

    // A group's link goes on its own name where that is shown, and any other on the first cell that holds something.
    size_t linkedCell(const std::vector<String>& texts) const {
        if (Get(rows_, &IRowset::getSourceRecordNumber) < 0) {
            const auto path = Get(Get(rows_, &IRowset::getGroup), &ITotallerNodeID::getGroupPath);
            const auto group = Get(grouping_, &IGroups::get_Item, Get(path, &IGroupPath::getLevel) - 1);
            const Bstr name = Get(Get(group, &IGroup::getField), &IField::getName);
            for (size_t i = 0; i < columns_.size(); ++i) {
                if (columns_[i].name == name.view()) return i;
            }
        }
        const auto filled = std::find_if(texts.begin(), texts.end(), [](const String& text) { return !text.empty(); });
        return filled == texts.end() ? 0 : static_cast<size_t>(filled - texts.begin());
    }

    std::vector<String> rowTexts() const {
        std::vector<String> texts;
        texts.reserve(columns_.size());
        for (const ShownColumn& column : columns_) texts.push_back(textOf(column));
        return texts;
    }

    StringView linkText(const String& text) const {
        return text.empty() ? ReportLocale::Of(out_.settings.locale).blank : StringView(text);
    }

    void writeRow() {
        const std::vector<String> texts = rowTexts();
        const std::optional<EventArgument> link = rowLink();
        const size_t linked = link && !texts.empty() ? linkedCell(texts) : texts.size();

        html_ << u"<tr>";
        for (size_t i = 0; i < texts.size(); ++i) {
            html_ << u"<td";
            writeClass(columns_[i].styleClass);
            html_ << Raw(columns_[i].isNumeric ? u" align=\"right\">" : u">");
            if (i == linked) {
                out_.writeLink(*link, linkText(texts[i]));
            } else {
                html_ << Escaped(texts[i]);
            }
            html_ << u"</td>";
        }
        html_ << u"</tr>\n";
    }

    Rendering& out_;
    Markup& html_;
    IGridContent& grid_;
    IRowset& rows_;
    const ComPtr<IGroups> grouping_;
    std::vector<ShownColumn> columns_;
    std::optional<int32_t> linkColumn_;
};

class GridRenderer final : public Renderer<IGridRenderer> {
private:
    void write(IUnknown* item, Rendering& out) override {
        const ComPtr<IGridContent> grid = Query<IGridContent>(item);
        if (!grid) return;
        const auto top = Get(grid, &IGridContent::getTopToolbar);
        const auto bottom = Get(grid, &IGridContent::getBottomToolbar);
        const bool hasToolbar = top || bottom;

        // An exported table names no charset.
        if (out.phone() != Phone::Wml) out.html.setDialect(Markup::Dialect::AsciiHtml);
        out.frame(hasToolbar ? ToolbarScript() : u"", hasToolbar ? ToolbarStyle() : u"", [&] {
            if (out.phone() != Phone::None) return WriteForPhone(out, *grid, top.get(), bottom.get());
            out.html << u"<div";
            out.writeOuterClass(u"srgrid");
            out.html << u">\n";
            if (top) WriteBar(out, *top);
            if (const auto rows = Get(grid, &IGridContent::getRowset)) TableWriter(out, *grid, *rows).write();
            if (bottom) WriteBar(out, *bottom);
            out.html << u"</div>\n";
        });
    }

    static void WriteForPhone(Rendering& out, IGridContent& grid, IToolbar* top, IToolbar* bottom) {
        if (top) WriteToolbar(out, *top, ToolbarLook::Inset);
        if (const auto rows = Get(grid, &IGridContent::getRowset)) TableWriter(out, grid, *rows).write();
        if (bottom) WriteToolbar(out, *bottom, ToolbarLook::Inset);
    }

    static void WriteBar(Rendering& out, IToolbar& toolbar) {
        out.html << u"<div class=\"srgridbar " << Escaped(Get(toolbar, &IToolbar::getName)) << u"\">";
        WriteToolbar(out, toolbar, ToolbarLook::Inset);
        out.html << u"</div>\n";
    }
};

}  // namespace

std::vector<ClassEntry> GridClasses() {
    return {Serve<GridContent>(coclass::SRGridContent), Serve<GridRenderer>(coclass::SRGridRenderer)};
}

}  // namespace orvelline::engine
