/*
 * Finds the system's fonts by file name and reads each on first use. FallbackFonts gives one of
 * two fixed lists of pointers into static arrays, and get loads the font behind a pointer. Threads
 * may share a font, since call_once lets one of them read while the others wait. A file that is
 * absent or damaged stays null and is not tried again.
 */
#include "engine/export/FallbackFonts.h"

#include "platform/Files.h"
#include "platform/Fonts.h"

namespace orvelline::engine {
namespace {

// As Windows or Linux names them. Of a collection, the first face is taken.
const FallbackFont kRegular[] = {
    FallbackFont(u"arial.ttf"),      FallbackFont(u"LiberationSans-Regular.ttf"),
    FallbackFont(u"DejaVuSans.ttf"), FallbackFont(u"YuGothR.ttc"),
    FallbackFont(u"msgothic.ttc"),   FallbackFont(u"msyh.ttc"),
    FallbackFont(u"msyh.ttf"),       FallbackFont(u"simsun.ttc"),
    FallbackFont(u"malgun.ttf"),     FallbackFont(u"NotoSansCJK-Regular.ttc"),
};
const FallbackFont kBold[] = {
    FallbackFont(u"arialbd.ttf"),         FallbackFont(u"LiberationSans-Bold.ttf"),
    FallbackFont(u"DejaVuSans-Bold.ttf"), FallbackFont(u"YuGothB.ttc"),
    FallbackFont(u"msyhbd.ttc"),          FallbackFont(u"msyhbd.ttf"),
    FallbackFont(u"malgunbd.ttf"),        FallbackFont(u"NotoSansCJK-Bold.ttc"),
};

}  // namespace

const OutlineFont* FallbackFont::get() const {
    std::call_once(read_, [this] {
        const std::optional<String> path = SystemFontFile(fileName_);
        std::string bytes;
        if (!path || Failed(ReadWholeFile(*path, bytes))) return;
        // An exception that left the lambda would leave read_ unset, and the next call would read
        // the damaged file again.
        try {
            font_ = std::make_unique<const OutlineFont>(std::move(bytes), 0);
        } catch (const std::exception&) {  // a damaged file, however it shows
        }
    });
    return font_.get();
}

const std::vector<const FallbackFont*>& FallbackFonts(bool bold) {
    static const auto fonts = [](bool withBold) {
        std::vector<const FallbackFont*> list;
        if (withBold) {
            for (const FallbackFont& font : kBold) list.push_back(&font);
        }
        for (const FallbackFont& font : kRegular) list.push_back(&font);
        return list;
    };
    // Built at the first call and then shared; the pointers stay valid because the arrays are
    // static.
    static const std::vector<const FallbackFont*> regular = fonts(false);
    static const std::vector<const FallbackFont*> heavy = fonts(true);
    return bold ? heavy : regular;
}

}  // namespace orvelline::engine
