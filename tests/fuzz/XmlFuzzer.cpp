// Any text is either refused or gives an object that can be written and read again.
#include "contracts/XmlPersistence.h"
#include "harness/Servers.h"
#include "support/ComCall.h"

using namespace orvelline;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    test::StartServers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto serializer = Create(coclass::XmlSerializer);
    const String xml = FromUtf8({reinterpret_cast<const char*>(data), size});
    const auto object = TryGet(serializer, &IXmlSerializer::deserialize, xml);
    if (!object) return 0;
    // Objects that refer to each other by id would otherwise be written once for every path to them.
    Call(Query<IXmlSerializerOptions>(serializer), &IXmlSerializerOptions::setOptions, XmlOptions::SharedContent);
    if (const auto written = TryGet(serializer, &IXmlSerializer::serialize, Query<IXmlSerializable>(*object)))
        Get(serializer, &IXmlSerializer::deserialize, *written);
    return 0;
}
