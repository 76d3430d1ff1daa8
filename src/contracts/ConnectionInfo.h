// Database logons.
#pragma once

#include "contracts/Collection.h"
#include "contracts/PropertyBag.h"

namespace orvelline {

/// Which attributes identify a connection. Every value but Database stands for Query.
enum class ConnectionKind : int32_t {
    Query = 0,     ///< kServerDescription and kDatabaseType.
    Database = 1,  ///< kServerName and kDatabaseName.
};

/// The keys of a connection's attributes.
namespace connection_attribute {
inline constexpr char16_t kServerName[] = u"Server Name";
inline constexpr char16_t kDatabaseName[] = u"Database Name";
inline constexpr char16_t kServerDescription[] = u"KQ_ServerDescription";
inline constexpr char16_t kDatabaseType[] = u"KQ_DatabaseType";
inline constexpr char16_t kReportName[] = u"ReportName";  ///< The subreport that the connection belongs to, if any.
}  // namespace connection_attribute

struct IConnectionInfo : ICopyable<"FD51A713-3F89-11D3-A682-000000000000"_guid, IConnectionInfo> {
    virtual HRESULT COMCALL getUserName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putUserName(BSTR name) noexcept = 0;
    /// Null means "never asked"; an empty password is an answer. The two stay apart, also through XML.
    virtual HRESULT COMCALL getPassword(BSTR* password) noexcept = 0;
    virtual HRESULT COMCALL putPassword(BSTR password) noexcept = 0;
    /// The connection's own bag, not a copy. It starts empty, and a logon without attributes fits every connection.
    virtual HRESULT COMCALL getAttributes(IPropertyBag** attributes) noexcept = 0;
    virtual HRESULT COMCALL putAttributes(IPropertyBag* attributes) noexcept = 0;
    virtual HRESULT COMCALL getKind(ConnectionKind* kind) noexcept = 0;
    virtual HRESULT COMCALL putKind(ConnectionKind kind) noexcept = 0;
};

struct IConnectionInfos : ICollection<"DEB61295-CFB9-11D3-9DD9-00902741EE80"_guid, IConnectionInfos, IConnectionInfo*> {
};

namespace coclass {
inline constexpr Coclass<IConnectionInfo> ConnectionInfo{"4D635BBC-BA5C-4AB8-9529-84064F62173C"_guid,
                                                         u"ConnectionInfo"};
inline constexpr Coclass<IConnectionInfos> ConnectionInfos{"09475D1E-7707-420D-8628-FC88CB5C77F1"_guid,
                                                           u"ConnectionInfos"};
}  // namespace coclass

}  // namespace orvelline
