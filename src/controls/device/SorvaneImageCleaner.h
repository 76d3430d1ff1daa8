// Deletes, on a thread of its own, the temporary images that no browser has fetched.
#pragma once

#include <memory>
#include <mutex>

#include "contracts/ImageServices.h"
#include "controls/device/RepeatingTask.h"
#include "platform/ComObject.h"
#include "platform/Text.h"

namespace orvelline {

class SorvaneImageCleaner final : public ComObject<ISorvaneImageCleaner, ISupportErrorInfo> {
public:
    SorvaneImageCleaner();

    HRESULT COMCALL Start(int32_t sleep, int32_t age) noexcept override;
    HRESULT COMCALL Stop() noexcept override;

    const DispatchTable& dispatchTable() const override;

private:
    IUnknown* findInterface(const GUID& id) noexcept override;

    // Empty when there is none.
    const String directory_;
    std::mutex workerMutex_;
    std::unique_ptr<RepeatingTask> worker_;
    // Lets every apartment call the object directly, as a web application's object must allow.
    ComPtr<IUnknown> marshaler_;
    std::once_flag marshalerCreation_;
};

}  // namespace orvelline
