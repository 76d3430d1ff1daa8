#include "support/NestingGuard.h"

#include "platform/Xml.h"

namespace orvelline {
namespace {

thread_local int depth = 0;

}  // namespace

NestingGuard::NestingGuard(SourceLine where) {
    // The innermost object's properties take the last level, so whatever can be saved can be parsed again.
    if (depth + 1 >= kMaxXmlDepth) RaiseComposedError(E_FAIL, u"Objects are nested too deeply.", where);
    ++depth;
}

NestingGuard::~NestingGuard() { --depth; }

}  // namespace orvelline
