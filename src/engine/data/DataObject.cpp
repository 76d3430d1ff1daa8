#include "engine/data/DataObject.h"

#include <algorithm>

#include "support/xml/PasswordProperty.h"
#include "support/xml/PropertyElements.h"

namespace orvelline::engine {
namespace {

bool IsBlank(const Variant& value) {
    return value.empty() || (value.type() == VT_BSTR && BstrView(value.get().bstrVal).empty());
}

bool AreEqualMembers(const Member& a, const Member& b) {
    if (a.role == Member::Role::Incidental) return true;
    const Variant x = a.get(), y = b.get();
    return (a.role == Member::Role::Text && IsBlank(x) && IsBlank(y)) || AreEqualValues(x, y);
}

}  // namespace

DataObject* DataObject::peer(IUnknown* object) const {
    DataObject* other = Native<DataObject>(object);
    return other && other->classEntry().clsid == classEntry().clsid ? other : nullptr;
}

void DataObject::copyInto(IUnknown* target, bool deep) {
    DataObject* other = peer(target);
    if (!other) Raise(E_INVALIDARG);
    const std::vector<Member> from = members(), to = other->members();
    for (size_t i = 0; i < from.size(); ++i) to[i].set(CopyValue(from[i].get(), deep));
}

bool DataObject::hasSameValue(IUnknown* object) {
    DataObject* other = peer(object);
    if (!other) return false;
    const std::vector<Member> mine = members(), theirs = other->members();
    return std::equal(mine.begin(), mine.end(), theirs.begin(), AreEqualMembers);
}

// A null member has no element, which keeps it apart from an empty one.
void DataObject::save(const XmlElement& element, ISerializationContext* context) {
    for (const Member& member : members()) {
        const Variant value = member.get();
        if (value.empty()) continue;
        const XmlElement child = element.appendChild(member.name);
        if (member.role == Member::Role::Password) {
            WritePasswordProperty(child, ProtectText(value.toString()));
        } else {
            SaveValue(child, value, context);
        }
    }
}

void DataObject::load(const XmlElement& element, ISerializationContext* context) {
    for (const Member& member : members()) {
        const XmlElement child = FindChildElement(element, member.name);
        if (!child) {
            member.set(Variant());
        } else if (member.role == Member::Role::Password) {
            member.set(RestoreText(ReadPasswordProperty(child).value_or(u"")));
        } else {
            member.set(LoadValue(child, context));
        }
    }
}

}  // namespace orvelline::engine
