// The type library, the dispatch tables and the C++ interfaces each describe the same members. These tests keep the
// three from drifting apart.
#include <set>

#include "module/ModuleClasses.h"
#include "platform/Events.h"
#include "support/ComCall.h"
// The SDK's macros come last.
#include "Dlls.h"

namespace orvelline::test {
namespace {

using namespace windows;
using TypeInfo = ComPtr<::ITypeInfo>;

// Three methods of IUnknown and four of IDispatch come first in each dual interface, so its first
// own member stands in slot 7.
constexpr size_t kDispatchSlots = 7;

// Returns a copy so that no caller has to release the attributes. Pointers inside the copy are
// dead after the release; only its plain values may be used.
TYPEATTR AttributesOf(const TypeInfo& info) {
    TYPEATTR* held = nullptr;
    Require(info->GetTypeAttr(&held));
    const TYPEATTR copy = *held;
    info->ReleaseTypeAttr(held);
    return copy;
}

// The SDK's GUID and ours are different types with the same bytes.
GUID IdOf(const TypeInfo& info) { return std::bit_cast<GUID>(AttributesOf(info).guid); }

// An interface of a class, or the base of an interface. Index -1 leads from a dual interface to its method table.
TypeInfo Implemented(const TypeInfo& info, int index) {
    HREFTYPE reference = 0;
    TypeInfo other;
    Require(info->GetRefTypeOfImplType(index, &reference));
    Require(info->GetRefTypeInfo(reference, other.put()));
    return other;
}

// One function of the type library. The slot counts from the start of the method table, those of
// IUnknown and IDispatch included. The inputs are in declared order without the return value, and
// the result stays VT_EMPTY when there is none.
struct Function {
    String name;
    DISPID id;
    uint16_t kind;
    size_t slot;
    std::vector<VARTYPE> inputs;
    VARTYPE result = VT_EMPTY;
};

// How a value of that type is passed. Interfaces count as VT_DISPATCH, and enumerations as VT_I4.
VARTYPE PassedAs(const TYPEDESC& type) {
    // An interface parameter is described as a pointer and an enumeration as a user-defined type.
    // Simple types such as VT_BSTR or VT_BOOL come through unchanged.
    if (type.vt == VT_PTR || type.vt == VT_UNKNOWN) return VT_DISPATCH;
    return type.vt == VT_USERDEFINED || type.vt == VT_UI4 || type.vt == VT_INT ? VT_I4 : type.vt;
}

// With those of its bases.
std::vector<Function> FunctionsOf(TypeInfo info) {
    // The recursion ends here, which leaves the seven standard methods out of the list.
    if (IdOf(info) == IDispatch::iid) return {};
    // A dual interface describes itself as a dispatch interface first. Its method table form is
    // needed, because there the return value appears as a parameter and the base interface can be
    // followed.
    if (AttributesOf(info).typekind == TKIND_DISPATCH) info = Implemented(info, -1);
    std::vector<Function> functions = FunctionsOf(Implemented(info, 0));
    for (UINT i = 0; i < AttributesOf(info).cFuncs; ++i) {
        FUNCDESC* described = nullptr;
        Bstr name;
        Require(info->GetFuncDesc(i, &described));
        Require(info->GetDocumentation(described->memid, Receive(name), nullptr, nullptr, nullptr));
        // The offset is in bytes: with 8-byte pointers, 56 means slot 7.
        Function& function = functions.emplace_back(Function{
            name.str(), described->memid, static_cast<uint16_t>(described->invkind), described->oVft / sizeof(void*)});
        for (const ELEMDESC& parameter : std::span(described->lprgelemdescParam, described->cParams)) {
            if (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                // The return value is passed as a pointer to its place, so the type behind the
                // pointer counts: BSTR* gives VT_BSTR.
                function.result = PassedAs(*parameter.tdesc.lptdesc);
            } else {
                function.inputs.push_back(PassedAs(parameter.tdesc));
            }
        }
        info->ReleaseFuncDesc(described);
    }
    return functions;
}

// For as long as it lives, an interface's own methods do nothing but tell which slot was called.
class SlotProbe {
public:
    // The first word of a COM object points to its method table. The reference to that word lets
    // the probe swap in its own table and later put the old one back.
    SlotProbe(IUnknown* target, size_t slotCount) : place_(*reinterpret_cast<void***>(target)), original_(place_) {
        // The type information stands just before the methods.
        table_.assign(original_ - 2, original_ + kDispatchSlots);
        const auto stubs = Stubs(std::make_index_sequence<200>());
        // The copy starts with two words of type information and the object's own seven standard
        // methods, so QueryInterface, AddRef and Release still work. The stub for slot 7 follows
        // as element 9. With the table taken to start at element 2, slot n is again entry n.
        table_.insert(table_.end(), stubs.begin() + kDispatchSlots, stubs.end());
        // There are stubs for slots up to 199; a longer interface needs a larger number above.
        EXPECT_LT(slotCount, stubs.size());
        place_ = table_.data() + 2;
    }
    SlotProbe(const SlotProbe&) = delete;
    // Must run before the table's memory is freed, since the object would otherwise point into it.
    ~SlotProbe() { place_ = original_; }

    // Static because a stub knows nothing of the probe that installed it. Only one probe can be in
    // use at a time.
    static inline size_t called = 0;

private:
    template <size_t slot>
    static HRESULT Stub() {
        // Each slot number makes a function of its own, so the number is known without looking at
        // any argument.
        called = slot;
        return S_OK;
    }
    template <size_t... slot>
    static std::vector<void*> Stubs(std::index_sequence<slot...>) {
        return {reinterpret_cast<void*>(&Stub<slot>)...};
    }

    void**& place_;
    void** original_;
    std::vector<void*> table_;
};

class TypeLibrary : public testing::TestWithParam<ClassEntry> {
protected:
    static void SetUpTestSuite() { StartServers(); }

    // The type library is read from the built DLL without registering it, while the object comes
    // from the class table linked into this program. The tests thus hold the shipped description
    // against the code.
    void SetUp() override {
        ComPtr<ITypeLib> library;
        ASSERT_EQ(LoadTypeLibEx(Wide(ViewerDll()).c_str(), REGKIND_NONE, library.put()), S_OK);
        ASSERT_EQ(library->GetTypeInfoOfGuid(ToSdk(GetParam().clsid), coclass_.put()), S_OK);
        object_ = GetParam().create();
    }

    TypeInfo coclass_;
    ComPtr<ObjectCore> object_;
};

TEST_P(TypeLibrary, EachMemberReachesItsSlotByNameWithItsTypes) {
    // Index 0 is the interface that the class lists first, its dual one. The event interfaces come
    // after it.
    const TypeInfo dual = Implemented(coclass_, 0);
    const DispatchTable& table = object_->dispatchTable();
    ASSERT_EQ(ToString(IdOf(dual)), ToString(table.dualInterface()));
    ComPtr<IDispatch> target;
    ASSERT_EQ(object_->QueryInterface(IdOf(dual), target.putVoid()), S_OK);

    const std::vector<Function> functions = FunctionsOf(dual);
    size_t accessors = 0;
    for (const DispatchMember& member : table.members()) {
        // The type library lists the getter and the setter of a property as two functions, so they
        // count twice here as well. Equal counts, with the lookups below, leave no member on one
        // side only.
        accessors += !!member.method.call + !!member.get.call + !!member.put.call;
    }
    EXPECT_EQ(functions.size(), accessors);

    // Declared after the target so that it is destroyed first: the object has its own table back
    // before its reference is released.
    const SlotProbe probe(target.get(), kDispatchSlots + functions.size());
    for (const Function& function : functions) {
        SCOPED_TRACE(ToUtf8(function.name));
        const DispatchMember* member = table.find(function.name);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->id, function.id);
        // The kinds of the type library have the same values as the DISPATCH_ flags. Whatever is
        // neither a method nor a getter is taken as a setter.
        const DispatchAccessor& accessor = function.kind == DISPATCH_METHOD        ? member->method
                                           : function.kind == DISPATCH_PROPERTYGET ? member->get
                                                                                   : member->put;
        ASSERT_TRUE(accessor.call);
        ASSERT_EQ(accessor.parameterCount, function.inputs.size());

        // A null object converts to no value, and a number to no object, so a parameter of the wrong sort fails.
        std::vector<VARIANT> arguments;
        for (const VARTYPE type : function.inputs) {
            // Inserting at the front reverses the order, since DISPPARAMS holds the last argument
            // first. VT_VARIANT alone is no valid type for a value, so such a parameter gets
            // VT_ERROR.
            arguments.insert(arguments.begin(), {type == VT_VARIANT ? VT_ERROR : type});
        }
        const DISPPARAMS parameters{arguments.data(), nullptr, static_cast<uint32_t>(arguments.size()), 0};
        DispatchCall call(parameters, 1033);
        // Clears the slot of the previous round. No function of the list has slot 0, so an
        // accessor that calls nothing fails the check.
        SlotProbe::called = 0;
        EXPECT_EQ(FailureOf([&] { accessor.call(*object_, call); }).hr, S_OK);
        EXPECT_EQ(SlotProbe::called, function.slot);
        // The stub writes no result, so the type seen here is the one that the accessor gave its
        // empty result.
        EXPECT_EQ(call.result.type(), function.result == VT_VARIANT ? VT_EMPTY : function.result);
    }
}

// Compares two sets of identifiers: what the class lists in the type library, and what the
// object's connection points report. An object without a container offers nothing, so its class
// must not list an interface with events.
TEST_P(TypeLibrary, ListsTheEventInterfacesThatTheObjectOffers) {
    std::set<String> listed, offered;
    // Starts at 1 because index 0 is the dual interface.
    for (int i = 1; i < AttributesOf(coclass_).cImplTypes; ++i) {
        // An interface without events needs no connection point.
        const TypeInfo events = Implemented(coclass_, i);
        if (AttributesOf(events).cFuncs > 0) listed.insert(ToString(IdOf(events)));
    }
    if (const auto container = TryQuery<IConnectionPointContainer>(object_)) {
        const auto points = Get(container, &IConnectionPointContainer::EnumConnectionPoints);
        for (ComPtr<IConnectionPoint> point; points->Next(1, point.put(), nullptr) == S_OK;) {
            GUID id{};
            TypeInfo events;
            ComPtr<ITypeLib> library;
            point->GetConnectionInterface(&id);
            coclass_->GetContainingTypeLib(library.put(), nullptr);
            // Every connection point must belong to an interface that the library describes, even
            // one without events.
            ASSERT_EQ(library->GetTypeInfoOfGuid(ToSdk(id), events.put()), S_OK) << ToUtf8(ToString(id));
            if (AttributesOf(events).cFuncs > 0) offered.insert(ToString(id));
        }
    }
    EXPECT_EQ(listed, offered);
}

// Names each case after its class. GoogleTest requires these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Classes, TypeLibrary,
                         testing::ValuesIn(ModuleClasses().entries().begin(), ModuleClasses().entries().end()),
                         [](const auto& test) { return ToUtf8(test.param.name); });

}  // namespace
}  // namespace orvelline::test
