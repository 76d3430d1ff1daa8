/*
 * Runs small page sources through Page and compares what each one writes with an expected text.
 * Output gives each source an exchange and a response of its own and returns the response's body,
 * so a failure shows up in the same string as the page's text. Most tests list pairs of source and
 * full output for ExpectOutputs, while the test of failures compares only how the output starts.
 */
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "host/Page.h"

namespace orvelline::host {
namespace {

// What the page writes, followed by "!LINE MESSAGE" when it fails.
std::string Output(std::string_view source) {
    // The name k comes twice, so its text is "one, two" and its second item "two". The value of e
    // is one character outside the basic plane, which a script must see as two UTF-16 units.
    const test::Exchange exchange({.query = "k=one&k=two&e=%F0%9F%98%80"});
    const ComPtr<Response> response = Make<Response>();
    try {
        Page(source).run(*exchange.request(), *response, *exchange.session());
    } catch (const PageError& error) {
        response->append('!' + std::to_string(error.line) + ' ' + error.message);
    }
    return response->data().body;
}

void ExpectOutputs(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [source, output] : cases) EXPECT_EQ(Output(source), output) << source;
}

TEST(Page, MixesMarkupAndCode) {
    // A line break right after a closing %> is not written. The last case depends on it: text
    // between the closing brace and "else" would part the two. In the third case the closing %>
    // also ends a // comment.
    ExpectOutputs({
        {"", ""},
        {"\xEF\xBB\xBF<%@ LANGUAGE = \"JScript\" %>\r\n<% Response.Write('é') %>\r\n", "é"},
        {"<% for (var i = 0; i < 2; i++) { %>\"\\<%= i; %> <%= i // last %><% } %>", "\"\\0 0\"\\1 1"},
        {"<% if (false) { %>a<% } %>\n<% else { // no %>b<% } %>", "b"},
    });
}

TEST(Page, RewritesCallsOnlyInCode) {
    // What looks like a call or an assignment inside a string, a comment or a regular expression
    // must stay as it is. A slash is the hard part: after "if (a)" it opens an expression, after
    // "a++" it divides. So the last case gives 6 / 2 + 1 = 4.
    ExpectOutputs({
        {R"js(<%= 'a.b(\') = ' + "c.d()" /* e.f(' */ %>)js", "a.b(') = c.d()"},
        {R"js(<%= /[/'].a(b)=/.exec('/.ab=')[0] + 6 / 3 + "/".concat(1.5.toFixed(0), 2..toString()) %>)js",
         "/.ab=2/22"},
        {"<% var a = 4; (a) = 6; if (a) /'/.test(a); %><%= a++ / 2 + '/'.length %>", "4"},
    });
}

TEST(Page, ReachesObjectsAsJScriptDoes) {
    // Names are found in any case and items count from 1. Timeout turns the text '5' into a
    // number: the query has two names, so 2 + 5 gives 7 and not "25". A boolean written by itself
    // is "True", but one that the script has joined to a string is "true". End must get past the
    // page's own catch, or "b" would be written and the endless loop entered.
    ExpectOutputs({
        {"<%= Request.querystring('K') %>|<%= Request.QueryString.Item('k')(2) %>", "one, two|two"},
        {"<%= String(Request.Form('none')) === '' %> <%= Request('k') == 'one, two' %>", "True True"},
        {"<% var e = Request('e') + '' %><%= e.length %><%= e %><%= e == '😀' %>😀", "2😀True😀"},
        {"<% Session('n') = 1; Session.Value('N') += 1.5 %><%= Session('n') %> <%= typeof Session('x') %>",
         "2.5 undefined"},
        {"<% Session('d') = new Date(2001, 1, 3) %><%= Session('d').getMonth() %>", "1"},
        {"<% Session('o') = Request.QueryString; Session.Timeout = '5' %><%= Session('o').Count + Session.Timeout %>",
         "7"},
        {"<%= Server.HTMLEncode('<\"&') %><%= null %><%= [1, 2] %>", "&lt;&quot;&amp;1,2"},
        {"<%= Server. HTMLEncode('<') + Server.HTMLEncode/*c*/('>') + Server/*c*/./*c*/HTMLEncode // c\n('&') %>",
         "&lt;&gt;&amp;"},
        {"<%= Server\n  .HTMLEncode\n  ('<') + Response. Buffer /* not called */ %>", "&lt;true"},
        // A // comment ends at each line break that the script engine knows.
        {"<% Response.Write // c\r('b'); Response.Write // c\xE2\x80\xA8('c') %>", "bc"},
        {"a<% try { Response.End() } catch (e) { %>b<% Response.Clear() } for (;;); %>", "a"},
    });
}

// A call of a member that the page names at run time is a call, as in JScript, and so is one in code that the page
// makes as it runs.
TEST(Page, CallsAMemberNamedAtRunTime) {
    // The page's own variable called Function must not stop a later "new Function" from working,
    // and a comment left open inside eval is an error that the page can catch.
    ExpectOutputs({
        {"<% var n = 'Write'; Response[n]('a'); Response['Write']('b') %>", "ab"},
        {"<% eval('Response.Write(\\'c\\')'); (new Function('r', 'r.Write(1 + 1)'))(Response) %>", "c2"},
        {"<%= Function('return 6 * 7')() %> <%= typeof Function() %> <% var Function = 0 %><%= new Function('a', 'b', "
         "'return a + b')(1, 2) %>",
         "42 function 3"},
        {"<% try { eval('/* open') } catch (e) { %><%= e.name %><% } %>", "SyntaxError"},
        {"<% var v = 'Value'; Session[v]('k') = 3; eval('Session(\\'k\\') += 1') %><%= Session('k') %>", "4"},
        {"<% var q = Request.QueryString, get = 'Item' %><%= q[get]('k')(2) %> <%= eval('Request(\\'k\\')') %>",
         "two one, two"},
        {"<% var n = 'CreateObject'; try { Server[n]('No.Such') } catch (e) { %><%= e.description %><% } %>",
         "Cannot create \"No.Such\": Invalid class string"},
    });
    // Taking a method as a value fails at that line, whereas a property such as Response.Buffer
    // can be read without a call.
    EXPECT_EQ(Output("<% var make = Server.CreateObject %>"),
              "!1 Error: Invalid number of parameters: call \"CreateObject\" where the page names it, as in "
              "object.CreateObject(...) or object[name](...), not through a variable. (0x8002000E)");
}

TEST(Page, GivesAFailedCallsNumberAndDescriptionToTheScript) {
    // The shift by 0 makes the signed error number unsigned. Without it the text would be
    // "-7ffdfff5".
    ExpectOutputs({
        {"<% try { Request('k')(3) } catch (e) { %><%= (e.number >>> 0).toString(16) %> <%= e.description %><% } %>",
         "8002000b Index out of range"},
    });
}

TEST(Page, ReportsTheLineOfAFailureAndKeepsWhatWasWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\n<%= 1 %><% %>\n<%\nServer.CreateObject('No.Such') %>b", "a\n1!4 Error: Cannot create \"No.Such\""},
        {"<%\nfunction f() {\nthrow 'up' }\n%><% f() %>", "!3 up"},
        {"<% /*\n*/ Response.Colour = 1 %>", "!2 Error: The object has no property or method \"Colour\""},
        {"<% // a\r/* b\xE2\x80\xA9 */\r\nServer.CreateObject('No.Such') %>", "!4 Error: Cannot create"},
        {"<% Session.Timeout = 'soon' %>", "!1 Error: Type mismatch"},
        {"<% function f() { f(); return 1 } f() %>", "!1 RangeError"},
        {"a<%= 1 %>\n<% var = %>\n\nb", "!2 SyntaxError"},
        {"\n<% a", "!2 the block has no closing"},
        {"<%@ Language=VBScript %>", "!1 the only language is JScript"},
    };
    for (const auto& [source, start] : cases) EXPECT_THAT(Output(source), testing::StartsWith(start)) << source;
}

}  // namespace
}  // namespace orvelline::host
