// The base of the adaptors of handhelds, whose pages have neither forms nor scripts. The view state stays in the
// session, as a history of the latest states, and every link names the state of its page, so that going back works.
#pragma once

#include "controls/device/DeviceAdaptor.h"

namespace orvelline {

class MobileDeviceAdaptor : public DeviceAdaptor {
public:
    // Both raise E_FAIL without a session.
    Bag restoreViewState(const Bag& posted) override;
    Bag persistViewState(const Bag& state) override;

    bool isPostBack() override { return !serverVariable(u"QUERY_STRING").empty(); }
    // A link's event is for the control that it names, and a page's own query names none. An event whose state is
    // lost would run on the defaults, and lead elsewhere than its link says.
    bool isEventForControl(StringView target) override { return !isStateLost_ && target == controlName(); }
    bool isMobileDevice() const override { return true; }
    void writeNotices(IHtmlTextWriter& writer) override;
    void writeLine(IHtmlTextWriter& writer, StringView text) override;

protected:
    explicit MobileDeviceAdaptor(ISorvaneServerControl& control);

private:
    ComPtr<ISessionObject> requireSession() const;
    String getViewStateSessionKey() const;
    // Where the session keeps the history of the control of that name on this page.
    String sessionKeyOf(StringView name) const;
    // The links name that state of the history; none before the state is saved.
    void setStateOfLinks(StringView index);
    // Drops the oldest state when the history is full, and gives the index for a new one.
    int32_t makeRoomInHistory();

    // The page's address and query, and the keys of the control before those of the state.
    String linkAddress_;
    Bag history_;
    // How many states the history has dropped.
    int32_t removalCounter_ = 0;
    // The link named a state that the session does not hold: it has dropped it, begun another history since, or the
    // phone keeps no cookie.
    bool isStateLost_ = false;
    // The link names this control, not another of its page.
    bool isLinkOfControl_ = false;
    // The id of the history that a request without a state has just ended.
    String previousHistoryId_;
};

}  // namespace orvelline
