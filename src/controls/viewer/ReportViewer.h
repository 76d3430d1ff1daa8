// Puts ISorvaneReportViewer, or an interface that extends it, on a page viewer's implementation:
//
//     class SorvaneReportViewer final : public ReportViewer<ISorvaneReportViewerImpl, ISorvaneReportViewer> {};
#pragma once

#include "controls/framework/Control.h"
#include "controls/viewer/ISorvaneReportViewerImpl.h"

namespace orvelline {

// Maps the COM properties and methods of a page viewer onto the implementation it inherits through
// Control. Display options are read and written directly in the shared ViewerOptions, while zoom,
// searches, drills and page moves are handed to the implementation, which queues them for a later
// step of the request. A successful return from a queued call therefore means that the wish was
// recorded, not that the view has changed. Names from Impl need this-> throughout, since the base
// depends on the template's parameters and is not searched for plain names.
template <class Impl, class Dual>
class ReportViewer : public Control<Impl, Dual> {
public:
    HRESULT COMCALL get_IsDisplayGroupTree(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().isDisplayGroupTree);
    }
    // Storing the option is not enough to show a tree: showsGroupTree also requires that the agent
    // has one. With VARIANT_TRUE here and a report without groups, no width is given to a tree.
    HRESULT COMCALL put_IsDisplayGroupTree(VARIANT_BOOL value) noexcept override {
        return Store(options().isDisplayGroupTree, value);
    }
    HRESULT COMCALL get_IsDisplayPage(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().isDisplayPage);
    }
    HRESULT COMCALL put_IsDisplayPage(VARIANT_BOOL value) noexcept override {
        return Store(options().isDisplayPage, value);
    }
    HRESULT COMCALL get_IsDisplayToolbar(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().isDisplayToolbar);
    }
    HRESULT COMCALL put_IsDisplayToolbar(VARIANT_BOOL value) noexcept override {
        return Store(options().isDisplayToolbar, value);
    }
    HRESULT COMCALL get_IsBestFitPage(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().isBestFitPage);
    }
    // Also decides about scrolling: pageScrollsByItself is true only for a control that has the
    // page to itself and has this option off.
    HRESULT COMCALL put_IsBestFitPage(VARIANT_BOOL value) noexcept override {
        return Store(options().isBestFitPage, value);
    }
    HRESULT COMCALL get_IsSeparatePages(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().isSeparatePages);
    }
    HRESULT COMCALL put_IsSeparatePages(VARIANT_BOOL value) noexcept override {
        return Store(options().isSeparatePages, value);
    }

    HRESULT COMCALL get_HasPageNavigationButtons(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasPageNavigationButtons);
    }
    HRESULT COMCALL put_HasPageNavigationButtons(VARIANT_BOOL value) noexcept override {
        return Store(options().hasPageNavigationButtons, value);
    }
    HRESULT COMCALL get_HasGotoPageButton(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasGotoPageButton);
    }
    HRESULT COMCALL put_HasGotoPageButton(VARIANT_BOOL value) noexcept override {
        return Store(options().hasGotoPageButton, value);
    }
    HRESULT COMCALL get_HasSearchButton(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasSearchButton);
    }
    HRESULT COMCALL put_HasSearchButton(VARIANT_BOOL value) noexcept override {
        return Store(options().hasSearchButton, value);
    }
    HRESULT COMCALL get_HasRefreshButton(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasRefreshButton);
    }
    HRESULT COMCALL put_HasRefreshButton(VARIANT_BOOL value) noexcept override {
        return Store(options().hasRefreshButton, value);
    }
    HRESULT COMCALL get_HasZoomFactorList(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasZoomFactorList);
    }
    HRESULT COMCALL put_HasZoomFactorList(VARIANT_BOOL value) noexcept override {
        return Store(options().hasZoomFactorList, value);
    }
    HRESULT COMCALL get_HasPrintButton(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasPrintButton);
    }
    HRESULT COMCALL put_HasPrintButton(VARIANT_BOOL value) noexcept override {
        return Store(options().hasPrintButton, value);
    }
    // This getter and get_HasSorvaneLogo pass an error code of their own, which the other toolbar
    // options do not. Keep it when tidying up, because the HRESULT is part of what callers see.
    HRESULT COMCALL get_HasExportButton(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasExportButton, E_INVALIDARG);
    }
    HRESULT COMCALL put_HasExportButton(VARIANT_BOOL value) noexcept override {
        return Store(options().hasExportButton, value);
    }
    HRESULT COMCALL get_HasViewList(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasViewList);
    }
    HRESULT COMCALL put_HasViewList(VARIANT_BOOL value) noexcept override {
        return Store(options().hasViewList, value);
    }
    HRESULT COMCALL get_HasToggleGroupTreeButton(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasToggleGroupTreeButton);
    }
    HRESULT COMCALL put_HasToggleGroupTreeButton(VARIANT_BOOL value) noexcept override {
        return Store(options().hasToggleGroupTreeButton, value);
    }
    HRESULT COMCALL get_HasSorvaneLogo(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, options().hasSorvaneLogo, E_INVALIDARG);
    }
    HRESULT COMCALL put_HasSorvaneLogo(VARIANT_BOOL value) noexcept override {
        return Store(options().hasSorvaneLogo, value);
    }

    // This option and the next answer through a different helper than the toolbar options above,
    // so the getters are not interchangeable by copying.
    HRESULT COMCALL get_ShowAllPageIds(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, options().showAllPageIds);
    }
    HRESULT COMCALL put_ShowAllPageIds(VARIANT_BOOL value) noexcept override {
        return Store(options().showAllPageIds, value);
    }
    HRESULT COMCALL get_RenderAsHTML32(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, options().renderAsHtml32);
    }
    HRESULT COMCALL put_RenderAsHTML32(VARIANT_BOOL value) noexcept override {
        return Store(options().renderAsHtml32, value);
    }

    // Asks for the queued factor before the current one, so that a script which sets the zoom and
    // reads it back in the same request is not told the old value. The lambda lets the work run
    // inside Answer, where a failure can still become an HRESULT.
    HRESULT COMCALL get_ZoomFactor(int32_t* percent) noexcept override {
        return Answer(percent, [&] { return this->queuedOrCurrentZoomFactor(); });
    }
    HRESULT COMCALL put_ZoomFactor(int32_t percent) noexcept override {
        return this->guard([&] { this->queueZoomFactor(percent); });
    }
    // Reading goes straight to the option, but writing goes through the implementation, which may
    // refuse a ratio and return its own HRESULT.
    HRESULT COMCALL get_PageToTreeRatio(double* ratio) noexcept override {
        return Answer(ratio, options().pageToTreeRatio);
    }
    // No guard stands around this call, and an exception that leaves a noexcept method ends the
    // process. The implementation must therefore report its failures by HRESULT.
    HRESULT COMCALL put_PageToTreeRatio(double ratio) noexcept override { return this->setPageToTreeRatio(ratio); }
    HRESULT COMCALL get_HyperlinkTarget(BSTR* target) noexcept override { return this->getHyperlinkTarget(target); }
    HRESULT COMCALL put_HyperlinkTarget(BSTR target) noexcept override { return this->putHyperlinkTarget(target); }
    // The agent keeps this setting, not ViewerOptions, so it is looked for in vain among the
    // options.
    HRESULT COMCALL get_IsEnableDrillDown(VARIANT_BOOL* value) noexcept override {
        // The agent is asked before Answer is entered, so its getter must not throw.
        return Answer(value, this->pageAgent_.getIsEnableDrillDown());
    }
    HRESULT COMCALL put_IsEnableDrillDown(VARIANT_BOOL value) noexcept override {
        this->pageAgent_.setIsEnableDrillDown(value);
        return S_OK;
    }
    HRESULT COMCALL get_CurrentViewInfo(ISorvaneReportViewInfo** info) noexcept override {
        return AnswerOrInvalidArg(info, [&] { return this->currentViewInfo(); });
    }
    // The pointer starts out null and nothing in this class creates a toolbar; the implementation
    // fills it.
    HRESULT COMCALL get_Toolbar(IToolbar** toolbar) noexcept override {
        return AnswerOrInvalidArg(toolbar, this->toolbar_);
    }

    // The moves are queued under the same words that the toolbar sends as commands. ShowNextPage
    // queues "next" with an empty value, and ShowNthPage(7) queues "gotopage" with the value 7.
    HRESULT COMCALL ShowNextPage() noexcept override { return queueMove(page_move::kNext); }
    HRESULT COMCALL ShowPreviousPage() noexcept override { return queueMove(page_move::kPrevious); }
    HRESULT COMCALL ShowLastPage() noexcept override { return queueMove(page_move::kLast); }
    HRESULT COMCALL ShowFirstPage() noexcept override { return queueMove(page_move::kFirst); }
    // The number is not checked here: 0 or a page beyond the end is queued like any other, since
    // the length of the report need not be known yet.
    HRESULT COMCALL ShowNthPage(int32_t page) noexcept override { return queueMove(page_move::kGoTo, page); }
    HRESULT COMCALL SearchText(BSTR text, SrSearchDirection direction) noexcept override {
        return this->guard([&] { this->queueSearch(text, direction); });
    }
    // The path and name are only passed on; like a search, the drill waits in the queue, and a
    // failure to queue it is what guard reports.
    HRESULT COMCALL DrillDown(IGroupPath* path, BSTR groupName) noexcept override {
        return this->guard([&] { this->queueDrillDown(path, groupName); });
    }
    // Returns the implementation's HRESULT as it is, without guard, so navigateTo has to keep its
    // exceptions to itself.
    HRESULT COMCALL NavigateTo(BSTR dataContext, BSTR objectName) noexcept override {
        return this->navigateTo(dataContext, objectName);
    }

private:
    // Saves the getters and setters above from repeating this->, and gives a reference, so that
    // Store changes the viewer's own options and not a copy.
    ViewerOptions& options() { return this->options_; }
    // Adding an entry can fail, for instance for want of memory, and the callers are noexcept, so
    // it happens inside guard.
    HRESULT queueMove(StringView move, const Variant& page = {}) noexcept {
        return this->guard([&] { this->addActionStackEntry(move, page); });
    }
};

}  // namespace orvelline
