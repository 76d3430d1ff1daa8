// Where a request that comes in pieces ends, told from its bytes alone before anything of it is served. The framing is
// exact, one length or chunks and never both, so that a proxy in front cannot read the same bytes as other requests.
#pragma once

#include <string>
#include <string_view>

namespace orvelline::host {

inline constexpr size_t kLargestHeader = size_t{64} * 1024;

class RequestFrame {
public:
    enum class State { Incomplete, Complete, Refused };

    explicit RequestFrame(size_t largestBody) : largestBody_(largestBody) {}

    // Called with all the bytes so far each time more come; the ones before stay as they were. It goes on from where
    // the last call stopped, so a request that trickles in costs no more than one that comes at once.
    State update(std::string_view bytes);

    // Once the header is whole.
    bool hasHeader() const { return bodyAt_ != 0; }
    // Whether the client waits for a go-ahead before it sends the body.
    bool expectsContinue() const { return expectsContinue_; }
    // Once complete: how many of the bytes belong to the request. What follows begins the next one.
    size_t size() const { return size_; }
    // Once refused: the answer's status and text.
    int status() const { return status_; }
    const std::string& reason() const { return reason_; }

private:
    State refuse(int status, std::string reason);
    State readHeader(std::string_view bytes);
    State readFields(std::string_view header);
    State readChunks(std::string_view bytes);

    size_t largestBody_;
    State state_ = State::Incomplete;
    size_t scanned_ = 0;    // in the header, the bytes already looked at
    size_t lineStart_ = 0;  // in the header, where the line being read began
    size_t bodyAt_ = 0;     // 0 until the header is whole
    bool chunked_ = false;
    bool expectsContinue_ = false;
    size_t chunkAt_ = 0;    // where the next chunk's size line begins
    size_t bodyBytes_ = 0;  // the chunks' data so far
    size_t size_ = 0;
    int status_ = 0;
    std::string reason_;
};

}  // namespace orvelline::host
