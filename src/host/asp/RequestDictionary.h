// One collection of a request: its query, its form or its server variables. Names are case-blind.
#pragma once

#include <map>

#include "contracts/Asp.h"
#include "host/asp/FormFields.h"
#include "platform/ComObject.h"

namespace orvelline::host {

class RequestDictionary final : public ComObject<IRequestDictionary> {
public:
    // The encoded text is what the collection as a whole converts to.
    explicit RequestDictionary(std::vector<FormField> fields, std::string encoded = {});

    bool contains(StringView name) const { return positions_.contains(FoldCase(name)); }
    ComPtr<IStringList> valuesOf(StringView name) const;

    HRESULT COMCALL get_Item(VARIANT nameOrIndex, VARIANT* item) noexcept override;
    HRESULT COMCALL get__NewEnum(IUnknown** enumerator) noexcept override;
    HRESULT COMCALL get_Count(int32_t* count) noexcept override;
    HRESULT COMCALL get_Key(VARIANT index, VARIANT* name) noexcept override;
    const DispatchTable& dispatchTable() const override;

private:
    std::vector<String> names_;
    std::vector<std::vector<String>> values_;
    std::map<String, size_t> positions_;  // Not hashed: the sender chooses the names.
    std::string encoded_;
};

}  // namespace orvelline::host
