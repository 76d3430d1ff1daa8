/*
 * Puts errors into words and raises or returns new ones with such words. ErrorText reduces a chain
 * of records to one description, while ErrorChainText gives each record a paragraph of its own.
 * The functions that take an optional resource id use the system's text for the HRESULT when there
 * is none.
 */
#include "support/ErrorText.h"

#include "support/Boundary.h"
#include "support/ResourceStrings.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

namespace {

// With both details this gives the source, a colon, the code and a line break; with neither it is
// empty, without a stray line break.
String PrefixOf(const ErrorEntry& entry, ErrorDetails details) {
    WideStringBuilder prefix;
    if (details.source) prefix << entry.source;
    if (details.code) prefix << (prefix.empty() ? u"" : u": ") << ErrorCodeText(entry.hr);
    if (!prefix.empty()) prefix << u'\n';
    return prefix.toWString();
}

String TextOf(LCID language, HRESULT hr, std::optional<StringId> id) {
    return id ? String(ResourceErrorText(language, *id)) : SystemErrorText(language, hr);
}

}  // namespace

String ErrorText(const _com_error& error, ErrorDetails details) {
    const std::vector<ErrorEntry> chain = ReadErrorChain(error);
    // There is no record to name a source, so the prefix can hold only the code.
    if (chain.empty()) return PrefixOf({error.Error()}, details) + error.ErrorMessage();
    StringView description;
    for (const ErrorEntry& entry : chain) {
        // The chain runs from the outermost record inwards, so the last description kept is the
        // innermost one that isn't empty. The view points into chain, which outlives it.
        if (!entry.description.empty()) description = entry.description;
    }
    // The prefix is that of the innermost record, even when the description had to come from one
    // further out.
    return PrefixOf(chain.back(), details).append(description);
}

String ErrorChainText(const _com_error& error, ErrorDetails details) {
    // Only extended records have a place and inner records to show.
    if (!TryQuery<IExtendedErrorRecord>(error.ErrorInfo())) return ErrorText(error, details);
    std::vector<String> paragraphs;
    for (const ErrorEntry& entry : ReadErrorChain(error)) {
        WideStringBuilder text;
        if (details.place && !entry.file.empty()) text << entry.file << u" (" << entry.line << u")\n";
        text << PrefixOf(entry, details) << entry.description;
        // A record with nothing to say would otherwise leave a gap between paragraphs.
        if (!text.empty()) paragraphs.push_back(text.toWString());
    }
    return JoinText(paragraphs, u"\n\n");
}

ComPtr<IExtendedErrorRecord> ToExtendedErrorRecord(const _com_error& error) {
    if (auto record = TryQuery<IExtendedErrorRecord>(error.ErrorInfo())) return record;
    ErrorEntry entry = ReadStandardRecord(error);
    // The code and the source go into the description as well, so a reader that shows only this
    // text still has them.
    entry.description = Bstr(ErrorText(error, {.code = true, .source = true}));
    // Null when no extended record can be made.
    return TryQuery<IExtendedErrorRecord>(CreateErrorRecord(entry));
}

void RaiseRecord(IExtendedErrorRecord* record) {
    // Stays the answer for a null record.
    HRESULT hr = E_FAIL;
    if (record) record->get_HRESULT(&hr);
    throw _com_error(hr, TryQuery<IErrorInfo>(record));
}

StringView ResourceErrorText(LCID language, StringId id) {
    const StringView text = LoadResString(language, id);
    return text.empty() ? u"Unknown Error" : text;
}

void RaiseResourceError(LCID language, HRESULT hr, std::optional<StringId> id, SourceLine where) {
    RaiseComposedError(hr, TextOf(language, hr, id), where);
}

void RaiseResourceErrorFrom(LCID language, HRESULT hr, std::optional<StringId> id, const _com_error& inner,
                            SourceLine where) {
    RaiseComposedErrorFrom(hr, TextOf(language, hr, id), inner, where);
}

HRESULT ReturnResourceErrorText(LCID language, HRESULT hr, std::optional<StringId> id, SourceLine where) noexcept {
    // TextOf isn't used here, since the String it builds could throw out of a noexcept function.
    return id ? ReturnErrorWithText(hr, ResourceErrorText(language, *id), nullptr, where)
              : ReturnErrorText(language, hr, where);
}

}  // namespace orvelline
