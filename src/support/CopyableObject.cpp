/*
 * Puts the checks for a null or identical object, and a NestingGuard against deep walks, in front
 * of the copying and comparing that derived classes supply; a clone is a copy into a newly created
 * object.
 */
#include "support/CopyableObject.h"

#include "support/NestingGuard.h"

namespace orvelline {

ComPtr<IUnknown> CopyableObject::clone(bool deep) {
    const ComPtr<ObjectCore> copy = classEntry().create();
    copyTo(copy->unknown(), deep);
    return copy->unknown();
}

void CopyableObject::copyTo(IUnknown* target, bool deep) {
    if (!target) Raise(E_POINTER);
    if (IsSameObject(target, unknown())) return;
    const NestingGuard level;
    copyInto(target, deep);
}

bool CopyableObject::equals(IUnknown* other) {
    if (!other) Raise(E_POINTER);
    if (IsSameObject(other, unknown())) return true;
    const NestingGuard level;
    return hasSameValue(other);
}

}  // namespace orvelline
