// How a PDF draws a report's chart: its title, ticks and bars, and as many of its labels as fit side by side. With the
// colours and spacing that the PDF's pages share.
#pragma once

#include <cstdint>

#include "engine/export/PdfDocument.h"

namespace orvelline::engine {
namespace pdf_look {

inline constexpr uint32_t kAccent = 0x1F5F99;
inline constexpr uint32_t kInk = 0x1D2733;
inline constexpr uint32_t kFaintInk = 0x5B6773;
inline constexpr uint32_t kRule = 0xD5DBE3;
inline constexpr uint32_t kBand = 0xF3F5F8;
inline constexpr uint32_t kWhite = 0xFFFFFF;
// Between a cell's text and its edges.
inline constexpr int kPadding = 8;

}  // namespace pdf_look

// With the page's margin on the left, and `top` above it.
void DrawChart(PdfDocument& pdf, const Chart& chart, int top);

}  // namespace orvelline::engine
