// The file that stands in for the viewer's registry key: Name=value lines, blank lines, and comments after # or ;.
// Spaces and tabs around a name or a value do not count, nor does a byte-order mark at the start of the file; every
// other character does.
#pragma once

#include <string>

namespace orvelline::host {

// Throws std::runtime_error with the file and the line, but never with a value, which may be a secret.
void LoadSettings(const std::string& file);

}  // namespace orvelline::host
