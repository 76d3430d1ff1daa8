#include "contracts/ParameterField.h"

#include "engine/data/DataClasses.h"
#include "engine/data/Field.h"
#include "support/ObjectCollection.h"

namespace orvelline::engine {
namespace {

class DiscreteValue final : public CopyableData<IDiscreteValue> {
public:
    DiscreteValue() : CopyableImpl(Serve<DiscreteValue>(coclass::DiscreteValue)) {}

    HRESULT COMCALL getValue(VARIANT* value) noexcept override { return Answer(value, value_); }
    HRESULT COMCALL putValue(VARIANT value) noexcept override {
        return Boundary([&] { value_ = ToStoredValue(value); });
    }

    const DispatchTable& dispatchTable() const override {
        using I = IDiscreteValue;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getValue, &I::putValue>(u"Value", 1),
                                         },
                                         &CopyableImpl::dispatchTable()};
        return table;
    }

private:
    std::vector<Member> members() override { return {{u"Value", value_}}; }

    Variant value_;
};

class RangeValue final : public CopyableData<IRangeValue> {
public:
    RangeValue() : CopyableImpl(Serve<RangeValue>(coclass::RangeValue)) {}

    HRESULT COMCALL getStartValue(VARIANT* value) noexcept override { return Answer(value, startValue_); }
    HRESULT COMCALL putStartValue(VARIANT value) noexcept override {
        return Boundary([&] { startValue_ = ToStoredValue(value); });
    }
    HRESULT COMCALL getEndValue(VARIANT* value) noexcept override { return Answer(value, endValue_); }
    HRESULT COMCALL putEndValue(VARIANT value) noexcept override {
        return Boundary([&] { endValue_ = ToStoredValue(value); });
    }
    HRESULT COMCALL getUpperBoundType(RangeBound* bound) noexcept override { return Answer(bound, upperBoundType_); }
    HRESULT COMCALL putUpperBoundType(RangeBound bound) noexcept override { return Store(upperBoundType_, bound); }
    HRESULT COMCALL getLowerBoundType(RangeBound* bound) noexcept override { return Answer(bound, lowerBoundType_); }
    HRESULT COMCALL putLowerBoundType(RangeBound bound) noexcept override { return Store(lowerBoundType_, bound); }

    const DispatchTable& dispatchTable() const override {
        using I = IRangeValue;
        static const DispatchTable table{
            I::iid,
            {
                Property<&I::getStartValue, &I::putStartValue>(u"StartValue", 1),
                Property<&I::getEndValue, &I::putEndValue>(u"EndValue", 2),
                Property<&I::getUpperBoundType, &I::putUpperBoundType>(u"UpperBoundType", 3),
                Property<&I::getLowerBoundType, &I::putLowerBoundType>(u"LowerBoundType", 4),
            },
            &CopyableImpl::dispatchTable()};
        return table;
    }

private:
    std::vector<Member> members() override {
        return {
            {u"StartValue", startValue_},
            {u"EndValue", endValue_},
            {u"UpperBoundType", upperBoundType_},
            {u"LowerBoundType", lowerBoundType_},
        };
    }

    Variant startValue_;
    Variant endValue_;
    RangeBound upperBoundType_ = RangeBound::None;
    RangeBound lowerBoundType_ = RangeBound::None;
};

class ParameterValues final : public ObjectCollectionImpl<IParameterValues> {
public:
    ParameterValues() : ObjectCollectionImpl(Serve<ParameterValues>(coclass::ParameterValues), u"Value") {}
};

class ParameterField final : public FieldImpl<IParameterField> {
public:
    ParameterField() : FieldImpl(Serve<ParameterField>(coclass::ParameterField)) {}

    HRESULT COMCALL getFieldOption(int32_t* option) noexcept override { return Answer(option, fieldOption_); }
    HRESULT COMCALL putFieldOption(int32_t option) noexcept override { return Store(fieldOption_, option); }
    HRESULT COMCALL getDefaultValues(IParameterValues** values) noexcept override {
        return Answer(values, [&] { return Ensure(defaultValues_, coclass::ParameterValues); });
    }
    HRESULT COMCALL putDefaultValues(IParameterValues* values) noexcept override {
        return Store(defaultValues_, values);
    }
    HRESULT COMCALL getCurrentValues(IParameterValues** values) noexcept override {
        return Answer(values, [&] { return Ensure(currentValues_, coclass::ParameterValues); });
    }
    HRESULT COMCALL putCurrentValues(IParameterValues* values) noexcept override {
        return Store(currentValues_, values);
    }
    HRESULT COMCALL getReportName(BSTR* name) noexcept override { return Answer(name, reportName_); }
    HRESULT COMCALL putReportName(BSTR name) noexcept override { return Store(reportName_, name); }
    HRESULT COMCALL getAllowMultipleValues(VARIANT_BOOL* allowed) noexcept override {
        return Answer(allowed, allowMultipleValues_);
    }
    HRESULT COMCALL putAllowMultipleValues(VARIANT_BOOL allowed) noexcept override {
        return Store(allowMultipleValues_, allowed);
    }
    HRESULT COMCALL getMinimumValue(IDiscreteValue** limit) noexcept override { return Answer(limit, minimumValue_); }
    HRESULT COMCALL putMinimumValue(IDiscreteValue* limit) noexcept override { return Store(minimumValue_, limit); }
    HRESULT COMCALL getMaximumValue(IDiscreteValue** limit) noexcept override { return Answer(limit, maximumValue_); }
    HRESULT COMCALL putMaximumValue(IDiscreteValue* limit) noexcept override { return Store(maximumValue_, limit); }
    HRESULT COMCALL getAllowRangeValues(VARIANT_BOOL* allowed) noexcept override {
        return Answer(allowed, allowRangeValues_);
    }
    HRESULT COMCALL putAllowRangeValues(VARIANT_BOOL allowed) noexcept override {
        return Store(allowRangeValues_, allowed);
    }
    HRESULT COMCALL getAllowNullValue(VARIANT_BOOL* allowed) noexcept override {
        return Answer(allowed, allowNullValue_);
    }
    HRESULT COMCALL putAllowNullValue(VARIANT_BOOL allowed) noexcept override {
        return Store(allowNullValue_, allowed);
    }
    HRESULT COMCALL getAllowCustomValues(VARIANT_BOOL* allowed) noexcept override {
        return Answer(allowed, allowCustomValues_);
    }
    HRESULT COMCALL putAllowCustomValues(VARIANT_BOOL allowed) noexcept override {
        return Store(allowCustomValues_, allowed);
    }
    HRESULT COMCALL getPromptText(BSTR* text) noexcept override { return Answer(text, promptText_); }
    HRESULT COMCALL putPromptText(BSTR text) noexcept override { return Store(promptText_, text); }
    HRESULT COMCALL getFormulaName(BSTR* formulaName) noexcept override {
        return Answer(formulaName, [&] { return u"{?" + String(name()) + u"}"; });
    }

    const DispatchTable& dispatchTable() const override {
        using I = IParameterField;
        static const DispatchTable table{
            I::iid,
            {
                Property<&I::getFieldOption, &I::putFieldOption>(u"FieldOption", 10),
                Property<&I::getDefaultValues, &I::putDefaultValues>(u"DefaultValues", 11),
                Property<&I::getCurrentValues, &I::putCurrentValues>(u"CurrentValues", 12),
                Property<&I::getReportName, &I::putReportName>(u"ReportName", 13),
                Property<&I::getAllowMultipleValues, &I::putAllowMultipleValues>(u"AllowMultipleValues", 14),
                Property<&I::getMinimumValue, &I::putMinimumValue>(u"MinimumValue", 15),
                Property<&I::getMaximumValue, &I::putMaximumValue>(u"MaximumValue", 16),
                Property<&I::getAllowRangeValues, &I::putAllowRangeValues>(u"AllowRangeValues", 17),
                Property<&I::getAllowNullValue, &I::putAllowNullValue>(u"AllowNullValue", 18),
                Property<&I::getAllowCustomValues, &I::putAllowCustomValues>(u"AllowCustomValues", 19),
                Property<&I::getPromptText, &I::putPromptText>(u"PromptText", 20),
            },
            &FieldImpl::dispatchTable()};
        return table;
    }

private:
    std::vector<Member> members() override {
        Ensure(defaultValues_, coclass::ParameterValues);
        Ensure(currentValues_, coclass::ParameterValues);
        // The agents trim two members of the copy in the view state. It must still equal the field that a page sets on
        // every request, or each request would start again at the first page.
        std::vector<Member> own = {
            {u"FieldOption", fieldOption_, Member::Role::Incidental},
            {u"DefaultValues", defaultValues_, Member::Role::Incidental},
            {u"CurrentValues", currentValues_},
            {u"ReportName", reportName_},
            {u"AllowMultipleValues", allowMultipleValues_},
            {u"MinimumValue", minimumValue_},
            {u"MaximumValue", maximumValue_},
            {u"AllowRangeValues", allowRangeValues_},
            {u"AllowNullValue", allowNullValue_},
            {u"AllowCustomValues", allowCustomValues_},
            {u"PromptText", promptText_},
        };
        std::vector<Member> all = FieldImpl::members();
        all.insert(all.end(), own.begin(), own.end());
        return all;
    }

    int32_t fieldOption_ = 0;
    ComPtr<IParameterValues> defaultValues_;
    ComPtr<IParameterValues> currentValues_;
    Bstr reportName_;
    bool allowMultipleValues_ = false;
    ComPtr<IDiscreteValue> minimumValue_;
    ComPtr<IDiscreteValue> maximumValue_;
    bool allowRangeValues_ = false;
    bool allowNullValue_ = false;
    bool allowCustomValues_ = true;
    Bstr promptText_;
};

}  // namespace

std::vector<ClassEntry> ParameterClasses() {
    return {
        Serve<DiscreteValue>(coclass::DiscreteValue),
        Serve<RangeValue>(coclass::RangeValue),
        Serve<ParameterValues>(coclass::ParameterValues),
        Serve<ParameterField>(coclass::ParameterField),
    };
}

}  // namespace orvelline::engine
