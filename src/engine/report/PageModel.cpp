/*
 * Joins the numbers of a position with hyphens; an empty position gives an empty text.
 */
#include "engine/report/PageModel.h"

namespace orvelline::engine {

String PositionText(const Position& position) {
    String text;
    for (const int32_t number : position) text += (text.empty() ? u"" : u"-") + ToString(number);
    return text;
}

}  // namespace orvelline::engine
