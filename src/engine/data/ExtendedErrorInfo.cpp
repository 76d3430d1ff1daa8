#include "engine/data/ExtendedErrorInfo.h"

#include "platform/Dispatch.h"

namespace orvelline::engine {

namespace {

HRESULT StoreText(Bstr& field, const char16_t* text) noexcept {
    return Boundary([&] { field = text ? Bstr(text) : Bstr(); });
}

}  // namespace

const DispatchTable& ExtendedErrorInfo::dispatchTable() const {
    using I = IExtendedErrorRecord;
    static const DispatchTable table{I::iid,
                                     {
                                         Property<&I::get_HRESULT, &I::put_HRESULT>(u"HRESULT", 1),
                                         Property<&I::get_Source, &I::put_Source>(u"Source", 2),
                                         Property<&I::get_Description, &I::put_Description>(u"Description", 3),
                                         Property<&I::get_File, &I::put_File>(u"File", 4),
                                         Property<&I::get_Line, &I::put_Line>(u"Line", 5),
                                         Property<&I::get_InnerRecord, &I::put_InnerRecord>(u"InnerRecord", 6),
                                     }};
    return table;
}

HRESULT COMCALL ExtendedErrorInfo::put_InnerRecord(IExtendedErrorRecord* inner) noexcept {
    // A chain that led back to itself could be neither read to its end nor freed.
    for (auto* link = Native<ExtendedErrorInfo>(inner); link; link = Native<ExtendedErrorInfo>(link->inner_)) {
        if (link == this) return E_INVALIDARG;
    }
    return Store(inner_, inner);
}

HRESULT COMCALL ExtendedErrorInfo::GetGUID(GUID* id) noexcept {
    if (!id) return E_POINTER;
    *id = guid_;
    return S_OK;
}

HRESULT COMCALL ExtendedErrorInfo::SetSource(const char16_t* source) noexcept { return StoreText(source_, source); }

HRESULT COMCALL ExtendedErrorInfo::SetDescription(const char16_t* description) noexcept {
    return StoreText(description_, description);
}

HRESULT COMCALL ExtendedErrorInfo::SetHelpFile(const char16_t* file) noexcept { return StoreText(helpFile_, file); }

}  // namespace orvelline::engine
