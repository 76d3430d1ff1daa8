#include "platform/ModulePath.h"

#include <windows.h>

// The linker's name for the start of the image, which is the module's handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

orvelline::String orvelline::ModulePath() {
    for (String path(MAX_PATH, u'\0');; path.resize(path.size() * 2)) {
        const DWORD length =
            GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), reinterpret_cast<wchar_t*>(path.data()),
                               static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
    }
}
