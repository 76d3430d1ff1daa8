// Serves the temporary images that rendered pages refer to, each of them once.
#pragma once

#include "contracts/Asp.h"
#include "contracts/ImageServices.h"
#include "controls/device/ImageDirectory.h"
#include "platform/ComObject.h"

namespace orvelline {

class SorvaneImageHandler final : public ComObject<ISorvaneImageHandler, ISupportErrorInfo> {
public:
    HRESULT COMCALL HandleImage(IDispatch* request, IDispatch* response) noexcept override;

    const DispatchTable& dispatchTable() const override;

private:
    HRESULT sendImage(StringView name, IResponse& response);

    ImageDirectory directory_;
};

}  // namespace orvelline
