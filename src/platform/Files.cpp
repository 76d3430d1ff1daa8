#include "platform/Files.h"

namespace orvelline {

String JoinPath(StringView directory, StringView name) {
    String path(directory);
    if (!path.ends_with(kPathSeparator) && !path.ends_with(u'/')) path += kPathSeparator;
    return path.append(name);
}

}  // namespace orvelline
