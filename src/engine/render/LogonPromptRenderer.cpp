/*
 * Writes a panel that asks for a user name and password for the report's connections that have no
 * password yet. write() walks the collection, filters it and hands each remaining connection to
 * writeLogon(), between openPanel() and closePanel().
 */
#include <set>

#include "engine/render/PromptRenderer.h"
#include "engine/render/RenderClasses.h"
#include "support/Items.h"
#include "support/PromptFields.h"

namespace orvelline::engine {
namespace {

void WriteFact(Markup& html, StringView label, StringView text) {
    // A server, database or subreport without a name gets no row.
    if (text.empty()) return;
    html << u"<div class=\"srrow\"><span>" << Escaped(label) << u"</span> <b>" << Escaped(text) << u"</b></div>\n";
}

class LogonPromptRenderer final : public PromptRenderer {
    void write(Markup& html, IUnknown* collection) const override {
        const ComPtr<IConnectionInfos> connections = Query<IConnectionInfos>(collection);
        openPanel(html, texts().logon.title, texts().logon.hint);
        // A field that stood twice would be posted as both texts with a comma between them.
        std::set<String> asked;
        for (const auto& connection : Items(*connections)) {
            // A password that is not null counts as given, so its connection is not asked for
            // again.
            if (!Get(connection, &IConnectionInfo::getPassword).isNull()) continue;
            const LogonTarget target(*connection);
            // The first connection with a given field name wins, and its user name fills the
            // field; later ones are passed over.
            if (!asked.insert(target.userFieldName()).second) continue;
            writeLogon(html, target, Get(connection, &IConnectionInfo::getUserName));
        }
        closePanel(html, texts().logon.submit);
    }

    void writeLogon(Markup& html, const LogonTarget& target, StringView userName) const {
        const auto& words = texts().logon;
        html << u"<fieldset>\n";
        WriteFact(html, words.server, target.server);
        WriteFact(html, words.database, target.database);
        WriteFact(html, words.subreport, target.reportName);
        // The user name is filled in from the connection, the password field carries no value.
        html << u"<label class=\"srrow\"><span>" << Escaped(words.userName) << u"</span> <input type=\"text\" name=\""
             << Escaped(target.userFieldName()) << u"\" value=\"" << Escaped(userName) << u"\"></label>\n"
             << u"<label class=\"srrow\"><span>" << Escaped(words.password)
             << u"</span> <input type=\"password\" name=\"" << Escaped(target.passwordFieldName())
             << u"\"></label>\n</fieldset>\n";
    }
};

}  // namespace

std::vector<ClassEntry> LogonPromptClasses() { return {Serve<LogonPromptRenderer>(coclass::LogonPromptRenderer)}; }

}  // namespace orvelline::engine
