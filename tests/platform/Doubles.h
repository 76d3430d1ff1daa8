// A scriptable object for the tests of the platform layer.
#pragma once

#include "../harness/Expect.h"
#include "platform/Events.h"

namespace orvelline::test {

inline constexpr GUID kGadgetEvents = "5E0C41D2-7A55-4F0B-9E61-1B7C0D2A6F10"_guid;

struct IGadget : Interface<"5E0C41D2-7A55-4F0B-9E61-1B7C0D2A6F11"_guid, IDispatch> {
    virtual HRESULT COMCALL get_Name(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_Name(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL get_Partner(IGadget** partner) noexcept = 0;
    virtual HRESULT COMCALL put_Partner(IGadget* partner) noexcept = 0;
    virtual HRESULT COMCALL Subtract(double from, VARIANT optionalAmount, double* rest) noexcept = 0;
    virtual HRESULT COMCALL Fail(BSTR description) noexcept = 0;
};

// One object that answers both through the vtable of IGadget and by name through its dispatch
// table. Its state is a name and a partner, which tests set and read back.
class Gadget final : public Implements<EventSource, IGadget> {
public:
    explicit Gadget(StringView name = u"") : name_(name) {}

    HRESULT COMCALL get_Name(BSTR* name) noexcept override {
        *name = HandOut<BSTR>(name_);
        return S_OK;
    }
    HRESULT COMCALL put_Name(BSTR name) noexcept override {
        name_ = Bstr::Copy(name);
        return S_OK;
    }
    HRESULT COMCALL get_Partner(IGadget** partner) noexcept override {
        *partner = HandOut<IGadget*>(partner_);
        return S_OK;
    }
    HRESULT COMCALL put_Partner(IGadget* partner) noexcept override {
        partner_ = partner;
        return S_OK;
    }
    // An optional argument that the caller left out arrives as VT_ERROR, and then 1 is taken away:
    // 5 gives 4. Any other value is converted to a double first, so 5 less the text "2" gives 3.
    HRESULT COMCALL Subtract(double from, VARIANT optionalAmount, double* rest) noexcept override {
        *rest = from - (optionalAmount.vt == VT_ERROR ? 1 : Variant(optionalAmount).toDouble());
        return S_OK;
    }
    // Both branches return E_ACCESSDENIED. An empty description leaves the thread's error record
    // as it was; any other is first put into a new record, so a test can have the failure with or
    // without details.
    HRESULT COMCALL Fail(BSTR description) noexcept override {
        if (BstrView(description).empty()) return E_ACCESSDENIED;
        ComPtr<ICreateErrorInfo> record;
        CreateErrorInfo(record.put());
        record->SetDescription(description);
        SetErrorInfo(0, TryQuery<IErrorInfo>(record).get());
        return E_ACCESSDENIED;
    }

    // Name has DISPID_VALUE and is thus the default property, which is why a gadget named 42
    // converts to the number 42. The table is static: the first call builds it and all gadgets
    // share it.
    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{IGadget::iid,
                                         {
                                             Property<&IGadget::get_Name, &IGadget::put_Name>(u"Name", DISPID_VALUE),
                                             Property<&IGadget::get_Partner, &IGadget::put_Partner>(u"Partner", 1),
                                             Method<&IGadget::Subtract>(u"Subtract", 2),
                                             Method<&IGadget::Fail>(u"Fail", 3),
                                         }};
        return table;
    }

    ConnectionPoint& events = addConnectionPoint(kGadgetEvents);

private:
    Bstr name_;
    // Holds a reference, so two gadgets that are partners of each other stay alive until one of
    // them gets another partner or null.
    ComPtr<IGadget> partner_;
};

}  // namespace orvelline::test
