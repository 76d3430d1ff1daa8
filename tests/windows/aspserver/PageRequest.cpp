/*
 * Lets a script act as the development server for one page request. The script describes the
 * request with Open and AddHeader, takes the Request, Response, Session and Server objects from
 * here, and has SaveAnswer write the result to a file. The response and the session live as long
 * as the PageRequest, so whatever a page does to them is still there when the answer is saved.
 * Assignments to session values take a detour: the script passes the marker from Assign as an
 * extra argument, and the session answers with a small object whose value property reads and
 * writes that entry.
 */
#include "PageRequest.h"

#include "host/ServerObject.h"
#include "host/asp/Request.h"
#include "host/asp/Session.h"
#include "pages/Answer.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "support/Boundary.h"

namespace orvelline {
namespace {

// What an assignment to a call reaches: Session("k", $assign).value = x stores x under "k".
class SessionPlace final : public ComObject<IDispatch> {
public:
    // Holds its own reference to the session, so it stays usable for as long as the script keeps
    // it.
    SessionPlace(ComPtr<ISessionObject> session, Bstr name) : session_(std::move(session)), name_(std::move(name)) {}

    HRESULT COMCALL get_value(VARIANT* value) noexcept { return session_->get_Value(name_.get(), value); }
    // Stores under the name given at construction. For Session("k", $assign).value = x that is
    // put_Value("k", x).
    HRESULT COMCALL put_value(VARIANT value) noexcept { return session_->put_Value(name_.get(), value); }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{IDispatch::iid,
                                         {Property<&SessionPlace::get_value, &SessionPlace::put_value>(u"value", 1)}};
        return table;
    }

private:
    ComPtr<ISessionObject> session_;
    Bstr name_;
};

// The development server's session, which a script calls with the marker of an assignment as its last argument.
class ScriptSession final : public ComObject<ISessionObject> {
public:
    // The marker must be the same object that the script gets from Assign, because Invoke
    // recognises it by its address.
    ScriptSession(ComPtr<host::Session> session, ComPtr<IDispatch> assign)
        : session_(std::move(session)), assign_(std::move(assign)) {}

    bool worthKeeping() const { return session_->worthKeeping(); }

    HRESULT COMCALL GetIDsOfNames(const GUID& id, char16_t** names, uint32_t count, LCID locale,
                                  DISPID* ids) noexcept override {
        // The inner session resolves the names, so the numbers that a script gets are those that
        // the inner Invoke expects.
        return session_->GetIDsOfNames(id, names, count, locale, ids);
    }
    // Catches a single form of call and passes on all others unchanged. For Session("k", $assign)
    // there are two arguments, the marker at index 0 and "k" at index 1. A plain Session("k") has
    // one argument and goes straight to the inner session. Without a place for the result there is
    // nowhere to return the new object, so that call is passed on too.
    HRESULT COMCALL Invoke(DISPID member, const GUID& id, LCID locale, uint16_t flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) noexcept override {
        // The arguments come last first.
        if (member == DISPID_VALUE && arguments && arguments->cArgs == 2 && arguments->rgvarg[0].vt == VT_DISPATCH &&
            arguments->rgvarg[0].pdispVal == assign_.get() && result) {
            // Making the object and converting the name can throw, and an exception that left this
            // noexcept method would end the process.
            return Boundary([&] {
                // A script may pass a variable by reference, so the name is first read through to
                // its value and then turned into text.
                const Variant name = Variant::Dereference(arguments->rgvarg[1]);
                *result = Variant(ComPtr<IDispatch>(Make<SessionPlace>(session_, Bstr(name.toString())))).detach();
            });
        }
        return session_->Invoke(member, id, locale, flags, arguments, result, exception, badArgument);
    }

    // This method and those below serve callers that use the interface directly instead of Invoke.
    // They add nothing, so both ways reach the same session.
    HRESULT COMCALL get_SessionID(BSTR* id) noexcept override { return session_->get_SessionID(id); }
    HRESULT COMCALL get_Value(BSTR name, VARIANT* value) noexcept override { return session_->get_Value(name, value); }
    HRESULT COMCALL put_Value(BSTR name, VARIANT value) noexcept override { return session_->put_Value(name, value); }
    HRESULT COMCALL putref_Value(BSTR name, VARIANT value) noexcept override {
        return session_->putref_Value(name, value);
    }
    HRESULT COMCALL get_Timeout(int32_t* minutes) noexcept override { return session_->get_Timeout(minutes); }
    HRESULT COMCALL put_Timeout(int32_t minutes) noexcept override { return session_->put_Timeout(minutes); }
    HRESULT COMCALL Abandon() noexcept override { return session_->Abandon(); }
    HRESULT COMCALL get_CodePage(int32_t* codePage) noexcept override { return session_->get_CodePage(codePage); }
    HRESULT COMCALL put_CodePage(int32_t codePage) noexcept override { return session_->put_CodePage(codePage); }
    HRESULT COMCALL get_LCID(int32_t* locale) noexcept override { return session_->get_LCID(locale); }
    HRESULT COMCALL put_LCID(int32_t locale) noexcept override { return session_->put_LCID(locale); }
    HRESULT COMCALL get_StaticObjects(IDispatch** objects) noexcept override {
        return session_->get_StaticObjects(objects);
    }
    HRESULT COMCALL get_Contents(IDispatch** contents) noexcept override { return session_->get_Contents(contents); }

private:
    ComPtr<host::Session> session_;
    ComPtr<IDispatch> assign_;
};

// Has no members; all that counts is which object it is.
class Marker final : public ComObject<IDispatch> {};

class PageRequest final : public ComObject<IDispatch> {
public:
    // Replaces the method, path, query and body, but leaves headers that were added before. The
    // texts are kept as UTF-8.
    HRESULT COMCALL Open(BSTR method, BSTR path, BSTR query, BSTR body) noexcept {
        return Boundary([&] {
            data_.method = ToUtf8(BstrView(method));
            data_.path = ToUtf8(BstrView(path));
            data_.query = ToUtf8(BstrView(query));
            data_.body = ToUtf8(BstrView(body));
        });
    }
    HRESULT COMCALL AddHeader(BSTR name, BSTR value) noexcept {
        // Appends without looking for the name, so repeated headers are all kept, in the order of
        // the calls.
        return Boundary([&] { data_.headers.emplace_back(ToUtf8(BstrView(name)), ToUtf8(BstrView(value))); });
    }
    HRESULT COMCALL get_Request(IDispatch** request) noexcept {
        // Each read makes a new request object from the data gathered by Open and AddHeader.
        return Answer(request, [&] { return ComPtr<IDispatch>(Make<host::Request>(data_)); });
    }
    HRESULT COMCALL get_Response(IDispatch** response) noexcept {
        // Gives the same response each time, so that everything the page writes ends up in the one
        // that SaveAnswer reads.
        return Answer(response, ComPtr<IDispatch>(response_));
    }
    HRESULT COMCALL get_Session(IDispatch** session) noexcept { return Answer(session, ComPtr<IDispatch>(session_)); }
    HRESULT COMCALL get_Server(IDispatch** server) noexcept {
        return Answer(server, ComPtr<IDispatch>(Make<host::Server>()));
    }
    HRESULT COMCALL get_Assign(IDispatch** marker) noexcept { return Answer(marker, assign_); }
    // Writes what the development server would send: a page that names no type is HTML in UTF-8, and a session that
    // holds something gets a cookie.
    HRESULT COMCALL SaveAnswer(BSTR file) noexcept {
        return Boundary([&] {
            // Works on a copy, so the default type and the cookie never enter the response itself,
            // and a second call does not add the cookie twice.
            host::ResponseData answer = response_->data();
            if (!answer.contentType) answer.contentType = "text/html; charset=utf-8";
            // A fixed text takes the place of a session identifier, so the saved answer does not
            // depend on it.
            if (session_->worthKeeping()) answer.headers.emplace_back("Set-Cookie", "(session)");
            // A failed write becomes an error for the script rather than being lost.
            CheckHR(WriteNewFile(BstrView(file), DescribeAnswer(answer)));
        });
    }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{IDispatch::iid,
                                         {
                                             Method<&PageRequest::Open>(u"Open", 1),
                                             Method<&PageRequest::AddHeader>(u"AddHeader", 2),
                                             Property<&PageRequest::get_Request>(u"Request", 3),
                                             Property<&PageRequest::get_Response>(u"Response", 4),
                                             Property<&PageRequest::get_Session>(u"Session", 5),
                                             Property<&PageRequest::get_Server>(u"Server", 6),
                                             Property<&PageRequest::get_Assign>(u"Assign", 7),
                                             Method<&PageRequest::SaveAnswer>(u"SaveAnswer", 8),
                                         }};
        return table;
    }

private:
    host::RequestData data_;
    ComPtr<host::Response> response_ = Make<host::Response>();
    // Must stay above the session: members are initialised in the order of their declaration, and
    // the session's initialiser uses the marker.
    ComPtr<IDispatch> assign_ = Make<Marker>();
    ComPtr<ScriptSession> session_ = Make<ScriptSession>(Make<host::Session>(), assign_);
};

}  // namespace

// Stands outside the unnamed namespace so that the class table of the COM server can use it as a
// factory, while the class itself stays private to this source.
ComPtr<ObjectCore> MakePageRequest() { return Make<PageRequest>(); }

}  // namespace orvelline
