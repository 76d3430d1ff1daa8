// Keeps a password from standing in a document as readable text. It has no key and is no encryption: a document that
// leaves the server must be sealed as a whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvelline {

enum class ScrambleFormat {
    Unmarked = 514,  // Only read.
    Current = 800,
};

// Its own inverse.
std::string ScrambleBytes(std::string_view bytes, ScrambleFormat format);

// The count and the bytes, six bits to a character from '0' to 'o'.
std::string ScrambleBytesToText(std::string_view bytes);
// Nothing for any other text.
std::optional<std::string> ScrambleTextToBytes(std::string_view text);

// No bytes give no text.
std::string ScramblePasswordText(std::string_view bytes);
// Never fails: a text that is not packed is taken for scrambled bytes.
std::string UnscramblePasswordText(std::string_view text);

}  // namespace orvelline
