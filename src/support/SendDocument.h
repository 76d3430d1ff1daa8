// Sending a document or an image as the whole response.
#pragma once

#include "contracts/Asp.h"
#include "support/ComCall.h"

namespace orvelline {

// Drops whatever the page has written so far. The headers are the caller's to set first.
inline void SendDocument(IResponse& response, const Variant& bytes) {
    Call(response, &IResponse::put_Buffer, true);
    Call(response, &IResponse::Clear);
    Call(response, &IResponse::BinaryWrite, bytes);
    Call(response, &IResponse::Flush);
}

}  // namespace orvelline
