// Describes the ASP interfaces as the compiler sees them. Include it after a set of declarations: ours and the SDK's
// cannot meet in one file.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

// The same ASP_LAYOUT list, expanded over the SDK's declarations. It has a source file to itself
// because the SDK's interfaces bear the same names as ours, so only plain strings can pass between
// the two sides. The test compares both vectors element by element, which is why both must come
// from the one macro.
std::vector<std::string> AspLayoutOfSdk();

namespace asp_layout {

// Tells a parameter by its kind and width alone, since the two sides use different types for the
// same thing. In a 64-bit build any pointer gives " *8", a double " real8" and a 32-bit integer "
// 4", whether it is signed or not.
template <class P>
std::string Parameter() {
    return (std::is_pointer_v<P> ? " *" : std::is_floating_point_v<P> ? " real" : " ") + std::to_string(sizeof(P));
}

// A pointer to a virtual member holds the member's place in the table.
template <class Result, class I, class... P>
std::string Member(const char* name, Result (__stdcall I::*member)(P...)) {
    // Only the first word of the member pointer is copied. It holds one more than the byte offset
    // in the table, and the division drops that one: with 8-byte pointers, slot 7 is stored as 57,
    // and 57 / 8 is 7.
    uintptr_t place = 0;
    std::memcpy(&place, &member, sizeof place);
    // The fold appends the parameters in their declared order. A member in slot 7 that takes a
    // 32-bit integer and a pointer ends in " at 7: 4 *8". The result type is not part of the text.
    return ((name + (" at " + std::to_string(place / sizeof place) + ':')) + ... + Parameter<P>());
}

template <class Guid>
std::string Identifier(const Guid& id) {
    // The length is given because an identifier may contain zero bytes, at which a plain C string
    // would end.
    return {reinterpret_cast<const char*>(&id), sizeof id};
}

}  // namespace asp_layout

// clang-format off
#define ASP_LAYOUT(ID, M) {                                                                                          \
    ID(IStringList), M(IStringList::get_Item), M(IStringList::get_Count), M(IStringList::get__NewEnum),              \
    ID(IRequestDictionary), M(IRequestDictionary::get_Item), M(IRequestDictionary::get__NewEnum),                    \
    M(IRequestDictionary::get_Count), M(IRequestDictionary::get_Key),                                                \
    ID(IRequest), M(IRequest::get_Item), M(IRequest::get_QueryString), M(IRequest::get_Form), M(IRequest::get_Body), \
    M(IRequest::get_ServerVariables), M(IRequest::get_ClientCertificate), M(IRequest::get_Cookies),                  \
    M(IRequest::get_TotalBytes), M(IRequest::BinaryRead),                                                            \
    ID(IResponse), M(IResponse::get_Buffer), M(IResponse::put_Buffer), M(IResponse::get_ContentType),                \
    M(IResponse::put_ContentType), M(IResponse::get_Expires), M(IResponse::put_Expires),                             \
    M(IResponse::get_ExpiresAbsolute), M(IResponse::put_ExpiresAbsolute), M(IResponse::get_Cookies),                 \
    M(IResponse::get_Status), M(IResponse::put_Status), M(IResponse::Add), M(IResponse::AddHeader),                  \
    M(IResponse::AppendToLog), M(IResponse::BinaryWrite), M(IResponse::Clear), M(IResponse::End),                    \
    M(IResponse::Flush), M(IResponse::Redirect), M(IResponse::Write), M(IResponse::WriteBlock),                      \
    M(IResponse::IsClientConnected), M(IResponse::get_CharSet), M(IResponse::put_CharSet), M(IResponse::Pics),       \
    M(IResponse::get_CacheControl), M(IResponse::put_CacheControl),                                                  \
    ID(ISessionObject), M(ISessionObject::get_SessionID), M(ISessionObject::get_Value),                              \
    M(ISessionObject::put_Value), M(ISessionObject::putref_Value), M(ISessionObject::get_Timeout),                   \
    M(ISessionObject::put_Timeout), M(ISessionObject::Abandon), M(ISessionObject::get_CodePage),                     \
    M(ISessionObject::put_CodePage), M(ISessionObject::get_LCID), M(ISessionObject::put_LCID),                       \
    M(ISessionObject::get_StaticObjects), M(ISessionObject::get_Contents),                                           \
}
// clang-format on
#define ASP_MEMBER(member) asp_layout::Member(#member, &member)
