/*
 * Exercises the COM layer through a small gadget class: creation by class id or ProgID, error
 * records, late-bound calls, events and enumerators. The activation tests go through a class table
 * registered once for their suite, while the others make their gadgets directly. Object lifetimes
 * are checked by comparing the module's lock count with one taken at the start, so other live
 * objects do not disturb them.
 */
#include <thread>

#include "Doubles.h"
#include "platform/ClassTable.h"
#include "platform/Enumerator.h"

namespace orvelline::test {
namespace {

using testing::ElementsAre;

constexpr Coclass<IGadget> kGadget{"5E0C41D2-7A55-4F0B-9E61-1B7C0D2A6F12"_guid, u"Gadget"};

struct Activation : testing::Test {
    static void SetUpTestSuite() {
        // Static, so the table outlives this function and is still there when the suite's tests
        // create objects from it.
        static const ClassTable classes({Serve<Gadget>(kGadget)});
        RegisterServer(classes);
    }
};

TEST_F(Activation, FindsAClassByEitherProgIdAndHoldsTheModuleWhileItLives) {
    // One ProgID has odd case and no version, the other carries its version; both must lead to the
    // same class.
    for (const char16_t* progId : {u"sorvanereports.GADGET", u"SorvaneReports.Gadget.2"}) {
        GUID clsid{};
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        const int32_t locks = ModuleLock::Count();
        ComPtr<IGadget> gadget;
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IGadget::iid, gadget.putVoid()), S_OK);
        EXPECT_EQ(ModuleLock::Count(), locks + 1);
        gadget = nullptr;
        EXPECT_EQ(ModuleLock::Count(), locks);
    }
}

TEST_F(Activation, SaysWhatIsUnknown) {
    GUID clsid{};
    ComPtr<IUnknown> object;
    EXPECT_EQ(CLSIDFromProgID(u"SorvaneReports.Nothing", &clsid), CO_E_CLASSSTRING);
    // The id of the event interface is not a registered class, which must be told apart from a
    // known class that lacks the wanted interface.
    EXPECT_EQ(CoCreateInstance(kGadgetEvents, nullptr, 1, IUnknown::iid, object.putVoid()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(kGadget.clsid, nullptr, 1, IErrorInfo::iid, object.putVoid()), E_NOINTERFACE);
}

TEST_F(Activation, AnAggregatedObjectSharesTheIdentityAndLifeOfTheOuterOne) {
    const int32_t locks = ModuleLock::Count();
    ComPtr<IUnknown> outer = TryQuery<IUnknown>(MakeEnumerator({}));
    ComPtr<IUnknown> inner;
    // An aggregated object may only be asked for IUnknown at creation, since the outer object
    // needs the inner one's own, non-delegating IUnknown to control its life.
    EXPECT_EQ(CoCreateInstance(kGadget.clsid, outer.get(), 1, IGadget::iid, inner.putVoid()), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(CoCreateInstance(kGadget.clsid, outer.get(), 1, IUnknown::iid, inner.putVoid()), S_OK);

    ComPtr<IGadget> gadget = TryQuery<IGadget>(inner);
    EXPECT_TRUE(IsSameObject(gadget, outer));
    // The gadget pointer counts its reference on the outer object, so that object survives this
    // release and still answers for IEnumVARIANT.
    outer = nullptr;
    EXPECT_TRUE(TryQuery<IEnumVARIANT>(gadget));
    // The gadget pointer goes before the inner one: the inner reference keeps the gadget itself
    // alive, and dropping it first would leave this pointer dangling.
    gadget = nullptr;
    inner = nullptr;
    EXPECT_EQ(ModuleLock::Count(), locks);
}

TEST(ErrorInfo, IsTakenOnceAndStaysApartBetweenThreads) {
    Make<Gadget>()->Fail(Bstr(u"mine").get());
    // Joined before the record is taken below, so the other thread looks while this thread's
    // record is still pending.
    std::thread([] { EXPECT_FALSE(TakeErrorInfo()); }).join();
    EXPECT_EQ(_com_error(E_FAIL, TakeErrorInfo()).Description(), u"mine");
    EXPECT_FALSE(TakeErrorInfo());
}

TEST(ErrorInfo, AMessageFallsBackOnTheCode) {
    // Only the start and end are compared, which accepts both "Access denied." and "Access is
    // denied.".
    EXPECT_THAT(ToUtf8(_com_error(E_ACCESSDENIED).ErrorMessage()),
                testing::AllOf(testing::StartsWith("Access"), testing::EndsWith("denied.")));
    // Codes from 0x80040200 to 0x8004FFFF are shown by their distance from the first: 0xFF05 -
    // 0x0200 = 0xFD05, which is 64773. The next code lies outside that range and is shown whole.
    EXPECT_EQ(_com_error(MakeResult(0x8004FF05)).ErrorMessage(), u"IDispatch error #64773");
    EXPECT_EQ(_com_error(MakeResult(0x8FEDCBA9)).ErrorMessage(), u"Unknown error 0x8FEDCBA9");
}

std::string Refusal(HRESULT hr) { return "failed " + std::to_string(hr); }

// Calls as a script engine does. Gives the result's text, or the failure.
std::string Script(IDispatch& object, String name, uint16_t flags, std::vector<Variant> arguments, LCID lcid = 1033) {
    DISPID id = 0;
    char16_t* names[] = {name.data()};
    if (const HRESULT hr = object.GetIDsOfNames(GUID_NULL, names, 1, lcid, &id); Failed(hr)) return Refusal(hr);

    std::vector<VARIANT> reversed;
    // DISPPARAMS holds arguments last first, so Subtract(7, 2) is passed as 2, 7. These are
    // shallow copies; the Variants in arguments keep ownership and outlive the call.
    for (const Variant& argument : arguments) reversed.insert(reversed.begin(), argument.get());
    DISPID named = DISPID_PROPERTYPUT;
    // The comparison gives the count of named arguments: 1 for a property put or putref, whose new
    // value must be named DISPID_PROPERTYPUT, and 0 for a call or get, where the name is ignored.
    DISPPARAMS parameters{reversed.data(), &named, static_cast<uint32_t>(reversed.size()),
                          flags >= DISPATCH_PROPERTYPUT};
    Variant result;
    EXCEPINFO exception{};
    const HRESULT hr = object.Invoke(id, GUID_NULL, lcid, flags, &parameters, result.put(), &exception, nullptr);
    // The member's own failure code and text travel in the exception record. Adopting the
    // description frees it here.
    if (hr == DISP_E_EXCEPTION) return Refusal(exception.scode) + ToUtf8(Bstr::Adopt(exception.bstrDescription));
    // Formatted in English whatever locale the call used, so expected answers always have a
    // decimal point.
    return Failed(hr) ? Refusal(hr) : ToUtf8(result.toString(1033));
}

TEST(Dispatch, ServesAScript) {
    // Both flags together, as a script engine cannot tell reading a property from calling a method
    // without arguments.
    constexpr uint16_t kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    int32_t variable = 7;
    // The steps share one gadget and run in order: the name read back is the 12 put before it, and
    // the partner read is the second one set. Subtract with one argument takes away 1, so "3.5"
    // gives 2.5.
    const struct {
        const char16_t* member;
        uint16_t flags;
        std::vector<Variant> arguments;
        std::string answer;
    } steps[] = {
        {u"NAME", DISPATCH_PROPERTYPUT, {12}, ""},
        {u"name", kCall, {}, "12"},
        {u"Subtract", kCall, {Variant::ByRef(&variable), 2}, "5"},
        {u"Subtract", kCall, {u"3.5"}, "2.5"},
        {u"Partner", DISPATCH_PROPERTYPUTREF, {ComPtr<IGadget>(Make<Gadget>(u"first"))}, ""},
        {u"Partner", DISPATCH_PROPERTYPUT, {ComPtr<IGadget>(Make<Gadget>(u"second"))}, ""},
        {u"Partner", kCall, {}, "second"},
        {u"Fail", kCall, {u"!why"}, Refusal(E_ACCESSDENIED) + "!why"},
        {u"Fail", kCall, {u""}, Refusal(E_ACCESSDENIED)},
        {u"Missing", kCall, {}, Refusal(DISP_E_UNKNOWNNAME)},
        {u"Subtract", kCall, {}, Refusal(DISP_E_BADPARAMCOUNT)},
        {u"Subtract", kCall, {1, 2, 3}, Refusal(DISP_E_BADPARAMCOUNT)},
        {u"Subtract", kCall, {u"many"}, Refusal(DISP_E_TYPEMISMATCH)},
        {u"Subtract", DISPATCH_PROPERTYPUT, {1}, Refusal(DISP_E_MEMBERNOTFOUND)},
        {u"Partner", DISPATCH_PROPERTYPUT, {MakeEnumerator({})}, Refusal(DISP_E_TYPEMISMATCH)},
    };
    const ComPtr<IGadget> gadget = Make<Gadget>();
    for (const auto& step : steps) {
        EXPECT_EQ(Script(*gadget, step.member, step.flags, step.arguments), step.answer) << "step " << &step - steps;
    }
    // In German the comma is the decimal sign, so "3,5" is read as 3.5.
    EXPECT_EQ(Script(*gadget, u"Subtract", kCall, {u"3,5"}, 1031), "2.5");
}

TEST(Events, ReachSinksInOrderAndCarryChangesBack) {
    const auto gadget = Make<Gadget>();
    std::vector<std::string> heard;
    // Declared before the first connection, whose handler disconnects it in the middle of the
    // second event.
    std::optional<Connection> second;
    const Connection first(gadget->unknown(), kGadgetEvents, [&](DISPID event, DispatchCall& call) {
        heard.push_back("first " + ToUtf8(call.value(0).toString()));
        call.giveBack(1, true);
        if (event == 2) second.reset();
    });
    second.emplace(gadget->unknown(), kGadgetEvents, [&](DISPID, DispatchCall& call) {
        heard.emplace_back(call.value(1).toBool() ? "second, handled" : "second");
        call.result = E_FAIL;
    });

    VARIANT_BOOL handled = VARIANT_FALSE;
    // The first sink sets the flag, the second sees it set and its failure becomes the result of
    // fire. On event 2 the second sink is disconnected before its turn, so nothing is heard from
    // it and the result is S_OK.
    EXPECT_EQ(gadget->events.fire(1, {u"a", Variant::ByRef(&handled)}), E_FAIL);
    EXPECT_EQ(gadget->events.fire(2, {u"b", Variant::ByRef(&handled)}), S_OK);
    EXPECT_THAT(heard, ElementsAre("first a", "second, handled", "first b"));
    EXPECT_EQ(handled, VARIANT_TRUE);
}

TEST(Events, ListTheSinksThatAreStillConnected) {
    const auto gadget = Make<Gadget>();
    const ComPtr<IDispatch> sink = MakeEventSink(kGadgetEvents, {});
    std::optional<Connection> gone(std::in_place, gadget->unknown(), kGadgetEvents, EventHandler());
    const Connection kept(gadget->unknown(), kGadgetEvents, sink.get());
    gone.reset();

    ComPtr<IEnumConnections> connections;
    ASSERT_EQ(gadget->events.EnumConnections(connections.put()), S_OK);
    // Room for two, so that S_FALSE and a count of 1 show that the dropped connection is not
    // listed.
    CONNECTDATA found[2]{};
    uint32_t count = 0;
    EXPECT_EQ(connections->Next(2, found, &count), S_FALSE);
    // Takes over the reference that Next handed out with the sink, and so releases it at the end.
    ComPtr<IUnknown> listed;
    *listed.put() = found[0].pUnk;
    EXPECT_EQ(count, 1U);
    EXPECT_TRUE(IsSameObject(listed, sink));
    EXPECT_EQ(gadget->events.Unadvise(found[0].dwCookie), S_OK);
}

TEST(Events, RefuseWhatCannotBeConnected) {
    const auto gadget = Make<Gadget>();
    // Gives the code of the failure thrown while connecting.
    auto connect = [&](const GUID& events, IUnknown* sink) {
        return FailureOf([&] { const Connection connection(gadget->unknown(), events, sink); }).hr;
    };
    EXPECT_EQ(connect(IGadget::iid, gadget->unknown()), CONNECT_E_NOCONNECTION);
    // The enumerator does not implement the event interface, so it is refused as a sink although
    // the connection point exists.
    EXPECT_EQ(connect(kGadgetEvents, MakeEnumerator({}).get()), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(gadget->events.Unadvise(1), CONNECT_E_NOCONNECTION);
}

TEST(Enumerator, EndsWithAShortBatchAndACloneKeepsItsOwnPlace) {
    const ComPtr<IEnumVARIANT> items = MakeEnumerator({1, 2, 3});
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(items->Skip(1), S_OK);
    ASSERT_EQ(items->Clone(clone.put()), S_OK);

    VARIANT batch[4]{};
    uint32_t fetched = 0;
    // One item was skipped, so asking for four yields just 2 and 3, and S_FALSE marks the short
    // batch.
    EXPECT_EQ(items->Next(4, batch, &fetched), S_FALSE);
    EXPECT_THAT((std::vector{int32_t(fetched), batch[0].lVal, batch[1].lVal}), ElementsAre(2, 2, 3));
    items->Reset();
    // The clone still stands at 2, where it was made, though the original has since run to its end
    // and been reset to 1. The fetched count may be null when a single item is asked for.
    EXPECT_EQ(clone->Next(1, batch, nullptr), S_OK);
    EXPECT_EQ(items->Next(1, batch + 1, nullptr), S_OK);
    EXPECT_THAT((std::vector{batch[0].lVal, batch[1].lVal}), ElementsAre(2, 1));
}

}  // namespace
}  // namespace orvelline::test
