#include "engine/export/FallbackFonts.h"

#include <span>

#include "platform/Files.h"
#include "platform/Fonts.h"

namespace orvelline::engine {
namespace {

// As Windows or Linux names them. Of a collection, the first face is taken.
constexpr StringView kRegular[] = {
    u"arial.ttf",      u"LiberationSans-Regular.ttf",
    u"DejaVuSans.ttf", u"YuGothR.ttc",
    u"msgothic.ttc",   u"msyh.ttc",
    u"msyh.ttf",       u"simsun.ttc",
    u"malgun.ttf",     u"NotoSansCJK-Regular.ttc",
};
constexpr StringView kBold[] = {
    u"arialbd.ttf",  u"LiberationSans-Bold.ttf", u"DejaVuSans-Bold.ttf", u"YuGothB.ttc", u"msyhbd.ttc", u"msyhbd.ttf",
    u"malgunbd.ttf", u"NotoSansCJK-Bold.ttc",
};

// A file that is missing, unreadable or damaged is passed over.
std::vector<std::shared_ptr<const OutlineFont>> Load(std::span<const StringView> names) {
    std::vector<std::shared_ptr<const OutlineFont>> fonts;
    for (const StringView name : names) {
        const std::optional<String> path = SystemFontFile(name);
        std::string bytes;
        if (!path || Failed(ReadWholeFile(*path, bytes))) continue;
        try {
            fonts.push_back(std::make_shared<const OutlineFont>(std::move(bytes), 0));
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
