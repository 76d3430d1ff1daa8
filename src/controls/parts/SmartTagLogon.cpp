/*
 * Turns the logon text of a smart tag into a list with at most one connection. The text is split
 * into tokens, with quotes and escapes left to the tokenizer, and read strictly from left to
 * right: first the user item, then the password item.
 */
#include "controls/parts/SmartTagLogon.h"

#include "support/ComCall.h"
#include "support/StringTokenizer.h"

namespace orvelline {

namespace {

struct LogonItem {
    String server;
    String database;
    String value;
};

// The token is consumed even when it does not match.
bool NextIs(StringTokenizer& tokens, StringView text, bool isDelimiter) {
    const auto token = tokens.nextToken();
    return token && token->isDelimiter == isDelimiter && token->text == text;
}

// The other delimiters are ordinary text here.
String ReadUpTo(StringTokenizer& tokens, StringView delimiter) {
    String text;
    while (const auto token = tokens.nextToken()) {
        if (token->isDelimiter && token->text == delimiter) break;
        text += token->text;
    }
    return text;
}

// An item under another keyword is read to its end all the same, and has no value.
LogonItem ReadItem(StringTokenizer& tokens, StringView keyword) {
    // Both tokens are taken before either result is tested, so the reader stands at the server
    // name whatever the keyword was.
    const bool hasKeyword = NextIs(tokens, keyword, false);
    const bool hasDash = NextIs(tokens, u"-", true);
    // The order inside the braces matters: they are evaluated from left to right, which reads
    // server, database and value in turn.
    LogonItem item{ReadUpTo(tokens, u"."), ReadUpTo(tokens, u"="), ReadUpTo(tokens, u";")};
    if (!hasKeyword || !hasDash) item.value.clear();
    return item;
}

}  // namespace

ComPtr<IConnectionInfos> BuildConnectionInfos(StringView text) {
    if (text.empty()) return nullptr;
    auto logons = Create(coclass::ConnectionInfos);
    StringTokenizer tokens(text, {u"-", u".", u"=", u";"}, u"\"", u"\\\"");
    const LogonItem user = ReadItem(tokens, u"user");
    if (tokens.atEnd()) return logons;

    LogonItem password = ReadItem(tokens, u"password");
    // A password for another server or database is dropped; the logon is still added, with the
    // user name alone.
    if (password.server != user.server || password.database != user.database) password.value.clear();
    const auto logon = Create(coclass::ConnectionInfo);
    Call(logon, &IConnectionInfo::putUserName, user.value);
    Call(logon, &IConnectionInfo::putPassword, password.value);
    Call(logons, &IConnectionInfos::Add, logon);
    return logons;
}

}  // namespace orvelline
