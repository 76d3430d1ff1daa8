/*
 * Asks for the logons that a report's connections need and checks the answers. AddLogonPrompts
 * writes a prompt for each connection, with its user, server and database but no password;
 * CheckLogons later looks among the logons for the last one that fits each connection and compares
 * its user and password with the expected ones. Both work through the same attribute names, which
 * is how an answered prompt finds its connection again.
 */
#include "engine/source/Logons.h"

#include "engine/report/ReportError.h"
#include "support/ComCall.h"
#include "support/Settings.h"

namespace orvelline::engine {
namespace {

using namespace connection_attribute;

// The time taken depends on the length of the guess alone.
bool EqualsInConstantTime(StringView guess, StringView secret) {
    // Starts with the difference in length, and bits are only ever added. The guess abab matches
    // the secret ab letter by letter when repeated, but 4 ^ 2 = 6 keeps it wrong. Being volatile,
    // it is written on each turn, so the loop cannot be cut short.
    volatile size_t difference = guess.size() ^ secret.size();
    // An empty secret would make the remainder below divide by zero, so the guess is compared with
    // itself and the length alone decides.
    const StringView repeated = secret.empty() ? guess : secret;
    for (size_t i = 0; i < guess.size(); ++i) {
        difference = difference | static_cast<size_t>(guess[i] ^ repeated[i % repeated.size()]);
    }
    return difference == 0;
}

// An attribute that the logon leaves out fits anything.
bool Fits(IConnectionInfo& logon, const ConnectionDefinition& connection, StringView subreport) {
    const ComPtr<IPropertyBag> attributes = Get(logon, &IConnectionInfo::getAttributes);
    const auto allows = [&](const char16_t* key, StringView wanted) {
        const Bstr given = attributes ? Get(attributes, &IPropertyBag::getString, key) : Bstr();
        // A logon without attributes fits every connection, as nothing it says can disagree.
        return given.empty() || EqualsIgnoreCase(given, wanted);
    };
    // The server may be given under either key; if both are given, both must match.
    return allows(kServerName, connection.server) && allows(kServerDescription, connection.server) &&
           allows(kDatabaseName, connection.database) && allows(kReportName, subreport);
}

ComPtr<IConnectionInfo> LastThatFits(IConnectionInfos* logons, const ConnectionDefinition& connection,
                                     StringView subreport) {
    // Counts down, so that a later logon overrides an earlier one: of 3, the indexes 2, 1 and 0
    // are tried. There is no falling back to an earlier logon when the one found proves wrong.
    for (int32_t index = logons ? Get(logons, &IConnectionInfos::get_Count) : 0; index-- > 0;) {
        ComPtr<IConnectionInfo> logon = Get(logons, &IConnectionInfos::get_Item, index);
        if (logon && Fits(*logon, connection, subreport)) return logon;
    }
    return nullptr;
}

bool IsRight(IConnectionInfo& logon, const ConnectionDefinition& connection, const Definition& definition) {
    const Bstr password = Get(logon, &IConnectionInfo::getPassword);
    // A null password means that none was given, and the setting is not read. An empty one is
    // compared like any other.
    if (password.isNull()) return false;
    const std::optional<String> secret = ReadViewerRegistryString(connection.passwordSetting);
    // No answer could be right, so asking again would never end.
    if (!secret) {
        RaiseFileFault(definition.name + u".json", "connections",
                       u"the setting " + Quoted(connection.passwordSetting) + u" is missing");
    }
    const bool rightUser = EqualsInConstantTime(Get(logon, &IConnectionInfo::getUserName), connection.user);
    // Both comparisons are made before they are combined; joined directly by &&, a wrong user
    // would skip the second and answer sooner.
    const bool rightPassword = EqualsInConstantTime(password, *secret);
    return rightUser && rightPassword;
}

}  // namespace

void AddLogonPrompts(IConnectionInfos& logons, const Definition& definition, StringView subreport) {
    for (const ConnectionDefinition& connection : definition.connections) {
        const auto logon = Create(coclass::ConnectionInfo);
        Call(logon, &IConnectionInfo::putKind, ConnectionKind::Database);
        Call(logon, &IConnectionInfo::putUserName, connection.user);
        const ComPtr<IPropertyBag> attributes = Get(logon, &IConnectionInfo::getAttributes);
        Call(attributes, &IPropertyBag::putString, kServerName, connection.server);
        Call(attributes, &IPropertyBag::putString, kDatabaseName, connection.database);
        // Set for a subreport alone. A logon that names a report fits no other, while one that
        // names none fits them all.
        if (!subreport.empty()) Call(attributes, &IPropertyBag::putString, kReportName, subreport);
        Call(logons, &IConnectionInfos::Add, logon);
    }
}

// Returns quietly when all connections have a right logon, or there are none. The first that lacks
// one raises, with the same message whether its logon is absent or wrong.
void CheckLogons(IConnectionInfos* logons, const Definition& definition, StringView subreport) {
    for (const ConnectionDefinition& connection : definition.connections) {
        const ComPtr<IConnectionInfo> logon = LastThatFits(logons, connection, subreport);
        if (logon && IsRight(*logon, connection, definition)) continue;
        RaiseComposedError(kLogonRequired, u"The database " + Quoted(connection.database) + u" on the server " +
                                               Quoted(connection.server) + u" needs a valid logon.");
    }
}

}  // namespace orvelline::engine
