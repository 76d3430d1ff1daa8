// Turns a page, markup with <% %> blocks of JScript, into one ECMAScript program.
//
// JScript has two habits that ECMAScript lacks, and the translation spells them out for ScriptEngine:
//
//     object.Name(x)      object[["Name"]](x)              a call, which must not read Name as a property first
//     Session("k") = x    Session("k", $assign).value = x  an assignment to a call
#pragma once

#include <string>
#include <vector>

namespace orvelline::host {

struct PageError {
    int line;
    std::string message;
};

struct PageProgram {
    std::string code;
    std::vector<std::string> texts;  // The markup between the blocks; $text(n) writes one.
    std::vector<int> pageLines;      // For each line of the code, the page's line that it came from.

    int pageLineOf(int codeLine) const;
};

// Throws a PageError.
PageProgram TranslatePage(std::string_view page);

}  // namespace orvelline::host
