// Turns a page, markup with <% %> blocks of JScript, into one ECMAScript program.
//
// JScript has two habits that ECMAScript lacks, and the translation spells them out for ScriptEngine:
//
//     object.Name(x)      object[["Name"]](x)              a call, which must not read Name as a property first
//     object[name](x)     object[[name]](x)                the same, of a member named at run time
//     Session("k") = x    Session("k", $assign).value = x  an assignment to a call
//
// Code that the page makes as it runs gets the same translation: eval(text) is eval($code(text)), and Function is
// $Function, which translates the body.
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
// Code alone, without markup.
std::string TranslateCode(std::string_view code);

}  // namespace orvelline::host
