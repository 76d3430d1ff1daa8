/*
 * Checks the Request and Response objects through their COM interfaces. Most tests take both from
 * an Exchange, and the one about headers makes its Request directly from raw data. Items are read
 * back as UTF-8 text, and calls that must be refused go through TryCall, which returns the
 * HRESULT.
 */
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "support/ComCall.h"

namespace orvelline::test {
namespace {

// The collection is a pointer to a getter, so one helper reads the query, the form and the server
// variables. A name that is not there gives an empty text.
std::string ItemOf(IRequest* request, decltype(&IRequest::get_Form) collection, StringView name) {
    return ToUtf8(Get(Get(request, collection), &IRequestDictionary::get_Item, name).toString());
}

TEST(Request, DecodesQueryAndFormOnce) {
    // Decoding happens once: %2541 becomes %41 and not "A". Bytes that are not valid UTF-8 are
    // read as Windows-1252, so E9 80 gives "é€", and broken escapes stay as they are. Values of
    // one name are joined in order, empty ones included.
    const std::pair<const char*, const char*> cases[] = {
        {"K=a+b%2Bc", "a b+c"},
        {"k=%2541", "%41"},
        {"k=%C3%A9%F0%9F%98%80", "é😀"},
        {"k=%E9%80", "é€"},
        {"k=%zz%-1%4", "%zz%-1%4"},
        {"&&%6B=a=b&", "a=b"},
        {"k=1&j=2&K=&k=3", "1, , 3"},
        {"k", ""},
        {"other=1", ""},
    };
    for (const auto& [encoded, value] : cases) {
        const Exchange exchange({.query = encoded, .form = encoded});
        EXPECT_EQ(ItemOf(exchange.request(), &IRequest::get_QueryString, u"k"), value) << encoded;
        EXPECT_EQ(ItemOf(exchange.request(), &IRequest::get_Form, u"k"), value) << encoded;
        EXPECT_EQ(ItemOf(exchange.request(), &IRequest::get_ServerVariables, u"query_string"), encoded);
    }
}

TEST(Request, LetsAHeaderBecomeOnlyItsOwnHttpVariable) {
    // User_Agent and user-agent would both become HTTP_USER_AGENT, and the one with the underscore
    // must not count. A header named URL may appear only as HTTP_URL, not in place of the server's
    // own URL.
    const auto request = Make<host::Request>(host::RequestData{
        .path = "/a.asp",
        .body = "k=1",
        .headers = {{"URL", "/forged"}, {"User_Agent", "forged"}, {"user-agent", "true"}, {"Content-Type", "a/b"}},
    });
    EXPECT_EQ(ItemOf(request.get(), &IRequest::get_ServerVariables, u"URL"), "/a.asp");
    EXPECT_EQ(ItemOf(request.get(), &IRequest::get_ServerVariables, u"HTTP_URL"), "/forged");
    EXPECT_EQ(ItemOf(request.get(), &IRequest::get_ServerVariables, u"HTTP_USER_AGENT"), "true");
    EXPECT_EQ(ItemOf(request.get(), &IRequest::get_Form, u"k"), "") << "the body is no form";
}

TEST(Response, ClearsTheBodyButNotTheHeaders) {
    const Exchange exchange;
    IResponse* response = exchange.response();
    Call(response, &IResponse::put_ContentType, u"text/html");
    Call(response, &IResponse::AddHeader, u"Pragma", u"no-cache");
    Call(response, &IResponse::Write, u"dropped");
    Call(response, &IResponse::Clear);
    Call(response, &IResponse::put_ContentType, u"image/png");
    Call(response, &IResponse::BinaryWrite, Variant(SafeArray::OfBytes({"\x89\0", 2})));
    Call(response, &IResponse::Write, u"é");
    // The length is given because the text holds a zero byte: two binary bytes, then the two UTF-8
    // bytes of é.
    EXPECT_EQ(exchange.body(), std::string("\x89\0é", 4));
    EXPECT_EQ(exchange.contentType(), "image/png");
    EXPECT_EQ(exchange.header("pragma"), "no-cache");
}

TEST(Response, RefusesLineBreaksInHeaders) {
    const Exchange exchange;
    for (const StringView text : {u"a\rb", u"a\nb"}) {
        // A line break ends a header, so text that holds one could start another. Name and value
        // are both checked, with CR and LF each alone.
        EXPECT_EQ(TryCall(exchange.response(), &IResponse::AddHeader, u"Name", text), E_INVALIDARG);
        EXPECT_EQ(TryCall(exchange.response(), &IResponse::AddHeader, text, u"value"), E_INVALIDARG);
        EXPECT_EQ(TryCall(exchange.response(), &IResponse::put_ContentType, text), E_INVALIDARG);
        EXPECT_EQ(TryCall(exchange.response(), &IResponse::Redirect, text), E_INVALIDARG);
    }
    // The refused calls must leave nothing behind, not even part of a redirect.
    EXPECT_THAT(exchange.headers(), testing::IsEmpty());
    EXPECT_EQ(exchange.contentType(), "");
}

}  // namespace
}  // namespace orvelline::test
