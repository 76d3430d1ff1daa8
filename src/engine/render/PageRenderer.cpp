/*
 * Connects the page writer to its COM interface. The setters gather options, write() reads the
 * page and passes both to WritePage(), and the height can be asked for afterwards. Renderers that
 * share one MultiPageRenderContext count their pages together, so that only the first page brings
 * the script and style.
 */
#include "engine/render/PageWriter.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/report/PageContent.h"
#include "support/ComCall.h"
#include "support/Saturate.h"

namespace orvelline::engine {
namespace {

class MultiPageRenderContext final : public ComObject<IMultiPageRenderContext> {
public:
    // Answers with the count before this page, so the first call gives 0, the second 1.
    HRESULT COMCALL beginPage(int32_t* index) noexcept override { return Answer(index, pageCount_++); }

private:
    int32_t pageCount_ = 0;
};

class PageRenderer final : public Renderer<IPageRenderer> {
public:
    HRESULT COMCALL putMultiPageContext(IMultiPageRenderContext* context) noexcept override {
        return Store(context_, context);
    }
    // A page looks the same on its own and among others.
    HRESULT COMCALL putIsSeparatePages(VARIANT_BOOL) noexcept override { return S_OK; }
    HRESULT COMCALL putEncodeHtmlForSingleLineFieldObjects(VARIANT_BOOL encode) noexcept override {
        return Store(options_.encodesFields, encode);
    }
    HRESULT COMCALL putShowAllPageIds(VARIANT_BOOL show) noexcept override { return Store(options_.showsIds, show); }
    HRESULT COMCALL putLeftOffset(int32_t pixels) noexcept override { return Store(options_.left, pixels); }
    HRESULT COMCALL putTopOffset(int32_t pixels) noexcept override { return Store(options_.top, pixels); }
    // Every link carries its whole path.
    HRESULT COMCALL putViewGroupPath(BSTR) noexcept override { return S_OK; }
    HRESULT COMCALL putIsPartsView(VARIANT_BOOL isPartsView) noexcept override {
        return Store(options_.isPartsView, isPartsView);
    }
    // Zero until a page has been written, then the height of the last one.
    HRESULT COMCALL getPageHeight(int32_t* pixels) noexcept override { return Answer(pixels, pageHeight_); }
    // The margins are part of the sheet, and nothing may cover them.
    HRESULT COMCALL getContentHeight(int32_t* pixels) noexcept override { return Answer(pixels, pageHeight_); }

private:
    void write(IUnknown* item, Rendering& out) override {
        const Page page = ReadPage(item);
        // Without a context each page counts as the first. With one, beginPage() moves the count
        // on, so it must be called exactly once per page.
        options_.isFirstInDocument = !context_ || Get(context_, &IMultiPageRenderContext::beginPage) == 0;
        WritePage(out, page, options_);
        // The height includes the zoom: 500 at a zoom of 1.5 gives 750.
        pageHeight_ = Saturate(page.height * out.settings.zoom);
    }

    ComPtr<IMultiPageRenderContext> context_;
    PageOptions options_;
    int32_t pageHeight_ = 0;
};

}  // namespace

std::vector<ClassEntry> PageRendererClasses() {
    return {Serve<PageRenderer>(coclass::PageRenderer), Serve<MultiPageRenderContext>(coclass::MultiPageRenderContext)};
}

}  // namespace orvelline::engine
