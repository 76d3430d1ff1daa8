/*
 * Copies what the page script gave into entries that the report's collections already hold, and
 * adds no entries of its own. Parameters are paired by their name and report name, logons by the
 * attributes of their connections. A single given logon may skip that comparison and serve every
 * connection.
 */
#include "controls/framework/UserDefinedValues.h"

#include "support/Bag.h"
#include "support/Items.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

// The report name keeps parameters of the same name in different reports apart. Only ASCII letters
// are folded: "Region" equals "REGION", but accented letters must agree in case.
std::pair<String, String> FoldedNames(IParameterField& field) {
    return {ToLowerAscii(Get(field, &IField::getName)), ToLowerAscii(Get(field, &IParameterField::getReportName))};
}

void AddUserDefinedParameter(IParameterField& given, IParameterFields& fields) {
    NameFailure(u"addUserDefinedParameter failed", [&] {
        const auto names = FoldedNames(given);
        // Without this, a nameless field would pair with any nameless field of the same report.
        if (names.first.empty()) return;
        for (const auto& item : Items(fields)) {
            const auto field = TryQuery<IParameterField>(item);
            if (!field) return;
            if (FoldedNames(*field) != names) continue;
            Call(field, &IParameterField::putCurrentValues, Get(given, &IParameterField::getCurrentValues));
            return;
        }
    });
}

// Without attributes on either side there is no match. The given bag is the one asked, with the
// actual bag as the argument.
bool DescribeOneConnection(const ComPtr<IConnectionInfo>& given, const ComPtr<IConnectionInfo>& logon) {
    const auto wanted = Get(given, &IConnectionInfo::getAttributes);
    const auto actual = Get(logon, &IConnectionInfo::getAttributes);
    return wanted && actual && Get(wanted, &IPropertyBag::matches, actual);
}

void AddUserDefinedLogon(const ComPtr<IConnectionInfo>& given, IConnectionInfos& logons, bool applyToAll) {
    NameFailure(u"addUserDefinedLogon failed", [&] {
        for (const auto& logon : Items(logons)) {
            if (!applyToAll && !DescribeOneConnection(given, logon)) continue;
            Call(logon, &IConnectionInfo::putUserName, Get(given, &IConnectionInfo::getUserName));
            Call(logon, &IConnectionInfo::putPassword, Get(given, &IConnectionInfo::getPassword));
            // Unless the logon is for all, only the first matching connection takes it.
            if (!applyToAll) return;
        }
    });
}

}  // namespace

void MergeUserDefinedParameters(IParameterFields* given, IParameterFields& fields) {
    if (!given) return;
    NameFailure(u"mergeUserDefinedParameters failed", [&] {
        for (const auto& item : Items(*given)) {
            const auto field = TryQuery<IParameterField>(item);
            if (!field) return;
            AddUserDefinedParameter(*field, fields);
        }
    });
}

void MergeUserDefinedLogons(IConnectionInfos* given, IConnectionInfos& logons) {
    if (!given) return;
    NameFailure(u"mergeUserDefinedLogons failed", [&] {
        const auto items = Items(*given);
        // A lone logon goes to every connection if it has no attributes to compare, or if the
        // report has just one connection. One logon with attributes against three connections is
        // compared as usual, and so are two logons against one. The size is tested first because
        // items[0] needs an item.
        const bool applyToAll =
            items.size() == 1 && (Bag(Get(items[0], &IConnectionInfo::getAttributes)).count() == 0 ||
                                  Get(logons, &IConnectionInfos::get_Count) == 1);
        for (const auto& item : items) AddUserDefinedLogon(item, logons, applyToAll);
    });
}

}  // namespace orvelline
