// Error records, and the one that each thread holds.
#include <new>

#include "platform/Bstr.h"
#include "platform/ComObject.h"

namespace orvelline {
namespace {

// Holds the texts and numbers of one error. The methods are noexcept, so an exception that escaped
// one would end the process; Keep therefore turns a lack of memory into a result.
class SystemErrorRecord final : public ComObject<IErrorInfo, ICreateErrorInfo> {
public:
    HRESULT COMCALL GetGUID(GUID* id) noexcept override { return Give(id_, id); }
    HRESULT COMCALL GetSource(BSTR* source) noexcept override { return GiveText(source_, source); }
    HRESULT COMCALL GetDescription(BSTR* text) noexcept override { return GiveText(description_, text); }
    HRESULT COMCALL GetHelpFile(BSTR* file) noexcept override { return GiveText(helpFile_, file); }
    HRESULT COMCALL GetHelpContext(uint32_t* context) noexcept override { return Give(helpContext_, context); }

    HRESULT COMCALL SetGUID(const GUID& id) noexcept override { return Give(id, &id_); }
    HRESULT COMCALL SetSource(const char16_t* source) noexcept override { return Keep(source, source_); }
    HRESULT COMCALL SetDescription(const char16_t* text) noexcept override { return Keep(text, description_); }
    HRESULT COMCALL SetHelpFile(const char16_t* file) noexcept override { return Keep(file, helpFile_); }
    HRESULT COMCALL SetHelpContext(uint32_t context) noexcept override { return Give(context, &helpContext_); }

private:
    // Serves both directions: a getter passes the field and the caller's pointer, a setter passes
    // its argument and the address of the field, which is never null.
    template <class T>
    static HRESULT Give(const T& value, T* place) {
        if (!place) return E_INVALIDARG;
        *place = value;
        return S_OK;
    }

    // The caller owns the text it receives. If the copy fails, an empty one is handed out beside
    // the error.
    static HRESULT GiveText(const Bstr& text, BSTR* place) {
        if (!place) return E_INVALIDARG;
        Bstr copy;
        const HRESULT hr = Keep(text.get(), copy);
        *place = copy.detach();
        return hr;
    }

    static HRESULT Keep(const char16_t* text, Bstr& field) {
        try {
            // The new text is complete before it replaces the old one, so running out of memory
            // leaves the field as it was.
            field = text ? Bstr(text) : Bstr();
            return S_OK;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

    GUID id_{};
    Bstr source_, description_, helpFile_;
    uint32_t helpContext_ = 0;
};

thread_local ComPtr<IErrorInfo> threadRecord;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** record) {
    if (!record) return E_INVALIDARG;
    // The reference from Make passes to the caller. If memory runs out, *record is not written.
    try {
        *record = Make<SystemErrorRecord>().detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* record) {
    if (reserved != 0) return E_INVALIDARG;
    threadRecord = record;
    return S_OK;
}

// Moves the record out instead of sharing it: the slot is empty afterwards, so a second call
// without a new SetErrorInfo gives S_FALSE.
HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** record) {
    if (reserved != 0 || !record) return E_INVALIDARG;
    *record = threadRecord.detach();
    return *record ? S_OK : S_FALSE;
}

}  // namespace orvelline
