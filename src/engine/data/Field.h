// What every kind of field has.
#pragma once

#include "contracts/DataDefinition.h"
#include "engine/data/DataObject.h"

namespace orvelline::engine {

// I is IField or extends it. A class with more members appends them to those of this one.
template <class I>
class FieldImpl : public CopyableData<I> {
public:
    explicit FieldImpl(const ClassEntry& entry) : CopyableData<I>(entry) {}

    void describe(StringView name, ValueType type, StringView formulaName) {
        name_ = Bstr(name);
        type_ = type;
        formulaName_ = Bstr(formulaName);
    }

    HRESULT COMCALL getName(BSTR* name) noexcept override { return Answer(name, name_); }
    HRESULT COMCALL putName(BSTR name) noexcept override { return Store(name_, name); }
    HRESULT COMCALL getValueType(ValueType* type) noexcept override { return Answer(type, type_); }
    HRESULT COMCALL putValueType(ValueType type) noexcept override { return Store(type_, type); }
    HRESULT COMCALL getDisplayName(LCID, BSTR* name) noexcept override { return Answer(name, name_); }
    HRESULT COMCALL getFormulaName(BSTR* name) noexcept override { return Answer(name, formulaName_); }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&IField::getName, &IField::putName>(u"Name", 1),
                                             Property<&IField::getValueType, &IField::putValueType>(u"ValueType", 2),
                                             Property<&IField::getFormulaName>(u"FormulaName", 3),
                                         },
                                         &CopyableData<I>::dispatchTable()};
        return table;
    }

protected:
    StringView name() const { return name_; }
    std::vector<Member> members() override {
        return {{u"Name", name_}, {u"ValueType", type_}, {u"FormulaName", formulaName_}};
    }

private:
    Bstr name_;
    ValueType type_ = ValueType::Unknown;
    Bstr formulaName_;
};

// A field of a report's records.
ComPtr<IField> MakeResultField(StringView name, ValueType type, StringView formulaName);

// The group that is formed on a field, and a total over each such group.
ComPtr<IGroup> MakeGroup(ComPtr<IField> field);
ComPtr<IField> MakeSummaryField(StringView name, ValueType type, ComPtr<IField> groupField);

bool IsRecordLink(IField* field);

}  // namespace orvelline::engine
