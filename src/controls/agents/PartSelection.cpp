#include "controls/agents/PartSelection.h"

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
    if (rows.empty() || rows.front().empty()) return;
    Row headings;
    for (const Object& object : rows.front()) headings.push_back(MakeHeadingTextObject(object));
    rows.insert(rows.begin(), std::move(headings));
}

void InsertHeadingObjects(std::vector<Row>& rows) {
    for (Row& row : rows) {
        if (!row.empty()) row.insert(row.begin(), MakeHeadingTextObject(row.front()));
    }
}

void CopyDebugSettings(IPageInstance& from, IPageInstance& to) {
    const auto source = Query<IDebugSettings>(&from);
    const auto target = Query<IDebugSettings>(&to);
    Call(target, &IDebugSettings::setDebugObject, Get(source, &IDebugSettings::getDebugObject));
    Call(target, &IDebugSettings::setDebugFlag, Get(source, &IDebugSettings::getDebugFlag));
}

class PartPicker {
public:
    PartPicker(PartsAllowed allowed, LCID locale) : allowed_(allowed), locale_(locale) {}

    // An object that the device cannot show brings its message, whatever its name.
    void pick(const Row& from, StringView name, Row& to) {
        for (const Object& object : from) {
            const ReportObjectKind kind = Get(object, &IReportObjectInstance::getKind);
            if (IsImage(kind) && !allowed_.images) {
                explainOnce(imageExplained_, StringId::ImageNotSupported, object, to);
            } else if (IsCrosstab(kind) && !allowed_.crosstabs) {
                explainOnce(crosstabExplained_, StringId::CrosstabNotSupported, object, to);
            } else if (EqualsIgnoreCase(NameOf(object), name)) {
                to.push_back(object);
            }
        }
    }

private:
    void explainOnce(bool& explained, StringId message, const Object& object, Row& to) const {
        if (std::exchange(explained, true)) return;
        to.push_back(MakeUnsupportedObjectMessage(object, LoadResString(locale_, message)));
    }

    PartsAllowed allowed_;
    LCID locale_;
    bool imageExplained_ = false;
    bool crosstabExplained_ = false;
};

}  // namespace

ComPtr<IPageInstance> RetrieveReportParts(IPageInstance& page, IReportPartIDs& ids, const PartsSettings& settings,
                                          PartsAllowed allowed, LCID locale) {
    const std::vector<ReportPart> parts = ReadReportPartIDs(ids);
    const std::vector<Row> sourceRows = ReadRows(page);
    PartPicker picker(allowed, locale);
    std::vector<Row> rows;
    if (settings.rotateSections) {
        for (const ReportPart& part : parts) {
            Row& row = rows.emplace_back();
            for (const Row& sourceRow : sourceRows) picker.pick(sourceRow, part.name, row);
        }
        if (settings.isDisplayHeadings) InsertHeadingObjects(rows);
    } else {
        for (const Row& sourceRow : sourceRows) {
            Row& row = rows.emplace_back();
            for (const ReportPart& part : parts) picker.pick(sourceRow, part.name, row);
        }
        if (settings.isDisplayHeadings) InsertHeadingSection(rows);
    }

    auto selection = Create(coclass::PageInstance);
    Call(selection, &IPageInstance::putSections, MakeSections(rows));
    Call(selection, &IPageInstance::putPageNumber, Get(page, &IPageInstance::getPageNumber));
    CopyDebugSettings(page, *selection);
    return selection;
}

}  // namespace orvelline
