// The texts that Windows has of its own: the narrow code page, and the messages of HRESULTs (in English only).
#include <memory>

#include <iconv.h>

#include "platform/ComError.h"

namespace orvelline {
namespace {

struct Message {
    HRESULT hr;
    StringView text;
};

// SystemMessage gives an empty text for a code that is not listed, so a code added to LastError in
// Files.cpp has no message without an entry here.
constexpr Message kMessages[] = {
    {S_OK, u"The operation completed successfully."},
    {E_NOTIMPL, u"Not implemented"},
    {E_NOINTERFACE, u"No such interface supported"},
    {E_POINTER, u"Invalid pointer"},
    {MakeResult(0x80004004), u"Operation aborted"},
    {E_FAIL, u"Unspecified error"},
    {E_UNEXPECTED, u"Catastrophic failure"},
    {ResultFromWin32(2), u"The system cannot find the file specified."},
    {ResultFromWin32(3), u"The system cannot find the path specified."},
    {ResultFromWin32(4), u"The system cannot open the file."},
    {E_ACCESSDENIED, u"Access is denied."},
    {ResultFromWin32(6), u"The handle is invalid."},
    {ResultFromWin32(13), u"The data is invalid."},
    {E_OUTOFMEMORY, u"Not enough storage is available to complete this operation."},
    {ResultFromWin32(80), u"The file exists."},
    {E_INVALIDARG, u"The parameter is incorrect."},
    {ResultFromWin32(112), u"There is not enough space on the disk."},
    {ResultFromWin32(123), u"The filename, directory name, or volume label syntax is incorrect."},
    {ResultFromWin32(183), u"Cannot create a file when that file already exists."},
    {ResultFromWin32(206), u"The filename or extension is too long."},
    {CLASS_E_NOAGGREGATION, u"Class does not support aggregation (or class object is remote)"},
    {CLASS_E_CLASSNOTAVAILABLE, u"ClassFactory cannot supply requested class"},
    {REGDB_E_CLASSNOTREG, u"Class not registered"},
    {CO_E_CLASSSTRING, u"Invalid class string"},
    {DISP_E_UNKNOWNINTERFACE, u"Unknown interface."},
    {DISP_E_MEMBERNOTFOUND, u"Member not found."},
    {DISP_E_PARAMNOTFOUND, u"Parameter not found."},
    {DISP_E_TYPEMISMATCH, u"Type mismatch."},
    {DISP_E_UNKNOWNNAME, u"Unknown name."},
    {DISP_E_NONAMEDARGS, u"No named arguments."},
    {DISP_E_BADVARTYPE, u"Bad variable type."},
    {DISP_E_EXCEPTION, u"Exception occurred."},
    {DISP_E_OVERFLOW, u"Out of present range."},
    {DISP_E_BADINDEX, u"Invalid index."},
    {DISP_E_BADPARAMCOUNT, u"Invalid number of parameters."},
};

}  // namespace

// Narrow text is UTF-8 here, while the two functions for the system code page use Windows-1252.
std::string ToNarrow(StringView text) { return ToUtf8(text); }
String FromNarrow(std::string_view bytes) { return FromUtf8(bytes); }

std::optional<std::string> ToSystemCodePage(StringView text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text) {
        const std::optional<char> byte = ToWindows1252(c);
        // All or nothing: one character without a Windows-1252 byte, such as あ, discards the whole
        // result.
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

String FromSystemCodePage(std::string_view bytes) {
    String text;
    text.reserve(bytes.size());
    // unsigned char keeps bytes from 0x80 up from becoming negative where char is signed.
    for (const unsigned char byte : bytes) text += FromWindows1252(byte);
    return text;
}

std::string ToShiftJis(StringView text) {
    // The memory of the text is passed as it stands, which fits UTF-16LE on a little-endian
    // machine.
    iconv_t opened = iconv_open("CP932", "UTF-16LE");
    if (reinterpret_cast<intptr_t>(opened) == -1) throw _com_error(E_FAIL);
    // Closes the converter on every way out, also when the allocation below throws.
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    // A UTF-16 unit takes at most two bytes in CP932 and a question mark takes one, so room cannot
    // run out.
    std::string bytes(2 * text.size(), '\0');
    char* out = bytes.data();
    size_t room = bytes.size();
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t left = 2 * text.size();
    while (left > 0 && iconv(opened, &in, &left, &out, &room) == static_cast<size_t>(-1)) {
        *out++ = '?';
        --room;
        in += 2;
        left -= 2;
    }
    bytes.resize(bytes.size() - room);
    return bytes;
}

String SystemMessage(HRESULT hr, LANGID language) {
    constexpr LANGID kNeutral = 0x00;
    constexpr LANGID kEnglish = 0x09;
    // The low ten bits are the language without the country: 1033 gives 9 and passes, 1031 gives 7
    // and gets an empty text.
    if (const LANGID primary = language & 0x3FF; primary != kNeutral && primary != kEnglish) return {};
    for (const Message& message : kMessages) {
        if (message.hr == hr) return String(message.text);
    }
    return {};
}

}  // namespace orvelline
