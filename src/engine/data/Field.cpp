#include "engine/data/Field.h"

#include "contracts/ParameterField.h"
#include "engine/data/DataClasses.h"
#include "support/ObjectCollection.h"

namespace orvelline::engine {
namespace {

class ResultField final : public FieldImpl<IField> {
public:
    ResultField() : FieldImpl(Serve<ResultField>(coclass::ResultField)) {}
};

class SpecialField final : public FieldImpl<ISpecialField> {
public:
    SpecialField() : FieldImpl(Serve<SpecialField>(coclass::SpecialField)) {}

    HRESULT COMCALL getKind(SpecialFieldKind* kind) noexcept override { return Answer(kind, kind_); }
    HRESULT COMCALL putKind(SpecialFieldKind kind) noexcept override { return Store(kind_, kind); }

private:
    std::vector<Member> members() override {
        std::vector<Member> all = FieldImpl::members();
        all.emplace_back(u"Kind", kind_);
        return all;
    }

    SpecialFieldKind kind_ = SpecialFieldKind::None;
};

class FieldGroup final : public ComObject<IGroup> {
public:
    explicit FieldGroup(ComPtr<IField> field) : field_(std::move(field)) {}

    HRESULT COMCALL getField(IField** field) noexcept override { return Answer(field, field_); }

private:
    ComPtr<IField> field_;
};

class SummaryField final : public FieldImpl<ISummaryField> {
public:
    explicit SummaryField(ComPtr<IField> groupField = nullptr)
        : FieldImpl(Serve<SummaryField>(coclass::SummaryField)), groupField_(std::move(groupField)) {}

    HRESULT COMCALL getGroup(IGroup** group) noexcept override {
        return Answer(group, [&] { return groupField_ ? MakeGroup(groupField_) : nullptr; });
    }

private:
    std::vector<Member> members() override {
        std::vector<Member> all = FieldImpl::members();
        all.emplace_back(u"GroupField", groupField_);
        return all;
    }

    ComPtr<IField> groupField_;
};

class Fields final : public ObjectCollectionImpl<IFields> {
public:
    Fields() : ObjectCollectionImpl(Serve<Fields>(coclass::Fields), u"Field") {}

    HRESULT COMCALL Find(BSTR name, FieldNameKind kind, LCID locale, int32_t* index) noexcept override {
        return Answer(index, [&] {
            if (kind != FieldNameKind::DisplayName) Raise(E_INVALIDARG);
            return indexWhere([&](const ComPtr<IField>& field) {
                return field && Get(field, &IField::getDisplayName, locale) == BstrView(name);
            });
        });
    }
};

}  // namespace

ComPtr<IField> MakeResultField(StringView name, ValueType type, StringView formulaName) {
    auto field = Make<ResultField>();
    field->describe(name, type, formulaName);
    return field;
}

ComPtr<IGroup> MakeGroup(ComPtr<IField> field) { return Make<FieldGroup>(std::move(field)); }

ComPtr<IField> MakeSummaryField(StringView name, ValueType type, ComPtr<IField> groupField) {
    auto field = Make<SummaryField>(std::move(groupField));
    field->describe(name, type, {});
    return field;
}

bool IsRecordLink(IField* field) {
    const auto special = TryQuery<ISpecialField>(field);
    return special && Get(special, &ISpecialField::getKind) == SpecialFieldKind::RecordLink;
}

std::vector<ClassEntry> FieldClasses() {
    return {Serve<ResultField>(coclass::ResultField), Serve<SpecialField>(coclass::SpecialField),
            Serve<SummaryField>(coclass::SummaryField), Serve<Fields>(coclass::Fields),
            Serve<Fields>(coclass::ParameterFields)};
}

}  // namespace orvelline::engine
