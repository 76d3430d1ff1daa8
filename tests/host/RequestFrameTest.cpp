/*
 * Gives RequestFrame the bytes of HTTP requests and checks its verdict: complete with a size,
 * incomplete, or refused with a status. One table of cases serves two tests, which pass the bytes
 * all at once and as a prefix that grows by one byte. In both, update takes everything received
 * since the request began, not just what is new. The last test looks at the time between the end
 * of the header and the arrival of the body.
 */
#include <gtest/gtest.h>

#include "host/RequestFrame.h"

namespace orvelline::host {
namespace {

using State = RequestFrame::State;

// The cases that go past it do so by one: a Content-Length of 101, and a chunk size of 65, which
// is hexadecimal for 101. A header has its own bound, kLargestHeader.
constexpr size_t kLargest = 100;

// For an incomplete request sizeOrStatus is 0, as SizeOrStatus returns for that state.
struct Case {
    const char* name;
    std::string bytes;
    State state;
    size_t sizeOrStatus;  // the request's size when complete, the status when refused
};

// A size covers the request line, the fields, the blank line and the body, but nothing after them:
// "a length" is 17 + 19 + 2 + 3 = 41, and "chunks" ends at 79, before the G. Lengths are compared
// as numbers, so 3 and 03 agree. Where fields contradict each other the request is refused, since
// its end, and so the start of the next one, would depend on which field is believed. The last
// case has no blank line: its refusal must come while the header is still open.
const Case kCases[] = {
    {"no body", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", State::Complete, 27},
    {"no field", "GET / HTTP/1.1\r\n\r\n", State::Complete, 18},
    {"a length", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", State::Complete, 41},
    {"the same length twice", "POST / HTTP/1.1\r\ncontent-length: 3\r\nContent-Length: 03\r\n\r\nabc", State::Complete,
     61},
    {"what follows is the next request", "POST / HTTP/1.1\r\nContent-Length: 1\r\n\r\naGET / HTTP/1.1\r\n\r\n",
     State::Complete, 39},
    {"chunks", "POST / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n3;x=y\r\nabc\r\nA\r\n0123456789\r\n0\r\n\r\nG",
     State::Complete, 79},
    {"a body cut short", "POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\nabc", State::Incomplete, 0},
    {"a header cut short", "GET / HTTP/1.1\r\nHost: a\r\n", State::Incomplete, 0},
    {"chunks without their end", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", State::Incomplete,
     0},
    {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", State::Refused, 400},
    {"a length and chunks", "POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
     State::Refused, 400},
    {"a negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", State::Refused, 400},
    {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: 1%30\r\n\r\n", State::Refused, 400},
    {"a length past the largest", "POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", State::Refused, 413},
    {"a length of too many digits", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
     State::Refused, 413},
    {"chunks past the largest", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n65\r\n", State::Refused, 413},
    {"a coding after chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n", State::Refused, 400},
    {"a coding before chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n",
     State::Refused, 501},
    {"a chunk size that is no number", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x3\r\nabc\r\n0\r\n\r\n",
     State::Refused, 400},
    {"a chunk longer than its size", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n",
     State::Refused, 400},
    {"trailer fields", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: 1\r\n\r\n", State::Refused, 400},
    {"a bare LF", "GET / HTTP/1.1\nContent-Length: 3\r\n\r\n", State::Refused, 400},
    {"a bare CR", "GET / HTTP/1.1\r\nContent-Length: 3\rX: 1\r\n\r\n", State::Refused, 400},
    {"a folded field", "GET / HTTP/1.1\r\nX: 1\r\n Content-Length: 3\r\n\r\n", State::Refused, 400},
    {"a space before the colon", "GET / HTTP/1.1\r\nContent-Length : 3\r\n\r\nabc", State::Refused, 400},
    {"an empty request line", "\r\nGET / HTTP/1.1\r\n\r\n", State::Refused, 400},
    {"a header past the largest", "GET / HTTP/1.1\r\nX: " + std::string(kLargestHeader, 'x'), State::Refused, 431},
};

// Asks the frame only for the value that belongs to its state.
size_t SizeOrStatus(const RequestFrame& frame, State state) {
    return state == State::Complete ? frame.size() : state == State::Refused ? frame.status() : 0;
}

TEST(RequestFrames, EndWhereTheirFramingSaysOrAreRefused) {
    for (const Case& test : kCases) {
        RequestFrame frame(kLargest);
        // The frame sees all the bytes in a single call, including those that belong to a
        // following request.
        const State state = frame.update(test.bytes);
        EXPECT_EQ(state, test.state) << test.name;
        EXPECT_EQ(SizeOrStatus(frame, state), test.sizeOrStatus) << test.name;
    }
}

// A slow client's bytes, one at a time: the same verdict, reached at the byte that decides it.
TEST(RequestFrames, ComeToTheSameVerdictByteByByte) {
    for (const Case& test : kCases) {
        RequestFrame frame(kLargest);
        State state = State::Incomplete;
        size_t given = 0;
        // Stops at the first verdict. A case that expects Incomplete therefore runs through all
        // its bytes, and one that is decided too early fails on its state below.
        while (state == State::Incomplete && given < test.bytes.size()) {
            // The count goes up before the cut, so the first prefix has one byte and the last is
            // the whole text.
            state = frame.update(std::string_view(test.bytes).substr(0, ++given));
        }
        EXPECT_EQ(state, test.state) << test.name;
        EXPECT_EQ(SizeOrStatus(frame, state), test.sizeOrStatus) << test.name;
        // A complete request must be recognized at its last byte, neither later nor earlier: the
        // case followed by a second request stops at byte 39. The table does not say which byte
        // decides a refusal, so that is not checked.
        if (state == State::Complete) {
            EXPECT_EQ(given, frame.size()) << test.name;
        }
    }
}

TEST(RequestFrames, TellWhenTheClientWaitsToSendItsBody) {
    RequestFrame frame(kLargest);
    EXPECT_EQ(frame.update("POST / HTTP/1.1\r\nExpect: 100-Continue\r\n"), State::Incomplete);
    EXPECT_FALSE(frame.hasHeader());
    // The blank line completes the header, but the two bytes of the body are still to come, so the
    // state stays Incomplete. This is when a server may answer 100 Continue. The field's value is
    // matched in any case.
    EXPECT_EQ(frame.update("POST / HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 2\r\n\r\n"), State::Incomplete);
    EXPECT_TRUE(frame.hasHeader());
    EXPECT_TRUE(frame.expectsContinue());
}

}  // namespace
}  // namespace orvelline::host
