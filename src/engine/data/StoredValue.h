// The values that bags and data objects hold: how they are kept, copied, compared and carried through XML unchanged.
#pragma once

#include "contracts/XmlPersistence.h"
#include "platform/Variant.h"
#include "platform/Xml.h"

namespace orvelline::engine {

// A value of its own, in the type in which it will come back from XML: every number is a long, a double or an amount.
Variant ToStoredValue(const VARIANT& value);
// A null text stays null. A deep copy clones the engine's own objects, and shares any other.
Variant CopyValue(const Variant& value, bool deep);
// Numbers compare across their types, dates to the second, and a null text equals an empty one.
bool AreEqualValues(const Variant& a, const Variant& b);

void SaveValue(const XmlElement& element, const Variant& value, ISerializationContext* context);
Variant LoadValue(const XmlElement& element, ISerializationContext* context);

// XML cannot hold most control characters or half a surrogate pair, and parsers change line ends. Each such character,
// and the backslash, becomes a backslash and four hexadecimal digits.
String ProtectText(StringView text);
String RestoreText(StringView text);

}  // namespace orvelline::engine
