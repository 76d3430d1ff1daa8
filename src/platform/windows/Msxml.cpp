/*
 * Creates empty MSXML documents that suit the calling thread's apartment. CreateDomDocument finds
 * out the apartment and picks one of two families, and the family tries its classes from newest to
 * oldest. The first class that works is remembered for later calls from any thread.
 */
#include "platform/windows/Msxml.h"

#include <array>
#include <atomic>

namespace orvelline::windows {
namespace {

class DocumentFamily {
public:
    constexpr explicit DocumentFamily(std::array<GUID, 3> newestFirst) : classes_(newestFirst) {}

    // Once a class has worked, no other is tried.
    HRESULT create(ComPtr<IXMLDOMDocument>& document) {
        if (const GUID* settled = settled_) return Create(*settled, document);
        HRESULT hr = E_FAIL;
        for (const GUID& clsid : classes_) {
            hr = Create(clsid, document);
            if (Failed(hr)) continue;
            const GUID* none = nullptr;
            // If two threads get here together, the first one's choice stays. The pointer leads
            // into classes_, so a family must not move once it is in use.
            settled_.compare_exchange_strong(none, &clsid);
            break;
        }
        // When no class works, this is the error of the last one tried, and the next call starts
        // over.
        return hr;
    }

private:
    static HRESULT Create(const GUID& clsid, ComPtr<IXMLDOMDocument>& document) {
        return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, kDomDocumentId, document.putVoid());
    }

    std::array<GUID, 3> classes_;
    std::atomic<const GUID*> settled_ = nullptr;
};

// MSXML 4.0, 3.0 and 2.
constinit DocumentFamily apartmentFamily({"88D969C0-F192-11D4-A65F-0040963251E5"_guid,
                                          "F5078F32-C551-11D3-89B9-0000F81FE221"_guid,
                                          "F5078F1B-C551-11D3-89B9-0000F81FE221"_guid});
constinit DocumentFamily freeThreadedFamily({"88D969C1-F192-11D4-A65F-0040963251E5"_guid,
                                             "F5078F33-C551-11D3-89B9-0000F81FE221"_guid,
                                             "2933BF91-7B36-11D2-B20E-00C04F983E60"_guid});

}  // namespace

ComPtr<IXMLDOMDocument> CreateDomDocument() {
    ComPtr<IXMLDOMDocument> document;
    // The attempt to join doubles as a question: RPC_E_CHANGED_MODE means that the thread is
    // already in a single-threaded apartment. A failed call needs no CoUninitialize.
    if (const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED); joined == RPC_E_CHANGED_MODE) {
        Require(apartmentFamily.create(document));
    } else {
        Require(joined);
        const HRESULT hr = freeThreadedFamily.create(document);
        // Balances the successful CoInitializeEx before Require can throw.
        CoUninitialize();
        Require(hr);
    }
    Require(document->put_preserveWhiteSpace(VARIANT_TRUE));
    Require(document->put_validateOnParse(VARIANT_FALSE));
    return document;
}

}  // namespace orvelline::windows
