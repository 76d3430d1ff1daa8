// The two objects that look after the temporary images of rendered pages.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

struct ISorvaneImageHandler : Interface<"EA1E7350-6BAD-45D7-B77F-6E537CCAB646"_guid, IDispatch> {
    /// Sends the image that the query key "dynamicimage" names, and deletes it. A name that is no image's gives S_OK
    /// and no output; an image that cannot be opened, E_ACCESSDENIED.
    virtual HRESULT COMCALL HandleImage(IDispatch* request, IDispatch* response) noexcept = 0;
};

struct ISorvaneImageCleaner : Interface<"CC26DD3B-8ACD-4F0F-A0CC-DFCC7BD8271C"_guid, IDispatch> {
    /// Deletes, now and then every `sleep` milliseconds, the images older than `age` milliseconds. A running cleaner
    /// keeps the values that it has.
    virtual HRESULT COMCALL Start(int32_t sleep, int32_t age) noexcept = 0;
    /// E_FAIL when the worker has not ended after five minutes.
    virtual HRESULT COMCALL Stop() noexcept = 0;
};

}  // namespace orvelline
