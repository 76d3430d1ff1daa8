// One answer of a page as text, the same from both hosts: the status, the content type, the headers, a blank line and
// the body.
#pragma once

#include <string>

#include "host/asp/Response.h"

namespace orvelline {

inline std::string DescribeAnswer(const host::ResponseData& answer) {
    std::string text = std::to_string(answer.status) + '\n' + answer.contentType.value_or("") + '\n';
    for (const auto& [name, value] : answer.headers) text += name + ": " + value + '\n';
    return text + '\n' + answer.body;
}

}  // namespace orvelline
