#include "engine/export/FallbackFonts.h"

#include <span>

#include "platform/Files.h"
#include "platform/Fonts.h"

namespace orvelline::engine {
namespace {

struct FontFileName {
    StringView name;  // as Windows or Linux names it
    uint32_t face;    // in a collection
};

constexpr FontFileName kRegular[] = {
    {u"arial.ttf", 0},
    {u"LiberationSans-Regular.ttf", 0},
    {u"DejaVuSans.ttf", 0},
    {u"YuGothR.ttc", 0},
    {u"msgothic.ttc", 0},
    {u"msyh.ttc", 0},
    {u"simsun.ttc", 0},
    {u"malgun.ttf", 0},
    {u"NotoSansCJK-Regular.ttc", 0},
};
constexpr FontFileName kBold[] = {
    {u"arialbd.ttf", 0},          {u"LiberationSans-Bold.ttf", 0},
    {u"DejaVuSans-Bold.ttf", 0},  {u"YuGothB.ttc", 0},
    {u"msyhbd.ttc", 0},           {u"malgunbd.ttf", 0},
    {u"NotoSansCJK-Bold.ttc", 0},
};

// A file that is missing, unreadable or damaged is passed over.
std::vector<std::shared_ptr<const OutlineFont>> Load(std::span<const FontFileName> names) {
    std::vector<std::shared_ptr<const OutlineFont>> fonts;
    for (const FontFileName& each : names) {
        const std::optional<String> path = SystemFontFile(each.name);
        std::string bytes;
        if (!path || Failed(ReadWholeFile(*path, bytes))) continue;
        try {
            fonts.push_back(std::make_shared<const OutlineFont>(std::move(bytes), each.face));
        } catch (const FontDamaged&) {
        }
    }
    return fonts;
}

}  // namespace

const std::vector<std::shared_ptr<const OutlineFont>>& FallbackFonts(bool bold) {
    static const auto regular = Load(kRegular);
    if (!bold) return regular;
    static const auto heavy = [] {
        auto fonts = Load(kBold);
        fonts.insert(fonts.end(), regular.begin(), regular.end());
        return fonts;
    }();
    return heavy;
}

}  // namespace orvelline::engine
