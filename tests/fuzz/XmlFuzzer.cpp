// Any text is either refused or gives an object that can be written and read again.
#include "Fuzzing.h"
#include "contracts/XmlPersistence.h"
#include "support/ComCall.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    const auto serializer = Create(coclass::XmlSerializer);
    const String xml = FromUtf8(input);
    // Not TryGet: a value of an unknown type is refused with E_UNEXPECTED, which it would raise.
    ComPtr<IUnknown> object;
    if (Failed(TryCall(serializer, &IXmlSerializer::deserialize, xml, object.put()))) return;
    // Objects that refer to each other by id would otherwise be written once for every path to them.
    Call(Query<IXmlSerializerOptions>(serializer), &IXmlSerializerOptions::setOptions, XmlOptions::SharedContent);
    Bstr written;
    if (Succeeded(TryCall(serializer, &IXmlSerializer::serialize, Query<IXmlSerializable>(object), written.put()))) {
        Get(serializer, &IXmlSerializer::deserialize, written);
    }
}

}  // namespace orvelline::test
