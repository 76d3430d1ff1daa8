// Asking the visitor for the logons and parameter values that a report lacks, and reading the answers.
#include <algorithm>
#include <optional>

#include "contracts/ReportErrors.h"
#include "controls/framework/ISorvaneReportServerControlImpl.h"
#include "controls/framework/UserDefinedValues.h"
#include "support/BstrFormatter.h"
#include "support/DateTimeValue.h"
#include "support/Escape.h"
#include "support/Items.h"
#include "support/PromptFields.h"
#include "support/PromptValue.h"
#include "support/RequestValue.h"
#include "support/ResourceStrings.h"
#include "support/StringTokenizer.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

// Null means "never asked"; an empty password is an answer, and must not prompt again.
bool LacksLogon(const ComPtr<IConnectionInfo>& logon) { return Get(logon, &IConnectionInfo::getPassword).isNull(); }

bool LacksValue(const ComPtr<IField>& item) {
    const auto field = TryQuery<IParameterField>(item);
    const auto values = field ? Get(field, &IParameterField::getCurrentValues) : nullptr;
    return !values || Get(values, &IParameterValues::get_Count) == 0;
}

// A date answer that names no date is read as the invalid date, which no report takes.
bool IsNoDate(const Variant& value) { return value.type() == VT_DATE && !DateTimeValue(value.toDouble()).isValid(); }

bool HoldsNoDate(const ComPtr<IField>& item) {
    const auto field = TryQuery<IParameterField>(item);
    const auto values = field ? Get(field, &IParameterField::getCurrentValues) : nullptr;
    if (!values) return false;
    return std::ranges::any_of(Items(*values), [](const ComPtr<IParameterValue>& value) {
        if (const auto range = TryQuery<IRangeValue>(value)) {
            return IsNoDate(Get(range, &IRangeValue::getStartValue)) || IsNoDate(Get(range, &IRangeValue::getEndValue));
        }
        const auto discrete = TryQuery<IDiscreteValue>(value);
        return discrete && IsNoDate(Get(discrete, &IDiscreteValue::getValue));
    });
}

// Why a field cannot take an answer, as the visitor's texts name it; none when it can.
using Refusal = std::optional<StringId>;

// Why an answer that is no value of the field's type is refused; a field that takes any text takes any answer.
StringId RefusalOfWrongType(ValueType type) {
    switch (type) {
        case ValueType::Number: return StringId::AnswerNeedsNumber;
        case ValueType::Currency: return StringId::AnswerNeedsAmount;
        case ValueType::Boolean: return StringId::AnswerNeedsYesOrNo;
        case ValueType::Date: return StringId::AnswerNeedsDate;
        case ValueType::Time: return StringId::AnswerNeedsTime;
        case ValueType::DateTime: return StringId::AnswerNeedsDateTime;
        default: return StringId::AnswerNeedsValueOfType;
    }
}

bool SameValue(const Variant& left, const Variant& right) {
    if (left.type() == VT_BSTR || right.type() == VT_BSTR) {
        return left.type() == right.type() && left.toString() == right.toString();
    }
    return left.type() != VT_NULL && right.type() != VT_NULL && left.toDouble() == right.toDouble();
}

bool IsOnList(IParameterField& field, const Variant& value) {
    return std::ranges::any_of(Items(*Get(field, &IParameterField::getDefaultValues)), [&](const auto& choice) {
        const auto discrete = TryQuery<IDiscreteValue>(choice);
        return discrete && SameValue(Get(discrete, &IDiscreteValue::getValue), value);
    });
}

// Why the field cannot take this value, read from one answer.
Refusal RefusalOf(IParameterField& field, const Variant& value) {
    if (value.empty()) return {};
    if (value.type() == VT_NULL) {
        return Get(field, &IParameterField::getAllowNullValue) ? Refusal() : StringId::AnswerNeedsSomeValue;
    }
    if (IsNoDate(value)) return RefusalOfWrongType(Get(field, &IField::getValueType));
    if (!Get(field, &IParameterField::getAllowCustomValues) && !IsOnList(field, value)) {
        return StringId::AnswerNotOnList;
    }
    return {};
}

Refusal RefusalOf(IParameterField& field, const ComPtr<IParameterValue>& value) {
    const auto range = TryQuery<IRangeValue>(value);
    if (!range) return RefusalOf(field, Get(Query<IDiscreteValue>(value), &IDiscreteValue::getValue));
    if (!Get(field, &IParameterField::getAllowRangeValues)) return StringId::AnswerTakesNoRange;
    const Refusal start = RefusalOf(field, Get(range, &IRangeValue::getStartValue));
    return start ? start : RefusalOf(field, Get(range, &IRangeValue::getEndValue));
}

// Reads one field's answer whole or not at all: a field that takes none of it is asked again, and the reason is
// given. Where the answer holds several values, one that cannot be used refuses the answer.
Refusal AddAnswer(IParameterField& field, const String& answer, LCID locale) {
    const auto given = Create(coclass::ParameterValues);
    const bool isList = Get(field, &IParameterField::getAllowMultipleValues);
    const std::vector<String> items = isList ? SplitTokens(answer, u"_srMULT_") : std::vector<String>(1, answer);
    for (const String& item : items) {
        // Limits drop a null as they drop a value beyond them, which is not why a field that takes no null refuses it.
        if (item == kNullPromptText) {
            if (const Refusal refusal = RefusalOf(field, Variant::Null())) return refusal;
        }
        const int32_t before = Get(given, &IParameterValues::get_Count);
        try {
            ParsePromptValue(&field, given.get(), item, locale);
        } catch (const _com_error&) {
            return RefusalOfWrongType(Get(field, &IField::getValueType));
        }
        if (Get(given, &IParameterValues::get_Count) == before) return StringId::AnswerOutsideLimits;
        if (const Refusal refusal = RefusalOf(field, Get(given, &IParameterValues::get_Item, before))) return refusal;
    }
    const auto values = Get(field, &IParameterField::getCurrentValues);
    for (const auto& value : Items(*given)) Call(values, &IParameterValues::Add, value);
    Call(field, &IParameterField::putCurrentValues, values);
    return {};
}

// A field that the visitor left without an answer; the prompt offers "No value" where the field takes null.
StringId RefusalOfNoAnswer(IParameterField& field) {
    return Get(field, &IParameterField::getAllowNullValue) ? StringId::AnswerMissingOrNone : StringId::AnswerMissing;
}

bool IsNetscape(BrowserClass browser) {
    return browser == BrowserClass::Netscape6 || browser == BrowserClass::OtherNetscape ||
           browser == BrowserClass::Gecko;
}

}  // namespace

void ISorvaneReportServerControlImpl::checkPrompting(const _com_error& error) {
    needsLogonPrompt_ = false;
    needsParameterPrompt_ = false;
    bool mayRetry = false;
    if (IsParameterError(error.Error())) {
        if (const auto fields = resetParameterFields(&error)) {
            needsParameterPrompt_ = isParameterPromptRequired(*fields);
            if (needsParameterPrompt_) return;
            mayRetry = !std::exchange(parameterRetryDone_, true);
        }
    } else if (IsLogonError(error.Error())) {
        if (const auto logons = resetLogOnInfos()) {
            needsLogonPrompt_ = isLogonPromptRequired(*logons);
            if (needsLogonPrompt_) return;
            mayRetry = !std::exchange(logonRetryDone_, true);
        }
    }
    if (!mayRetry) RaiseErrorAt(error);
    preRender();
}

// The connections that the report has asked for and not yet accepted stand last.
std::vector<ComPtr<IConnectionInfo>> ISorvaneReportServerControlImpl::unsureLogOnInfos(IConnectionInfos& logons) {
    auto items = Items(logons);
    const int32_t unsure = getReportAgent().getUnsureConnsNum();
    if (unsure < 0 || static_cast<size_t>(unsure) > items.size()) return {};
    items.erase(items.begin(), items.end() - unsure);
    return items;
}

ComPtr<IConnectionInfos> ISorvaneReportServerControlImpl::resetLogOnInfos() {
    auto logons = getReportAgent().getLogOnInfos(true);
    if (!logons) return nullptr;
    for (const auto& logon : unsureLogOnInfos(*logons)) Call(logon, &IConnectionInfo::putPassword, nullptr);
    MergeUserDefinedLogons(userLogons_.get(), *logons);
    getReportAgent().setLogOnInfos(logons.get());
    return logons;
}

ComPtr<IParameterFields> ISorvaneReportServerControlImpl::resetParameterFields(const _com_error* refusal) {
    const auto current = getParameterFields();
    if (!current) return nullptr;
    auto fields = Get(current, &IParameterFields::Clone, true);
    if (!fields) Raise(E_POINTER);
    const auto items = Items(*fields);
    const bool dropsSome = refusal && std::ranges::any_of(items, HoldsNoDate);
    for (const auto& item : items) {
        const auto field = TryQuery<IParameterField>(item);
        if (!field || (dropsSome && !HoldsNoDate(item))) continue;
        if (dropsSome) refuse(*field, RefusalOfWrongType(Get(field, &IField::getValueType)));
        Call(field, &IParameterField::putCurrentValues, nullptr);
    }
    MergeUserDefinedParameters(userParameters_.get(), *fields);
    getReportAgent().setParameterFields(fields.get());
    return fields;
}

bool ISorvaneReportServerControlImpl::isLogonPromptRequired(IConnectionInfos& logons) {
    return isOwnForm_ && enableLogonPrompt_ && std::ranges::any_of(unsureLogOnInfos(logons), LacksLogon);
}

bool ISorvaneReportServerControlImpl::isParameterPromptRequired(IParameterFields& fields) const {
    return isOwnForm_ && enableParameterPrompt_ && std::ranges::any_of(Items(fields), LacksValue);
}

void ISorvaneReportServerControlImpl::render(IHtmlTextWriter& writer) {
    NameRenderFailure(u"ISorvaneReportServerControlImpl::render", [&] { renderPrompt(writer); });
}

bool ISorvaneReportServerControlImpl::renderPrompt(IHtmlTextWriter& writer) {
    if (needsLogonPrompt_) {
        renderLogonPrompt(writer);
    } else if (needsParameterPrompt_) {
        renderParameterPrompt(writer);
    } else {
        return false;
    }
    return true;
}

bool ISorvaneReportServerControlImpl::canShowPrompt() const {
    return getDeviceAdaptor() && !getDeviceAdaptor()->isMobileDevice();
}

void ISorvaneReportServerControlImpl::writeNotSupported(IHtmlTextWriter& writer, StringId message) const {
    if (const auto adaptor = getDeviceAdaptor()) return adaptor->writeLine(writer, LoadResString(lcid_, message));
    WriteHtml(writer, LoadResString(lcid_, message));
}

void ISorvaneReportServerControlImpl::renderLogonPrompt(IHtmlTextWriter& writer) {
    const auto logons = getDatabaseLogOnInfos();
    if (!canShowPrompt()) return writeNotSupported(writer, StringId::LogonPromptNotSupported);
    if (logons && isAnsweredAgain(*logons)) refusals_.emplace_back(LoadResString(lcid_, StringId::LogonFailed));
    writeRefusals(writer);
    WriteHtml(writer, promptMarkup(*Create(coclass::LogonPromptRenderer), u"srprompt=logon", logons.get()));
    needsLogonPrompt_ = false;
}

void ISorvaneReportServerControlImpl::renderParameterPrompt(IHtmlTextWriter& writer) {
    const auto fields = getParameterFields();
    if (!canShowPrompt()) return writeNotSupported(writer, StringId::ParameterPromptNotSupported);
    const auto renderer = Create(coclass::ParameterPromptRenderer);
    Call(Query<IParameterPromptRenderer>(renderer), &IParameterPromptRenderer::put_IsNetscapeBrowser,
         IsNetscape(Get(findDevice(), &IRenderDevice::get_BrowserClass)));
    writeRefusals(writer);
    WriteHtml(writer, promptMarkup(*renderer, u"srprompt=param", fields.get()));
    needsParameterPrompt_ = false;
}

void ISorvaneReportServerControlImpl::refuse(IParameterField& field, StringId reason) {
    refusals_.push_back(BstrFormatter(LoadResString(lcid_, reason)).appendString(PromptTitle(field)).format());
}

void ISorvaneReportServerControlImpl::writeRefusals(IHtmlTextWriter& writer) const {
    for (const String& refusal : refusals_) {
        WriteHtml(writer, u"<p class=\"srrefusal\" role=\"alert\">" + EscapeHtml(refusal) + u"</p>\n");
    }
}

Bstr ISorvaneReportServerControlImpl::promptMarkup(IPromptRenderer& renderer, StringView argument,
                                                   IUnknown* collection) const {
    Call(renderer, &IPromptRenderer::put_Name, name_);
    Call(renderer, &IPromptRenderer::put_EventLinkPrefix, getDeviceAdaptor()->getEventLinkPrefix());
    Call(renderer, &IPromptRenderer::put_EventLinkSuffix, getDeviceAdaptor()->getEventLinkSuffix());
    Call(renderer, &IPromptRenderer::put_PostBackArgument, argument);
    Call(renderer, &IPromptRenderer::put_StyleSheetFileName, styleSheetFileName_);
    Call(renderer, &IPromptRenderer::put_LCID, lcid_);
    return Get(renderer, &IPromptRenderer::render, collection);
}

void ISorvaneReportServerControlImpl::readLogonPromptAnswers() {
    const auto logons = getDatabaseLogOnInfos();
    if (!logons) Raise(E_POINTER);
    for (const auto& logon : Items(*logons)) {
        if (!LacksLogon(logon)) continue;
        const LogonTarget target(*logon);
        answeredLogons_.push_back(target.userFieldName());
        Call(logon, &IConnectionInfo::putUserName,
             GetRequestValue(request_.get(), RequestCollection::Form, target.userFieldName()));
        Call(logon, &IConnectionInfo::putPassword,
             GetRequestValue(request_.get(), RequestCollection::Form, target.passwordFieldName()));
    }
    getReportAgent().setLogOnInfos(logons.get());
}

bool ISorvaneReportServerControlImpl::isAnsweredAgain(IConnectionInfos& logons) const {
    return std::ranges::any_of(Items(logons), [&](const ComPtr<IConnectionInfo>& logon) {
        return LacksLogon(logon) && std::ranges::count(answeredLogons_, LogonTarget(*logon).userFieldName()) > 0;
    });
}

void ISorvaneReportServerControlImpl::readParameterPromptAnswers() {
    const auto fields = getParameterFields();
    if (!fields) Raise(E_POINTER);
    int32_t position = 0;
    for (const auto& item : Items(*fields)) {
        const auto field = TryQuery<IParameterField>(item);
        if (!field) break;
        const String answer =
            GetRequestValue(request_.get(), RequestCollection::Form, ParameterFieldName(*field, position++));
        if (!LacksValue(item)) continue;
        const bool isAnswered = !answer.empty() && answer != kNoPromptAnswer;
        if (const Refusal refusal = isAnswered ? AddAnswer(*field, answer, lcid_) : RefusalOfNoAnswer(*field)) {
            refuse(*field, *refusal);
        }
    }
    if (isParameterPromptRequired(*fields)) {
        needsParameterPrompt_ = true;
    } else {
        getReportAgent().setParameterFields(fields.get());
    }
}

}  // namespace orvelline
