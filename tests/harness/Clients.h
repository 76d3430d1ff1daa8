// What clients send: our own sample of user agents and Accept headers, for sweeps over every control.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace orvelline::test {

// Phones of WAP, i-mode and MIDP kinds, handhelds, browsers old and new, robots, scripts, and some agents that no
// client would send; each in a few forms, over fifteen hundred in all.
std::vector<std::string> UserAgents();
// Accept headers, from none at all and "*/*" to ones that name no type of ours or hold control characters.
std::span<const char* const> AcceptHeaders();

}  // namespace orvelline::test
