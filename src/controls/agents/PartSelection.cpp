/*
 * Builds a new page out of the objects of a given one, keeping those whose names match the wanted
 * parts. RetrieveReportParts reads the page into rows, one for each section, hands them to a
 * PartPicker, asks it for each pair of row and name, and turns the resulting rows into sections
 * again. The order of the picks matters, because the picker remembers which messages about
 * unsupported objects it has given, and the first pick to reach such an object receives the
 * message. Headings are added after the picking, so they take no part in the matching.
 */
#include "controls/agents/PartSelection.h"

#include <unordered_map>

#include "controls/agents/ReportPartIDList.h"
#include "support/Items.h"
#include "support/ResourceStrings.h"

namespace orvelline {
namespace {

using Object = ComPtr<IReportObjectInstance>;
using Row = std::vector<Object>;

Bstr NameOf(const Object& object) { return TryGet(object, &IReportObjectInstance::getName).value_or(Bstr()); }

Object MakeHeadingTextObject(const Object& object) {
    const auto heading = Create(coclass::TextObjectInstance);
    Call(heading, &ITextObjectInstance::putText, NameOf(object));
    // A border is optional here: when none can be had from the object, the heading stays with the
    // one it was created with.
    if (const auto border = TryGet(object, &IReportObjectInstance::getBorder).value_or(nullptr)) {
        TryCall(heading, &ITextObjectInstance::putBorder, border);
    }
    return heading;
}

Object MakeUnsupportedObjectMessage(const Object& object, StringView text) {
    const auto message = Create(coclass::TextObjectInstance);
    Call(message, &ITextObjectInstance::putText, text);
    TryCall(message, &ITextObjectInstance::putName, NameOf(object));
    TryCall(message, &ITextObjectInstance::putBorder, Create(coclass::RuntimeBorder));
    return message;
}

std::vector<Row> ReadRows(IPageInstance& page) {
    std::vector<Row> rows;
    if (const auto sections = Get(page, &IPageInstance::getSections)) {
        for (const auto& section : Items(*sections)) {
            const auto objects = Get(section, &ISectionInstance::getReportObjects);
            // A section without a collection of objects still gives an empty row, so row numbers
            // keep matching section numbers.
            rows.push_back(objects ? Items(*objects) : Row());
        }
    }
    return rows;
}

ComPtr<ISectionInstances> MakeSections(const std::vector<Row>& rows) {
    auto sections = Create(coclass::SectionInstances);
    for (const Row& row : rows) {
        const auto objects = Create(coclass::ReportObjectInstances);
        for (const Object& object : row) Call(objects, &IReportObjectInstances::Add, object);
        const auto section = Create(coclass::SectionInstance);
        Call(section, &ISectionInstance::putReportObjects, objects);
        Call(sections, &ISectionInstances::Add, section);
    }
    return sections;
}

void InsertHeadingSection(std::vector<Row>& rows) {
    // The headings come from the first row alone, so a first row in which nothing was picked means
    // that no heading section is added, even if later rows have objects.
    if (rows.empty() || rows.front().empty()) return;
    Row headings;
    for (const Object& object : rows.front()) headings.push_back(MakeHeadingTextObject(object));
    rows.insert(rows.begin(), std::move(headings));
}

void InsertHeadingObjects(std::vector<Row>& rows) {
    for (Row& row : rows) {
        // Each row here stands for one part, so its first object names the whole row. An empty row
        // has nothing to take a name from and stays empty.
        if (!row.empty()) row.insert(row.begin(), MakeHeadingTextObject(row.front()));
    }
}

void CopyDebugSettings(IPageInstance& from, IPageInstance& to) {
    const auto source = Query<IDebugSettings>(&from);
    const auto target = Query<IDebugSettings>(&to);
    Call(target, &IDebugSettings::setDebugObject, Get(source, &IDebugSettings::getDebugObject));
    Call(target, &IDebugSettings::setDebugFlag, Get(source, &IDebugSettings::getDebugFlag));
}

// A source's row, with what a pick asks of each object read once, and the objects that the device can show indexed by
// their names in folded case: a part costs what it picks, however many objects stand beside it.
struct SourceRow {
    // The objects, kinds and names run in parallel: the same index means the same object in all
    // three.
    Row objects;
    std::vector<ReportObjectKind> kinds;
    std::vector<String> names;
    // Holds indexes into the objects, in ascending order, so several objects with one name are
    // picked in the order of the section.
    std::unordered_map<String, std::vector<size_t>> shown;
    bool hasImage = false;
    bool hasCrosstab = false;
};

// Answers picks by name from the rows that it indexed when it was constructed. The two flags for
// messages given belong to the picker and not to a row, so one picker has to serve the whole page
// for a message to appear once.
class PartPicker {
public:
    PartPicker(const std::vector<Row>& rows, PartsAllowed allowed, LCID locale) : allowed_(allowed), locale_(locale) {
        for (const Row& row : rows) {
            SourceRow& indexed = rows_.emplace_back();
            indexed.objects = row;
            for (size_t index = 0; index < row.size(); ++index) {
                const ReportObjectKind kind = Get(row[index], &IReportObjectInstance::getKind);
                indexed.kinds.push_back(kind);
                indexed.names.push_back(FoldCase(NameOf(row[index])));
                // An object that needs a message is kept out of the name index and only marks its
                // row, so a lookup by name cannot return it.
                if (IsImage(kind) && !allowed_.images) {
                    indexed.hasImage = true;
                } else if (IsCrosstab(kind) && !allowed_.crosstabs) {
                    indexed.hasCrosstab = true;
                } else {
                    indexed.shown[indexed.names.back()].push_back(index);
                }
            }
        }
    }

    size_t rowCount() const { return rows_.size(); }

    // An object that the device cannot show brings its message, whatever its name. The name is in folded case.
    void pick(size_t row, const String& name, Row& to) {
        const SourceRow& from = rows_[row];
        // The slow walk is needed only while this row can still bring a message, which must stand
        // at its object's place. With images not allowed, a row of A, an image and B gives A and
        // the message for the name of A, and then B from the index for the name of B.
        if ((from.hasImage && !imageExplained_) || (from.hasCrosstab && !crosstabExplained_))
            return pickInOrder(from, name, to);
        if (const auto found = from.shown.find(name); found != from.shown.end()) {
            for (const size_t index : found->second) to.push_back(from.objects[index]);
        }
    }

private:
    void pickInOrder(const SourceRow& from, const String& name, Row& to) {
        for (size_t index = 0; index < from.objects.size(); ++index) {
            const Object& object = from.objects[index];
            const ReportObjectKind kind = from.kinds[index];
            if (IsImage(kind) && !allowed_.images) {
                explainOnce(imageExplained_, StringId::ImageNotSupported, object, to);
            } else if (IsCrosstab(kind) && !allowed_.crosstabs) {
                explainOnce(crosstabExplained_, StringId::CrosstabNotSupported, object, to);
            } else if (from.names[index] == name) {
                to.push_back(object);
            }
        }
    }

    void explainOnce(bool& explained, StringId message, const Object& object, Row& to) const {
        // The flag is set even before the message is made, and a later object of the same sort is
        // dropped without a trace.
        if (std::exchange(explained, true)) return;
        to.push_back(MakeUnsupportedObjectMessage(object, LoadResString(locale_, message)));
    }

    PartsAllowed allowed_;
    LCID locale_;
    std::vector<SourceRow> rows_;
    bool imageExplained_ = false;
    bool crosstabExplained_ = false;
};

}  // namespace

ComPtr<IPageInstance> RetrieveReportParts(IPageInstance& page, IReportPartIDs& ids, const PartsSettings& settings,
                                          PartsAllowed allowed, LCID locale) {
    std::vector<String> names;
    // Names are folded in the same way as in the picker's index, which compares them exactly. A
    // name that is asked for twice picks its objects twice.
    for (const ReportPart& part : ReadReportPartIDs(ids)) names.push_back(FoldCase(part.name));
    PartPicker picker(ReadRows(page), allowed, locale);
    std::vector<Row> rows;
    // Two parts from a page of three sections give two rows when rotated and three otherwise,
    // before headings. Rotated, a row follows the order of the sections; otherwise it follows the
    // order in which the parts were asked for.
    if (settings.rotateSections) {
        for (const String& name : names) {
            Row& row = rows.emplace_back();
            for (size_t sourceRow = 0; sourceRow < picker.rowCount(); ++sourceRow) picker.pick(sourceRow, name, row);
        }
        if (settings.isDisplayHeadings) InsertHeadingObjects(rows);
    } else {
        for (size_t sourceRow = 0; sourceRow < picker.rowCount(); ++sourceRow) {
            Row& row = rows.emplace_back();
            for (const String& name : names) picker.pick(sourceRow, name, row);
        }
        if (settings.isDisplayHeadings) InsertHeadingSection(rows);
    }

    auto selection = Create(coclass::PageInstance);
    // The selection is a new page and takes over only the page number and the debug settings
    // besides its sections. Whatever else is needed from the source page has to be read from that
    // page itself.
    Call(selection, &IPageInstance::putSections, MakeSections(rows));
    Call(selection, &IPageInstance::putPageNumber, Get(page, &IPageInstance::getPageNumber));
    CopyDebugSettings(page, *selection);
    return selection;
}

}  // namespace orvelline
