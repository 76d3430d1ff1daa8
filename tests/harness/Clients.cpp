/*
 * Builds the browser identities and Accept headers that tests can send as a client. Products()
 * crosses short lists of names, versions and systems into whole User-Agent strings, and
 * UserAgents() then repeats each of them with four endings. The Accept headers are a fixed list
 * that is handed out as it stands. Nothing here keeps state between calls, and the order of the
 * results is the same every time.
 */
#include "harness/Clients.h"

#include <initializer_list>

namespace orvelline::test {
namespace {

// Each block below adds one family of clients, with as many agents as the product of its two list
// lengths. Together with the long one at the end that makes 450.
std::vector<std::string> Products() {
    std::vector<std::string> agents;
    // Appends join(first, second) for every pair, with the second list varying fastest. The join
    // alone decides the order of the parts and what stands between them.
    const auto each = [&](std::initializer_list<const char*> firsts, std::initializer_list<const char*> seconds,
                          const auto& join) {
        for (const char* first : firsts) {
            for (const char* second : seconds) agents.push_back(join(std::string(first), std::string(second)));
        }
    };
    const auto models = {"SY01", "SH02",   "KC11",         "TS21",    "HI01",
                         "CA22", "MOT-V3", "SAMSUNG-A800", "SIE-C35", "ALCATEL"};
    // The link version is the first three characters of the browser's: "4.1.26l" gives
    // "UP.Link/4.1", and "3.04" gives "UP.Link/3.0".
    each({"3.04", "3.1", "4.1.26l", "4.1.26c4", "5.0.3.3", "6.2.3.3.c.1.101"}, models,
         [](const std::string& version, const std::string& model) {
             return model + " UP.Browser/" + version + " (GUI) UP.Link/" + version.substr(0, 3);
         });
    // The join adds no separator, so each product ends with its own: "UP.Browser/3.04-SY01", but
    // "UP/4.0.6c SY01".
    each({"UP.Browser/3.04-", "UP/4.0.6c ", "UP.Link/5.1 ", "Rainbow/4.0 ", "Nokia-MIT-Browser/3.0 ", "up "}, models,
         [](const std::string& product, const std::string& model) { return product + model; });
    each({"7110", "6210", "6310i", "3510i", "6230", "N70-1", "E61", "7650"}, {"1.0 (04.67)", "2.0 (03.14)", "4.80"},
         [](const std::string& model, const std::string& version) { return "Nokia" + model + "/" + version; });
    each(
        {"Ericsson R320s", "Ericsson T68", "SonyEricssonK750i", "SonyEricssonW810i", "SAMSUNG-SGH-E250", "LG-KG800",
         "MOT-RAZRV3", "BlackBerry8700", "Nokia6230i", "SIE-S65"},
        {"/R1A", "/R1AA Browser/SEMC-Browser/4.2 Profile/MIDP-2.0 Configuration/CLDC-1.1",
         "/1.0 Profile/MIDP-1.0 Configuration/CLDC-1.0", "/4.1.0 Profile/MIDP-2.0 Configuration/CLDC-1.1 VendorID/100"},
        [](const std::string& model, const std::string& rest) { return model + rest; });
    each({"P503i", "N503i", "F505i", "SH506iC", "D506i", "N900i", "P900i"},
         {"", "/c10", "/c20/TB", " (c100;TB;W24H12)"}, [](const std::string& model, const std::string& rest) {
             // The leading space in the last ending selects the newer form, "DoCoMo/2.0 P503i
             // (c100;TB;W24H12)". The others, the empty one included, give the form with slashes,
             // such as "DoCoMo/1.0/P503i/c10".
             return (rest.starts_with(" ") ? "DoCoMo/2.0 " : "DoCoMo/1.0/") + model + rest;
         });
    // The browser comes first in the result although the platform is the first argument:
    // "Mozilla/4.0 (compatible; MSIE 3.02; PalmOS; U)".
    each({"Windows CE; PPC; 240x320", "Windows CE; Smartphone; 176x220", "PalmOS; U", "PalmSource; Blazer 3.0",
          "compatible; AvantGo 3.2", "BlackBerry; U; BlackBerry 9800; en"},
         {"MSIE 3.02", "MSIE 4.01", "MSIE 6.0", "rv:1.8", "U"},
         [](const std::string& platform, const std::string& browser) {
             return "Mozilla/4.0 (compatible; " + browser + "; " + platform + ")";
         });
    // Every version meets every system, so unlikely pairs arise too, such as MSIE 2.0 with
    // Trident/7.0.
    each({"2.0", "3.0", "3.01", "4.0", "4.01", "5.0", "5.01", "5.5", "6.0", "7.0", "8.0", "9.0", "10.0", "11.0"},
         {"Windows 95", "Windows 98", "Windows NT 4.0", "Windows NT 5.0", "Windows NT 5.1", "Windows NT 6.1", "Mac_PPC",
          "Windows NT 10.0; Trident/7.0"},
         [](const std::string& version, const std::string& system) {
             return "Mozilla/4.0 (compatible; MSIE " + version + "; " + system + ")";
         });
    each({"Mozilla/4.78 [en] (X11; U; Linux 2.4.7 i686)", "Mozilla/4.08 [en] (Win98; I ;Nav)",
          "Mozilla/5.0 (Windows; U; Win98; en-US; rv:0.9.4) Gecko/20011019 Netscape6/6.2",
          "Mozilla/5.0 (Windows; U; Windows NT 5.1; en-US; rv:1.4) Gecko/20030624 Netscape/7.1",
          "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.7) Gecko/20040614 Firefox/0.9",
          "Mozilla/5.0 (Macintosh; U; PPC Mac OS X; en) AppleWebKit/125.2 (KHTML, like Gecko) Safari/125.8",
          "Opera/7.11 (Windows NT 5.1; U) [en]", "Opera/9.80 (J2ME/MIDP; Opera Mini/4.2.14912/870; U; en)",
          "Lynx/2.8.5rel.1 libwww-FM/2.14", "Links (2.1pre15; Linux 2.6.8 i686; 80x24)", "w3m/0.5.1",
          "Mozilla/2.02 (OS/2; U)", "Epoch/1.0", "Konqueror/3.5"},
         {"", " extra"}, [](const std::string& agent, const std::string& rest) { return agent + rest; });
    // The last engine also holds the Chrome and Safari tokens, so code that looks for those finds
    // them in an Edge agent as well.
    each({"Windows NT 10.0; Win64; x64", "Macintosh; Intel Mac OS X 14_2", "X11; Linux x86_64",
          "iPhone; CPU iPhone OS 17_2", "Linux; Android 14; Pixel 8", "iPad; CPU OS 16_6 like Mac OS X"},
         {"AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36", "Gecko/20100101 Firefox/121.0",
          "AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1",
          "AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91"},
         [](const std::string& system, const std::string& engine) { return "Mozilla/5.0 (" + system + ") " + engine; });
    each({"Googlebot/2.1", "bingbot/2.0", "YandexBot/3.0", "Baiduspider/2.0", "DuckDuckBot/1.1", "Slurp"},
         {"", " (+http://www.example.com/bot.html)"}, [](const std::string& bot, const std::string& rest) {
             return "Mozilla/5.0 (compatible; " + bot + rest + ")";
         });
    // The second list holds one empty string because with no element the inner loop would add
    // nothing. An empty agent and a single space are among the firsts.
    each({"curl/7.68.0", "Wget/1.21.2", "python-requests/2.31.0", "Java/1.8.0_151", "Go-http-client/1.1",
          "libwww-perl/6.67", "JDK/1.4", "PHP/8.2", "okhttp/4.12.0", "Apache-HttpClient/4.5.14 (Java/17.0.9)",
          "node-fetch/1.0", "Office", "srsmarttag", "", " ", "Mozilla", "MSIE;", "msie 4.0 up.browser",
          "DoCoMo UP.Browser"},
         {""}, [](const std::string& agent, const std::string&) { return agent; });
    // Bytes that no client should send: control characters, broken UTF-8, quotes and a great length.
    each({"UP.Browser/4.1\x01\x7F", "DoCoMo/1.0/\xC3(\xED\xA0\x80", "Mozilla/5.0 \"><script>", "Nokia\t7110/1.0",
          "\xFF\xFE UP.Link/3.2", "$$UP.Browser/4 $(x)"},
         {"", " padded"}, [](const std::string& agent, const std::string& rest) { return agent + rest; });
    // 4012 characters long, and added outside the helper, so it has no padded twin here.
    agents.push_back("Mozilla/5.0 " + std::string(4000, 'x'));
    return agents;
}

// Covers an empty header, wildcards, quality values, upper case and, last, separators with no
// media type between them.
const char* const kAcceptHeaders[] = {
    "",
    "*/*",
    "text/html, */*",
    "text/vnd.wap.wml, image/vnd.wap.wbmp",
    "application/xml;q=0.9, text/html;q=0.8",
    "image/png, application/json",
    "TEXT/VND.WAP.WML;q=0.5, */*;q=0.1",
    ",;,\x01",
};

}  // namespace

// Makes a new list on each call. The empty variant keeps the product as it is, so 450 products
// give 1800 agents, and the empty product yields endings on their own, such as " [ja]".
std::vector<std::string> UserAgents() {
    std::vector<std::string> agents;
    for (const std::string& product : Products()) {
        for (const char* variant : {"", " [ja]", " Profile/MIDP-2.0", " (Windows NT 5.1; rv:11.0)"}) {
            agents.push_back(product + variant);
        }
    }
    return agents;
}

// The span refers to a static array, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const char* const> AcceptHeaders() { return kAcceptHeaders; }

}  // namespace orvelline::test
