#include "contracts/GroupPath.h"

#include <algorithm>

#include "engine/data/DataClasses.h"
#include "engine/data/DataObject.h"
#include "support/StringHelpers.h"
#include "support/xml/PropertyElements.h"

namespace orvelline::engine {
namespace {

constexpr size_t kMaxPositionDigits = 9;

std::vector<int32_t> ParsePositions(StringView text) {
    std::vector<int32_t> positions;
    if (text.empty()) return positions;
    for (const String& digits : SplitText(text, u"-")) {
        if (digits.empty() || digits.size() > kMaxPositionDigits ||
            !std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) {
            RaiseComposedError(E_INVALIDARG, u"The group path \"" + String(text) +
                                                 u"\" is not a row of positions, such as \"0-2-1\".");
        }
        positions.push_back(ParseLong(digits));
    }
    return positions;
}

class GroupPath final : public SerializableImpl<IGroupPath, CopyableObject> {
public:
    GroupPath() : SerializableImpl(Serve<GroupPath>(coclass::GroupPath)) {}

    HRESULT COMCALL get_Item(int32_t index, VARIANT* number) noexcept override {
        return Answer(number, [&] {
            if (index < 0 || static_cast<size_t>(index) >= positions_.size()) Raise(DISP_E_BADINDEX);
            return positions_[index];
        });
    }
    HRESULT COMCALL get_Count(int32_t* count) noexcept override { return Answer(count, positions_.size()); }
    HRESULT COMCALL Equals(IGroupPath* other, VARIANT_BOOL* equal) noexcept override {
        return Answer(equal, [&] { return other && equals(other); });
    }
    HRESULT COMCALL getLevel(int32_t* level) noexcept override { return get_Count(level); }
    HRESULT COMCALL getText(BSTR* text) noexcept override {
        return Answer(text, [&] { return asText(); });
    }
    HRESULT COMCALL putText(BSTR text) noexcept override {
        return Boundary([&] { positions_ = ParsePositions(BstrView(text)); });
    }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{IGroupPath::iid,
                                         {
                                             Property<&IGroupPath::get_Item>(u"Item", collection_dispid::kItem),
                                             Property<&IGroupPath::get_Count>(u"Count", collection_dispid::kCount),
                                             Method<&IGroupPath::Equals>(u"Equals", collection_dispid::kEquals),
                                             Property<&IGroupPath::getLevel>(u"Level", 1),
                                             Property<&IGroupPath::getText, &IGroupPath::putText>(u"Text", 2),
                                         }};
        return table;
    }

private:
    String asText() const {
        String text;
        for (const int32_t position : positions_) text.append(text.empty() ? u"" : u"-").append(ToString(position));
        return text;
    }

    void copyInto(IUnknown* target, bool) override { Call(Query<IGroupPath>(target), &IGroupPath::putText, asText()); }
    bool hasSameValue(IUnknown* object) override {
        const auto other = TryQuery<IGroupPath>(object);
        return other && Get(other, &IGroupPath::getText).view() == asText();
    }
    void save(const XmlElement& element, ISerializationContext* context) override {
        WriteStringProperty(element, u"Text", asText(), context);
    }
    void load(const XmlElement& element, ISerializationContext*) override {
        positions_ = ParsePositions(ReadStringProperty(element, u"Text"));
    }

    std::vector<int32_t> positions_;
};

class TotallerNodeID final : public PlainData<ITotallerNodeID> {
public:
    TotallerNodeID() : SerializableImpl(Serve<TotallerNodeID>(coclass::TotallerNodeID)) {}

    HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept override { return Answer(path, groupPath_); }
    HRESULT COMCALL putGroupPath(IGroupPath* path) noexcept override { return Store(groupPath_, path); }
    HRESULT COMCALL getGroupName(BSTR* name) noexcept override { return Answer(name, groupName_); }
    HRESULT COMCALL putGroupName(BSTR name) noexcept override { return Store(groupName_, name); }
    HRESULT COMCALL getGroupNamePath(BSTR* namePath) noexcept override { return Answer(namePath, groupNamePath_); }
    HRESULT COMCALL putGroupNamePath(BSTR namePath) noexcept override { return Store(groupNamePath_, namePath); }

    const DispatchTable& dispatchTable() const override {
        using I = ITotallerNodeID;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getGroupPath, &I::putGroupPath>(u"GroupPath", 1),
                                             Property<&I::getGroupName, &I::putGroupName>(u"GroupName", 2),
                                             Property<&I::getGroupNamePath, &I::putGroupNamePath>(u"GroupNamePath", 3),
                                         }};
        return table;
    }

private:
    std::vector<Member> members() override {
        return {{u"GroupPath", groupPath_}, {u"GroupName", groupName_}, {u"GroupNamePath", groupNamePath_}};
    }

    ComPtr<IGroupPath> groupPath_;
    Bstr groupName_;
    Bstr groupNamePath_;
};

}  // namespace

std::vector<ClassEntry> GroupClasses() {
    return {Serve<GroupPath>(coclass::GroupPath), Serve<TotallerNodeID>(coclass::TotallerNodeID)};
}

}  // namespace orvelline::engine
