#include "controls/device/SorvaneImageHandler.h"

#include <algorithm>

#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/RequestValue.h"
#include "support/SendDocument.h"

namespace orvelline {
namespace {

// A separator leaves the folder, a colon names a drive or a stream, and a NUL cuts the extension off.
bool IsValidImageName(StringView name) {
    const auto isUnsafe = [](char16_t c) { return c == u'/' || c == u'\\' || c == u':' || c < u' ' || c == 0x7F; };
    return name.ends_with(kImageExtension) && std::none_of(name.begin(), name.end(), isUnsafe);
}

bool IsFailureToOpen(HRESULT hr) {
    constexpr HRESULT kTooManyOpenFiles = ResultFromWin32(4);
    constexpr HRESULT kSharingViolation = ResultFromWin32(32);
    constexpr HRESULT kNameTooLong = ResultFromWin32(206);
    return hr == kFileNotFound || hr == E_ACCESSDENIED || hr == kTooManyOpenFiles || hr == kSharingViolation ||
           hr == kNameTooLong;
}

}  // namespace

HRESULT COMCALL SorvaneImageHandler::HandleImage(IDispatch* request, IDispatch* response) noexcept {
    if (!request || !response) return E_INVALIDARG;
    return Boundary([&] {
        const auto aspRequest = Query<IRequest>(request);
        const auto aspResponse = Query<IResponse>(response);
        const String name = GetRequestValue(aspRequest.get(), RequestCollection::QueryString, kImageQueryKey);
        return IsValidImageName(name) ? sendImage(name, *aspResponse) : S_OK;
    });
}

HRESULT SorvaneImageHandler::sendImage(StringView name, IResponse& response) {
    if (directory_.path.empty()) directory_ = FindImageDirectory();
    if (directory_.path.empty()) return E_ACCESSDENIED;
    // The pictures of other programs are not ours to show or to delete.
    if (directory_.isShared && !IsTemporaryImageName(name)) return E_ACCESSDENIED;

    const String path = JoinPath(directory_.path, name);
    std::string image;
    const HRESULT read = ReadWholeFile(path, image, Links::Refuse);
    if (IsFailureToOpen(read)) return E_ACCESSDENIED;
    if (Failed(read)) Raise(read);

    Call(response, &IResponse::put_ContentType, u"image/png");
    SendDocument(response, SafeArray::OfBytes(image));
    RemoveFile(path);
    return S_OK;
}

const DispatchTable& SorvaneImageHandler::dispatchTable() const {
    static const DispatchTable table{ISorvaneImageHandler::iid,
                                     {Method<&ISorvaneImageHandler::HandleImage>(u"HandleImage", 1)}};
    return table;
}

}  // namespace orvelline
