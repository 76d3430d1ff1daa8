/*
 * Turns a chart into a list of coloured rectangles, paints them into an RGB picture, compresses it
 * to PNG and writes it to the image directory under a fresh GUID name. The same list serves as the
 * cache key, so two charts that look alike share one compressed picture. The file on disk is never
 * shared: each call writes its own, then records its path and size so that the oldest files can be
 * deleted once too many pile up.
 */
#include "engine/render/ChartImage.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "engine/report/SharedCache.h"
#include "platform/Files.h"
#include "support/Error.h"

namespace orvelline::engine {
namespace {

constexpr size_t kCacheBudget = 1 << 20;

using Colour = std::array<uint8_t, 3>;
// Bytes in the order red, green, blue, as the PNG writer takes them from the pixel buffer.
constexpr Colour kPaper = {0xFF, 0xFF, 0xFF};
constexpr Colour kGridLine = {0xE6, 0xEA, 0xEF};
constexpr Colour kAxis = {0x8A, 0x96, 0xA5};
constexpr Colour kGain = {0x1F, 0x5F, 0x99};
constexpr Colour kLoss = {0xB5, 0x48, 0x3A};

struct Rectangle {
    Box box;
    Colour colour;
};

// From the back to the front; the first is the whole picture.
std::vector<Rectangle> RectanglesOf(const Chart& chart) {
    std::vector<Rectangle> rectangles = {{{0, 0, chart.width, chart.height}, kPaper}};
    for (const Chart::Tick& tick : chart.ticks) {
        rectangles.push_back({{chart.plot.x, tick.y, chart.plot.width, 1}, kGridLine});
    }
    // Since y grows downwards, a bar that starts above the zero line is a gain: with zeroY at 100,
    // a bar at y 60 is blue, one at y 100 red. The axis comes after the bars so that it stays
    // visible across them.
    for (const Chart::Bar& bar : chart.bars) rectangles.push_back({bar.box, bar.box.y < chart.zeroY ? kGain : kLoss});
    rectangles.push_back({{chart.plot.x, chart.zeroY, chart.plot.width, 1}, kAxis});
    return rectangles;
}

// Each rectangle adds the same number of bytes, so equal keys mean equal lists. This holds while
// Box is plain numbers without padding or pointers.
std::string KeyOf(const std::vector<Rectangle>& rectangles) {
    std::string key;
    for (const Rectangle& rectangle : rectangles) {
        key.append(reinterpret_cast<const char*>(&rectangle.box), sizeof rectangle.box);
        key.append(rectangle.colour.begin(), rectangle.colour.end());
    }
    return key;
}

struct Png {
    std::string file;

    size_t bytes() const { return file.size(); }
};

// The first rectangle sets the size, which must be at least one pixel each way, and later
// rectangles cover earlier ones.
Png Paint(const std::vector<Rectangle>& rectangles) {
    const int width = rectangles.front().box.width;
    const int height = rectangles.front().box.height;
    std::vector<Colour> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (const auto& [box, colour] : rectangles) {
        // Clipping keeps the fill inside its row. In a picture 100 wide, x -5 with width 20 fills
        // 0 to 15, and x 120 gives 100 for both edges, so nothing is filled.
        const int left = std::clamp(box.x, 0, width);
        const int right = std::clamp(box.x + box.width, left, width);
        for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, height); ++y) {
            std::fill_n(pixels.begin() + y * width + left, right - left, colour);
        }
    }

    // Nearly every row repeats the one above it, so trying the other filters would only cost time.
    constexpr int kUpFilter = 2;
    // The filter is a global of the library. Setting it through a static's initialiser does so
    // once, even when several threads paint at the same time.
    [[maybe_unused]] static const int filter = stbi_write_force_png_filter = kUpFilter;
    int size = 0;
    // A stride of zero means rows without gaps. The library allocates the result with malloc,
    // hence std::free.
    const std::unique_ptr<unsigned char, void (*)(void*)> file(
        stbi_write_png_to_mem(pixels.front().data(), 0, width, height, sizeof(Colour), &size), std::free);
    if (!file) Raise(E_OUTOFMEMORY);
    return {std::string(file.get(), file.get() + size)};
}

// Most are gone already when they go from here: the image handler deletes each that it sends.
class WrittenImages {
public:
    void add(String path, size_t bytes) {
        const std::lock_guard lock(mutex_);
        written_.push_back({std::move(path), bytes});
        bytes_ += bytes;
        // An image larger than the whole byte bound removes even itself; the sum is then zero and
        // the loop ends on an empty queue.
        while (written_.size() > kMostUnfetchedImages || bytes_ > kMostUnfetchedImageBytes) {
            RemoveFile(written_.front().path);
            bytes_ -= written_.front().bytes;
            written_.pop_front();
        }
    }

private:
    struct Image {
        String path;
        size_t bytes;
    };

    std::mutex mutex_;
    std::deque<Image> written_;
    size_t bytes_ = 0;
};

}  // namespace

String WriteChartImage(const Chart& chart, StringView directory) {
    // Compressing costs many times what the rest of a page does, and readers ask for the same charts again and again.
    static SharedCache<Png> cache(kCacheBudget);
    const std::vector<Rectangle> rectangles = RectanglesOf(chart);
    const std::shared_ptr<const Png> png = cache.get(KeyOf(rectangles), {}, [&] { return Paint(rectangles); });

    // A cached picture still needs a new name, because the file goes once it is sent and a second
    // reader would find a shared one missing.
    GUID id;
    CheckHR(CoCreateGuid(&id));
    const String name = ToString(id) + u".png";
    String path = JoinPath(directory, name);
    const HRESULT hr = directory.empty() ? kFileNotFound : WriteNewFile(path, png->file);
    if (Failed(hr)) RaiseComposedError(hr, u"The chart could not be written to the image directory.");
    static WrittenImages written;
    // Recorded only after a successful write, so the queue holds no path that was never created.
    written.add(std::move(path), png->bytes());
    return name;
}

}  // namespace orvelline::engine
