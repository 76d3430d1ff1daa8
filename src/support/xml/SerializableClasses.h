// Turns the type name of an element into a new object.
#pragma once

#include "contracts/XmlPersistence.h"
#include "platform/Bstr.h"
#include "platform/ComPtr.h"

namespace orvelline {

// Asks the factory, if there is one, and makes the object itself when the factory leaves the type to it.
ComPtr<IXmlSerializable> CreateSerializableObject(ISerializableObjectFactory* factory, StringView typeName,
                                                  const Bstr& version);

// XML may come from a request, so only the classes of a fixed list are made. Any other name raises CO_E_CLASSSTRING,
// as one that is not registered would.
ComPtr<IXmlSerializable> CreateObjectFromTypeName(StringView typeName);

}  // namespace orvelline
