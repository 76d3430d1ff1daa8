/*
 * Fetches one named item from a collection of the ASP request and converts it to text.
 */
#include "support/RequestValue.h"

#include "support/ComCall.h"
#include "support/VariantConversion.h"

namespace orvelline {

String GetRequestValue(IRequest* request, RequestCollection collection, StringView name) {
    if (!request) Raise(E_INVALIDARG);
    // Any value but the first two reads the query string.
    const auto getter = collection == RequestCollection::ServerVariables ? &IRequest::get_ServerVariables
                        : collection == RequestCollection::Form          ? &IRequest::get_Form
                                                                         : &IRequest::get_QueryString;
    const Variant item = Get(Get(request, getter), &IRequestDictionary::get_Item, name);
    // A failed conversion raises instead of giving an empty text.
    return ChangeVariantType(item, VT_BSTR).toString();
}

}  // namespace orvelline
