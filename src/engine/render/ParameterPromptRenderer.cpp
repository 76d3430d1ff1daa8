// The parameter prompt. Its editors hold values in the forms of the browser's own inputs, from which prompt.js
// composes each parameter's answer.
#include <cmath>

#include "engine/render/PromptRenderer.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/WebFiles.h"
#include "engine/report/Days.h"
#include "engine/report/Figure.h"
#include "engine/report/ReportLocale.h"
#include "support/Escape.h"
#include "support/Items.h"
#include "support/PromptFields.h"

namespace orvelline::engine {
namespace {

// Values for the browser's inputs are converted in this fixed locale, whatever the reader's own,
// so that a number always has a point as its decimal sign. Text for the reader goes through
// `displayText` and `locale_` instead.
constexpr LCID kAmericanEnglish = 0x0409;

// The type of the input element, which also tells the script how to compose the value.
StringView InputTypeOf(ValueType type) {
    switch (type) {
        case ValueType::Number:
        case ValueType::Currency: return u"number";
        case ValueType::Date: return u"date";
        case ValueType::Time: return u"time";
        case ValueType::DateTime: return u"datetime-local";
        // Booleans end here as well, but the type reaches just the `data-type` attribute: their
        // editor is a select or a pair of check boxes.
        default: return u"text";
    }
}

// A number's value, for a field of numbers.
std::optional<double> NumberOf(const Variant& value, ValueType type) {
    // Other types give nullopt, so both callers can try this first and go on to their own form for
    // text and dates. A value that does not convert, or is infinite or NaN, takes the same way out
    // and is then written as plain text.
    if (type != ValueType::Number && type != ValueType::Currency) return std::nullopt;
    const std::optional<Variant> number = value.tryChangeType(VT_R8, kAmericanEnglish);
    if (!number || !std::isfinite(number->toDouble())) return std::nullopt;
    return number->toDouble();
}

// The form of a value that the script and the input elements read, as opposed to `displayText`,
// which is for the reader's eyes. The same form serves option values, check boxes and limits, so
// they stay comparable with each other.
String InputText(const Variant& value, ValueType type) {
    if (type == ValueType::Boolean) return value.toBool() ? u"true" : u"false";
    if (const std::optional<double> number = NumberOf(value, type)) {
        return FromUtf8(FixedFigure(*number, DecimalsOfFigure(*number)).digits());
    }
    if (type != ValueType::Date && type != ValueType::Time && type != ValueType::DateTime) {
        return value.toString(kAmericanEnglish);
    }

    // An OLE date counts days from 30 December 1899 and keeps the time in its fraction: 1.5 is
    // noon on 31 December 1899. A Date takes the first part, a Time the second, and a DateTime
    // joins both with a `T`, as datetime-local expects. A number that is no valid date falls back
    // to a default `CalendarTime`.
    const CalendarTime moment = FromOleDate(value.toDouble()).value_or(CalendarTime());
    const String date = FromUtf8(IsoDate(moment));
    const String time = FromUtf8(IsoTime(moment));
    return type == ValueType::Date ? date : type == ValueType::Time ? time : date + u"T" + time;
}

// Empty and null both count as no value here; `displayText` is where the two are told apart.
bool HasValue(const Variant& value) { return !value.empty() && value.type() != VT_NULL; }

// A null pointer gives an empty variant, so the result of a `TryQuery` that found no discrete
// value can be passed straight in.
Variant ValueOf(const ComPtr<IDiscreteValue>& value) {
    return value ? Get(value, &IDiscreteValue::getValue) : Variant();
}

// Writes the fieldset of one parameter. The constructor reads the field's settings once and
// settles which choices there are; `write` then picks the editors from them. It keeps references
// to the markup and the field, so it must not outlive either.
class ParameterWriter {
public:
    ParameterWriter(Markup& html, IParameterField& field, LCID locale)
        : html_(html),
          field_(field),
          locale_(locale),
          texts_(DialogTexts::For(locale)),
          type_(Get(field, &IField::getValueType)),
          several_(Get(field, &IParameterField::getAllowMultipleValues)),
          minimum_(ValueOf(Get(field, &IParameterField::getMinimumValue))),
          maximum_(ValueOf(Get(field, &IParameterField::getMaximumValue))) {
        title_ = PromptTitle(field);
        // The default values serve as the choices offered. Ranges and defaults without a value are
        // left out, as no option could stand for them.
        for (const auto& item : Items(*Get(field, &IParameterField::getDefaultValues))) {
            if (Variant value = ValueOf(TryQuery<IDiscreteValue>(item)); HasValue(value)) {
                choices_.push_back(std::move(value));
            }
        }
        // Replaces any defaults, so a Boolean offers exactly these two and never a free editor.
        if (type_ == ValueType::Boolean) choices_ = {Variant(true), Variant(false)};
        // Where custom values are forbidden but no usable default exists, this stays false: a
        // select would have nothing to pick, so the reader gets a free editor.
        onlyChoices_ =
            type_ == ValueType::Boolean || (!choices_.empty() && !Get(field, &IParameterField::getAllowCustomValues));
    }

    // The decimal sign for the script is found by formatting 1.5 in the reader's locale and taking
    // the second character: `1,5` yields a comma. The hidden input carries the parameter's answer
    // under `fieldName` and starts as `kNoPromptAnswer`.
    void write(StringView fieldName, StringView listId) {
        listId_ = listId;
        // The control reads numbers as its locale writes them.
        html_ << u"<fieldset class=\"srparameter\" data-type=\"" << Raw(InputTypeOf(type_)) << u"\" data-point=\""
              << Escaped(Variant(1.5).toString(locale_).substr(1, 1)) << u"\"><legend>" << Escaped(title_)
              << u"</legend>\n"
              << u"<input type=\"hidden\" name=\"" << Escaped(fieldName) << u"\" value=\"" << kNoPromptAnswer
              << u"\">\n";
        const auto current = Items(*Get(field_, &IParameterField::getCurrentValues));
        // Given values are shown as text without editors, and the hidden input keeps
        // `kNoPromptAnswer`.
        if (current.empty()) {
            writeQuestion();
        } else {
            // The control ignores an answer for a parameter that has a value.
            for (const auto& value : current) {
                html_ << u"<div class=\"srgiven\">" << Escaped(describe(value)) << u"</div>\n";
            }
        }
        html_ << u"</fieldset>\n";
    }

private:
    // Formats for the reader in `locale_`. An empty value gives no text, while null gives the
    // words for no value, so a range with an empty start and the end 10 reads as an ellipsis
    // followed by 10.
    String displayText(const Variant& value) const {
        const auto& words = texts_.parameters;
        if (!HasValue(value)) return String(value.empty() ? u"" : words.noValue);
        if (const std::optional<double> number = NumberOf(value, type_)) {
            return ReportLocale::Of(locale_).formatNumber(*number, DecimalsOfFigure(*number));
        }
        return type_ == ValueType::Boolean ? String(value.toBool() ? words.yes : words.no) : value.toString(locale_);
    }

    // Asks for a range first; a value that is neither a range nor discrete ends up as empty text.
    String describe(const ComPtr<IParameterValue>& value) const {
        const auto range = TryQuery<IRangeValue>(value);
        if (!range) return displayText(ValueOf(TryQuery<IDiscreteValue>(value)));
        return displayText(Get(range, &IRangeValue::getStartValue)) + u" \u2026 " +
               displayText(Get(range, &IRangeValue::getEndValue));
    }

    // Chooses among three forms: a check box for each choice, two bounds, or one editor. A Boolean
    // with a single value thus gets a select, and one with several values gets two check boxes.
    void writeQuestion() {
        const auto& words = texts_.parameters;
        const bool range = Get(field_, &IParameterField::getAllowRangeValues);
        // A range needs two editors even when its choices are fixed, so check boxes serve discrete
        // values alone.
        if (several_ && onlyChoices_ && !range) {
            for (const Variant& choice : choices_) {
                writeCheckBox(u"srchoice", InputText(choice, type_), displayText(choice));
            }
        } else {
            if (range) {
                writeBound(words.from, minimum_);
                writeBound(words.to, maximum_);
            } else {
                writeEditor(title_);
            }
            // One editor holds one value at a time; the button and the list collect the several.
            if (several_) {
                html_ << u" <button type=\"button\" onclick=\"srAddValue(this)\">" << Escaped(words.add)
                      << u"</button><ul class=\"srvalues\" data-remove=\"" << Escaped(words.remove) << u"\"></ul>\n";
            }
            // Here the choices are mere suggestions. One datalist serves both bounds of a range,
            // while a select carries its options itself.
            if (!onlyChoices_ && !choices_.empty()) {
                html_ << u"<datalist id=\"" << Escaped(listId_) << u"\">";
                writeOptions();
                html_ << u"</datalist>\n";
            }
        }
        // The control refuses null for a parameter with limits.
        if (Get(field_, &IParameterField::getAllowNullValue) && !HasValue(minimum_) && !HasValue(maximum_)) {
            writeCheckBox(u"srnull", several_ ? u"also" : u"only", words.noValue);
        }
    }

    // `styleClass` is written unescaped, so pass literals; the value and the label may hold any
    // text.
    void writeCheckBox(StringView styleClass, StringView value, StringView label) {
        html_ << u"<label class=\"srcheck\"><input type=\"checkbox\" class=\"" << Raw(styleClass) << u"\" value=\""
              << Escaped(value) << u"\"> " << Escaped(label) << u"</label>\n";
    }

    // The control drops a range that is open on a side where the parameter has a limit.
    void writeBound(StringView label, const Variant& limit) {
        // `limit` does no more than mark the row. `writeEditor` gives both bounds the full minimum
        // and maximum.
        html_ << u"<div class=\"srrow" << Raw(HasValue(limit) ? u" srlimited" : u"") << u"\"><span>" << Escaped(label)
              << u"</span> ";
        // The label is passed on for `aria-label`, since the visible span is not tied to the
        // editor.
        writeEditor(label);
        html_ << u" <label class=\"srcheck\"><input type=\"checkbox\" class=\"srincluded\" checked> "
              << Escaped(texts_.parameters.included) << u"</label></div>\n";
    }

    void writeEditor(StringView label) {
        html_ << Raw(onlyChoices_ ? u"<select" : u"<input") << u" class=\"sreditor\" aria-label=\"" << Escaped(label)
              << u"\"";
        if (onlyChoices_) {
            // The blank first option keeps the browser from preselecting a real choice that the
            // reader never made.
            html_ << u"><option value=\"\"></option>";
            writeOptions();
            html_ << u"</select>";
            return;
        }
        const StringView inputType = InputTypeOf(type_);
        const bool isText = inputType == u"text";
        html_ << u" type=\"" << Raw(inputType) << u"\"";
        // Without `any` a number input accepts whole steps only and would find 2.5 invalid. For
        // times a step of 1 admits seconds, where the default is a minute; for dates it is one
        // day.
        if (!isText) html_ << Raw(inputType == u"number" ? u" step=\"any\"" : u" step=\"1\"");
        // For text the limits are lengths: a minimum of 3 becomes `minlength="3"`, not a smallest
        // value.
        writeLimit(isText ? u"minlength" : u"min", minimum_);
        writeLimit(isText ? u"maxlength" : u"max", maximum_);
        // The key event reaches this input before it bubbles up to the panel, whose own handler
        // clicks the submit button on Enter.
        if (several_) html_ << u" onkeypress=\"srAddOnEnter(this, event)\"";
        // Fixed choices have returned above, so this condition matches the one under which
        // `writeQuestion` writes the datalist; change them together.
        if (!choices_.empty()) html_ << u" list=\"" << Escaped(listId_) << u"\"";
        html_ << u">";
    }

    void writeLimit(StringView attribute, const Variant& limit) {
        if (HasValue(limit)) html_ << u" " << Raw(attribute) << u"=\"" << Escaped(InputText(limit, type_)) << u"\"";
    }

    // The value is in the fixed form and the text in the reader's, such as 1.5 shown as 1,5.
    void writeOptions() {
        for (const Variant& choice : choices_) {
            html_ << u"<option value=\"" << Escaped(InputText(choice, type_)) << u"\">" << Escaped(displayText(choice))
                  << u"</option>";
        }
    }

    Markup& html_;
    IParameterField& field_;
    const LCID locale_;
    const DialogTexts& texts_;
    const ValueType type_;
    const bool several_;
    // Empty or null when the parameter has no limit on that side.
    const Variant minimum_;
    const Variant maximum_;
    String title_;
    String listId_;
    std::vector<Variant> choices_;
    bool onlyChoices_ = false;
};

// Its settings come from `PromptRenderer`, whose `render` calls `write` with fresh markup.
class ParameterPromptRenderer final : public Implements<PromptRenderer, IParameterPromptRenderer> {
public:
    // Every browser gets the same markup.
    HRESULT COMCALL put_IsNetscapeBrowser(VARIANT_BOOL) noexcept override { return S_OK; }

private:
    void write(Markup& html, IUnknown* collection) const override {
        const ComPtr<IParameterFields> fields = Query<IParameterFields>(collection);
        WriteScriptLink(html, u"prompt.js");
        openPanel(html, texts().parameters.title, texts().parameters.hint);
        int32_t position = 0;
        for (const auto& item : Items(*fields)) {
            const auto field = TryQuery<IParameterField>(item);
            // Leaves the loop but not the method, so the panel is still closed and can be
            // submitted.
            if (!field) break;  // where the control stops reading, too
            const String name = ParameterFieldName(*field, position++);
            // The control's name goes into the list's id to keep the datalists of two controls on
            // one page apart.
            ParameterWriter(html, *field, locale()).write(name, KeepAlphanumeric(controlName()) + u"-" + name);
        }
        // The script must fill the hidden inputs before the event is posted, so it stands as the
        // condition of the button.
        closePanel(html, texts().parameters.submit, u"srComposeAnswers(this)");
    }
};

}  // namespace

std::vector<ClassEntry> ParameterPromptClasses() {
    return {Serve<ParameterPromptRenderer>(coclass::ParameterPromptRenderer)};
}

}  // namespace orvelline::engine
