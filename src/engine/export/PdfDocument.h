// Writes a PDF of texts and filled boxes, in the Helvetica that every reader has. That font shows the characters of
// Windows-1252; any other becomes a question mark. Lengths are pixels, from the page's top left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/report/PageModel.h"

namespace orvelline::engine {

struct TextStyle {
    enum class Align { Left, Centre, Right };

    int size = 11;
    bool bold = false;
    uint32_t colour = 0;  // 0xRRGGBB
    Align align = Align::Left;
};

class PdfDocument {
public:
    void beginPage(int width, int height);
    void fill(const Box& box, uint32_t colour);
    // On one line in the middle of the box's height, and narrowed where the box is too small.
    void write(const Box& box, StringView text, const TextStyle& style);

    std::string bytes(StringView title) const;

private:
    struct Sheet {
        int width;
        int height;
        std::string content;
    };

    std::vector<Sheet> sheets_;
};

}  // namespace orvelline::engine
