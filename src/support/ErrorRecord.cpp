/*
 * Turns an ErrorEntry into a COM error record and reads records back into entries. A new record is
 * an extended one, linked to the record of the inner error, where that class can be created, and
 * otherwise a standard one. Reading follows the links from the outermost record inwards and, where
 * a record is a list, goes on from the item that failed.
 */
#include "support/ErrorRecord.h"

#include "platform/ModulePath.h"
#include "support/StringHelpers.h"

// Records are made and read while a failure is on its way, so nothing here raises: a field that cannot be set or read
// is left as it is.

namespace orvelline {

namespace {

// Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole text is
// kept.
StringView WithoutFolder(StringView path) { return path.substr(path.find_last_of(u"/\\") + 1); }

// Records reach browsers, which have no business knowing the folders of the machine that built us.
Bstr SourceFileName(const char* file) {
    if (!file) return {};
    const String path = FromUtf8(file);
    const StringView name = WithoutFolder(path);
    // The extension goes too: src/support/Error.cpp becomes Error. Without a dot the name stays
    // whole.
    return Bstr(name.substr(0, name.rfind(u'.')));
}

ComPtr<IExtendedErrorRecord> AsExtendedRecord(const _com_error* error) {
    if (!error || !error->ErrorInfo()) return nullptr;
    if (auto record = TryQuery<IExtendedErrorRecord>(error->ErrorInfo())) return record;
    // A standard record can't be linked as it is, so what it says is copied into a new extended
    // one. This call passes no inner error, which ends the recursion between the two functions.
    return TryQuery<IExtendedErrorRecord>(CreateErrorRecord(ReadStandardRecord(*error)));
}

ErrorEntry ReadExtendedRecord(IExtendedErrorRecord& record) {
    ErrorEntry entry;
    record.get_Description(entry.description.put());
    record.get_Source(entry.source.put());
    // Whatever a failed getter left in the field is replaced, here and for the line below.
    if (Failed(record.get_HRESULT(&entry.hr))) entry.hr = E_FAIL;
    record.get_File(entry.file.put());
    if (Failed(record.get_Line(&entry.line))) entry.line = 0;
    return entry;
}

}  // namespace

ComPtr<IErrorInfo> CreateErrorRecord(const ErrorEntry& entry, const _com_error* inner) noexcept {
    ComPtr<IExtendedErrorRecord> extended;
    ComPtr<ICreateErrorInfo> record;
    if (Succeeded(CoCreateInstance(coclass::ExtendedErrorInfo.clsid, nullptr, CLSCTX_ALL, IExtendedErrorRecord::iid,
                                   extended.putVoid()))) {
        extended->put_HRESULT(entry.hr);
        extended->put_Source(entry.source.get());
        extended->put_Description(entry.description.get());
        extended->put_File(entry.file.get());
        extended->put_Line(entry.line);
        extended->put_InnerRecord(AsExtendedRecord(inner).get());
        // From here on both kinds of record are filled in through the same interface.
        record = TryQuery<ICreateErrorInfo>(extended);
    } else if (Succeeded(CreateErrorInfo(record.put()))) {
        // A standard record takes texts that end at a NUL; the extended one above keeps the whole of each.
        record->SetDescription(entry.description.get());
        record->SetSource(entry.source.get());
    }
    // Also the way out when an extended record was created but doesn't offer ICreateErrorInfo; no
    // standard one is tried then.
    if (!record) return nullptr;

    record->SetGUID(entry.guid);
    record->SetHelpContext(entry.helpContext);
    record->SetHelpFile(entry.helpFile.get());
    return TryQuery<IErrorInfo>(record);
}

ComPtr<IErrorInfo> CreateModuleErrorRecord(HRESULT hr, StringView description, SourceLine where,
                                           const _com_error* inner) noexcept {
    // Copying the texts can run out of memory, and an exception leaving a noexcept function would
    // end the process. With null the caller can still throw its error, only without this record.
    try {
        return CreateErrorRecord(
            {hr, Bstr(description), Bstr(GetModuleBaseName()), SourceFileName(where.file), where.line}, inner);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

ErrorEntry ReadStandardRecord(const _com_error& error) {
    // The HRESULT comes from the error, since a standard record has none. The file stays empty and
    // the line -1.
    ErrorEntry entry{error.Error(), error.Description()};
    if (const auto& record = error.ErrorInfo()) {
        record->GetGUID(&entry.guid);
        record->GetHelpContext(&entry.helpContext);
        record->GetHelpFile(entry.helpFile.put());
        record->GetSource(entry.source.put());
    }
    return entry;
}

std::vector<ErrorEntry> ReadErrorChain(const _com_error& error) {
    if (!error.ErrorInfo()) return {};
    auto next = TryQuery<IExtendedErrorRecord>(error.ErrorInfo());
    if (!next) return {ReadStandardRecord(error)};

    std::vector<ErrorEntry> chain;
    // A null record comes back from FindFailingRecord as null and ends the loop. The record found
    // is held separately from next, which the body overwrites with the inner record. The walk goes
    // on from the item chosen, not from the list around it.
    while (const auto record = FindFailingRecord(next)) {
        chain.push_back(ReadExtendedRecord(*record));
        record->get_InnerRecord(next.put());
    }
    return chain;
}

ComPtr<IExtendedErrorRecord> FindFailingRecord(ComPtr<IExtendedErrorRecord> record) {
    const auto list = TryQuery<IExtendedErrorList>(record);
    int32_t count = 0;
    if (!list || Failed(list->get_Count(&count))) return record;
    for (int32_t index = 0; index < count; ++index) {
        ComPtr<IExtendedErrorRecord> item;
        HRESULT hr = S_OK;
        list->get_Item(index, item.put());
        // An item that can't be fetched, or whose HRESULT can't be read, is passed over.
        if (item && Succeeded(item->get_HRESULT(&hr)) && Failed(hr)) return item;
    }
    return record;
}

const String& GetModuleBaseName() {
    // Worked out on the first call and kept, so the reference handed out stays good.
    static const String name(WithoutFolder(ModulePath()));
    return name;
}

String SystemErrorText(LCID language, HRESULT hr) {
    for (LCID choice : {language, LOCALE_USER_DEFAULT}) {
        // The cast keeps the low word of the LCID, which is its language; the sort order is
        // dropped.
        if (String message = SystemMessage(hr, static_cast<LANGID>(choice)); !message.empty()) return message;
    }
    const String digits = ToHex(static_cast<uint32_t>(hr), 8);
    // Leading zeros are dropped, but never the last digit: 00000005 gives 5, and 00000000, where
    // the search finds nothing, gives 0.
    return u"Unknown error 0x" + digits.substr(std::min(digits.find_first_not_of(u'0'), digits.size() - 1));
}

String ErrorCodeText(HRESULT hr) { return u"0x" + ToHex(static_cast<uint32_t>(hr), 8); }

}  // namespace orvelline
