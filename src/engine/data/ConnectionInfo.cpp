#include "contracts/ConnectionInfo.h"

#include "engine/data/DataClasses.h"
#include "engine/data/DataObject.h"
#include "support/ObjectCollection.h"

namespace orvelline::engine {
namespace {

class ConnectionInfo final : public CopyableData<IConnectionInfo> {
public:
    ConnectionInfo() : CopyableImpl(Serve<ConnectionInfo>(coclass::ConnectionInfo)) {}

    HRESULT COMCALL getUserName(BSTR* name) noexcept override { return Answer(name, userName_); }
    HRESULT COMCALL putUserName(BSTR name) noexcept override { return Store(userName_, name); }
    HRESULT COMCALL getPassword(BSTR* password) noexcept override { return Answer(password, password_); }
    HRESULT COMCALL putPassword(BSTR password) noexcept override { return Store(password_, password); }
    HRESULT COMCALL getAttributes(IPropertyBag** attributes) noexcept override {
        return Answer(attributes, [&] { return Ensure(attributes_, coclass::PropertyBag); });
    }
    HRESULT COMCALL putAttributes(IPropertyBag* attributes) noexcept override { return Store(attributes_, attributes); }
    HRESULT COMCALL getKind(ConnectionKind* kind) noexcept override { return Answer(kind, kind_); }
    HRESULT COMCALL putKind(ConnectionKind kind) noexcept override { return Store(kind_, kind); }

    const DispatchTable& dispatchTable() const override {
        using I = IConnectionInfo;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getUserName, &I::putUserName>(u"UserName", 1),
                                             Property<&I::getPassword, &I::putPassword>(u"Password", 2),
                                             Property<&I::getAttributes, &I::putAttributes>(u"Attributes", 3),
                                             Property<&I::getKind, &I::putKind>(u"Kind", 4),
                                         },
                                         &CopyableImpl::dispatchTable()};
        return table;
    }

private:
    std::vector<Member> members() override {
        Ensure(attributes_, coclass::PropertyBag);
        return {
            {u"UserName", userName_},
            {u"Password", password_, Member::Role::Password},
            {u"Attributes", attributes_},
            {u"Kind", kind_},
        };
    }

    Bstr userName_;
    Bstr password_;
    ComPtr<IPropertyBag> attributes_;
    ConnectionKind kind_ = ConnectionKind::Query;
};

class ConnectionInfos final : public ObjectCollectionImpl<IConnectionInfos> {
public:
    ConnectionInfos() : ObjectCollectionImpl(Serve<ConnectionInfos>(coclass::ConnectionInfos), u"ConnectionInfo") {}
};

}  // namespace

std::vector<ClassEntry> ConnectionClasses() {
    return {Serve<ConnectionInfo>(coclass::ConnectionInfo), Serve<ConnectionInfos>(coclass::ConnectionInfos)};
}

}  // namespace orvelline::engine
