// The record in which a viewer describes its current view to the page script.
#pragma once

#include "contracts/ReportViewer.h"
#include "platform/ComObject.h"
#include "support/Boundary.h"

namespace orvelline {

// Holds a snapshot of a view as plain values, with a getter and a setter for each. CreateViewInfo
// fills in the group and, if there is one, the subreport; the zoom factor and page number are left
// for its caller. The record has no link back to a viewer, so writing a property changes the
// record alone. Values are stored without a range check, and a field nobody sets keeps the default
// given at its declaration.
class SorvaneReportViewInfo final : public ComObject<ISorvaneReportViewInfo, ISupportErrorInfo> {
public:
    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL get_GroupPath(BSTR* path) noexcept override { return AnswerOrInvalidArg(path, groupPath_); }
    HRESULT COMCALL put_GroupPath(BSTR path) noexcept override { return Store(groupPath_, path); }
    HRESULT COMCALL get_GroupName(BSTR* name) noexcept override { return AnswerOrInvalidArg(name, groupName_); }
    HRESULT COMCALL put_GroupName(BSTR name) noexcept override { return Store(groupName_, name); }
    HRESULT COMCALL get_GroupNamePath(BSTR* namePath) noexcept override {
        return AnswerOrInvalidArg(namePath, groupNamePath_);
    }
    HRESULT COMCALL put_GroupNamePath(BSTR namePath) noexcept override { return Store(groupNamePath_, namePath); }
    HRESULT COMCALL get_GroupLevel(int32_t* level) noexcept override { return AnswerOrInvalidArg(level, groupLevel_); }
    HRESULT COMCALL put_GroupLevel(int32_t level) noexcept override { return Store(groupLevel_, level); }
    HRESULT COMCALL get_SubreportName(BSTR* name) noexcept override { return AnswerOrInvalidArg(name, subreportName_); }
    HRESULT COMCALL put_SubreportName(BSTR name) noexcept override { return Store(subreportName_, name); }
    HRESULT COMCALL get_SubreportXPos(int32_t* x) noexcept override { return AnswerOrInvalidArg(x, subreportXPos_); }
    HRESULT COMCALL put_SubreportXPos(int32_t x) noexcept override { return Store(subreportXPos_, x); }
    HRESULT COMCALL get_SubreportYPos(int32_t* y) noexcept override { return AnswerOrInvalidArg(y, subreportYPos_); }
    HRESULT COMCALL put_SubreportYPos(int32_t y) noexcept override { return Store(subreportYPos_, y); }
    HRESULT COMCALL get_SubreportPageNumber(int32_t* page) noexcept override {
        return AnswerOrInvalidArg(page, subreportPageNumber_);
    }
    HRESULT COMCALL put_SubreportPageNumber(int32_t page) noexcept override {
        return Store(subreportPageNumber_, page);
    }
    HRESULT COMCALL get_SubreportContainingGroupPath(BSTR* path) noexcept override {
        return AnswerOrInvalidArg(path, subreportContainingGroupPath_);
    }
    HRESULT COMCALL put_SubreportContainingGroupPath(BSTR path) noexcept override {
        return Store(subreportContainingGroupPath_, path);
    }
    HRESULT COMCALL get_ZoomFactor(int32_t* percent) noexcept override {
        return AnswerOrInvalidArg(percent, zoomFactor_);
    }
    HRESULT COMCALL put_ZoomFactor(int32_t percent) noexcept override { return Store(zoomFactor_, percent); }
    HRESULT COMCALL get_PageNumber(int32_t* page) noexcept override { return AnswerOrInvalidArg(page, pageNumber_); }
    HRESULT COMCALL put_PageNumber(int32_t page) noexcept override { return Store(pageNumber_, page); }

private:
    // An empty text stands for a part that the view lacks. In the main report the group texts and
    // the subreport texts are all empty.
    String groupPath_;
    String groupName_;
    String groupNamePath_;
    String subreportName_;
    String subreportContainingGroupPath_;
    // Stays -1 unless the group's level is above 0: CreateViewInfo passes on a level of 2, but
    // skips a level of 0.
    int32_t groupLevel_ = -1;
    // The position and page of the subreport stay -1 when the view is not in one, which tells that
    // case from a subreport at position 0.
    int32_t subreportXPos_ = -1;
    int32_t subreportYPos_ = -1;
    int32_t subreportPageNumber_ = -1;
    // In percent, so an untouched record reads as full size.
    int32_t zoomFactor_ = 100;
    // 0 is no page, as long as the viewer has not filled in the number.
    int32_t pageNumber_ = 0;
};

}  // namespace orvelline
