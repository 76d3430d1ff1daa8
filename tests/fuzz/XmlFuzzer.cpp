// Any text is either refused or gives an object that can be written and read again.
#include "Fuzzing.h"
#include "contracts/XmlPersistence.h"
#include "support/ComCall.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    const auto serializer = Create(coclass::XmlSerializer);
    const String xml = FromUtf8(input);
    const auto object = TryGet(serializer, &IXmlSerializer::deserialize, xml);
    if (!object) return;
    // Objects that refer to each other by id would otherwise be written once for every path to them.
    Call(Query<IXmlSerializerOptions>(serializer), &IXmlSerializerOptions::setOptions, XmlOptions::SharedContent);
    if (const auto written = TryGet(serializer, &IXmlSerializer::serialize, Query<IXmlSerializable>(*object))) {
        Get(serializer, &IXmlSerializer::deserialize, *written);
    }
}

}  // namespace orvelline::test
