// The file that stands in for the viewer's registry key: Name=value lines, blank lines, and comments after # or ;.
#pragma once

#include <string>

namespace orvelline::host {

// Throws std::runtime_error with the file and the line, but never with a value, which may be a secret.
void LoadSettings(const std::string& file);

}  // namespace orvelline::host
