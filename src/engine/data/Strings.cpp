/*
 * Supplies the collection class whose items are strings. The overrides tell the shared collection
 * code how to copy, compare, enumerate, save and load one item, and StringClasses hands the class
 * out for registration.
 */
#include "contracts/Strings.h"

#include "engine/data/DataClasses.h"
#include "engine/data/StoredValue.h"
#include "support/ObjectCollection.h"

namespace orvelline::engine {
namespace {

class Strings final : public CollectionImpl<IStrings> {
public:
    Strings() : CollectionImpl(Serve<Strings>(coclass::Strings), u"String") {}

private:
    // A string refers to no other object, so the plain copy is already a deep one.
    Bstr deepCopy(const Bstr& text) const override { return text; }
    bool areEqual(const Bstr& a, const Bstr& b) const override { return a == b; }
    Variant enumerated(const Bstr& text) const override { return text; }
    void saveItem(const XmlElement& element, const Bstr& text, ISerializationContext* context) const override {
        SaveValue(element, text, context);
    }
    Bstr loadItem(const XmlElement& element, ISerializationContext* context) const override {
        const Variant text = LoadValue(element, context);
        // Nothing is converted: a stored number raises the type mismatch too.
        if (text.type() != VT_BSTR) Raise(DISP_E_TYPEMISMATCH);
        return Bstr::Copy(text.get().bstrVal);
    }
};

}  // namespace

std::vector<ClassEntry> StringClasses() { return {Serve<Strings>(coclass::Strings)}; }

}  // namespace orvelline::engine
