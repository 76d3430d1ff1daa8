/*
 * Builds a toolbar from buttons, text boxes and combo boxes, renders it to markup and checks the
 * links and scripts that come out. The constructor hands the builder's controls to the toolbar
 * before a test has added one, so controls added later show up in the next render. Each render
 * sets up a fresh renderer, which lets a test add a control and render again.
 */
#include "RenderFixture.h"
#include "controls/framework/ToolbarBuilder.h"

namespace orvelline::engine {
namespace {

class ToolbarMarkup : public testing::Test {
protected:
    ToolbarMarkup() { Call(toolbar_, &IToolbar::putControls, tools_.controls()); }

    ComPtr<IToolbarComboBoxControl> addComboBox(StringView name) {
        const auto items = Create(coclass::Strings);
        Call(items, &IStrings::Add, u"plain");
        // Item 1 holds markup, quotes, a percent escape and a backslash, so selecting or listing
        // it exercises the escaping.
        Call(items, &IStrings::Add, FromUtf8(kHostile));
        return tools_.addComboBox(name, name, {95, 23}, items);
    }
    std::string render(const Coclass<IToolbarRenderer>& renderer = coclass::ToolbarRenderer) const {
        return Render(NewRenderer(renderer), toolbar_);
    }

    ToolbarBuilder tools_;
    ComPtr<IToolbar> toolbar_ = Create(coclass::Toolbar);
};

TEST_F(ToolbarMarkup, EnabledButtonsSendTheirCommandOrFollowTheirLink) {
    tools_.addButton({.id = u"prev", .image = u"prevd.gif", .enabled = false});
    tools_.addButton({.id = u"more", .name = u"navresults", .caption = u"More >>", .value = u"2"});
    tools_.addButton({.id = u"help", .name = u"/help.htm", .isLink = true, .linkTarget = u"_blank"});
    // The disabled button and the link give no event. A name takes the place of the id in tb; a
    // button without a name, like results below, sends its id.
    EXPECT_THAT(EventsIn(render()), ElementsAre("tb=navresults|text=2|"));
    EXPECT_THAT(render(),
                testing::AllOf(HasSubstr("More &gt;&gt;"), HasSubstr("href=\"/help.htm\" target=\"_blank\"")));

    // The value closes the script string and opens it again around a call. EventsIn would reject
    // that, because it wants the first quote to end the script, so the raw markup is searched
    // instead.
    tools_.addButton({.id = u"results", .value = u"' + CreateFormula() + '"});
    EXPECT_THAT(render(), HasSubstr("'tb=results&amp;text=' + CreateFormula() + '')"));
}

TEST_F(ToolbarMarkup, BoxesSendWhatTheyHoldAtTheTimeOfTheClick) {
    const auto box = tools_.addTextBox(u"searchtext", 95, FromUtf8(kHostile));
    tools_.addButton({.id = u"search", .image = u"search.gif", .tooltip = u"<x>", .textBox = box.get()});
    Call(addComboBox(u"views"), &IToolbarComboBoxControl::putSelectedIndex, 1);
    const std::string markup = render();
    EXPECT_THAT(markup, Not(HasSubstr("<x>")));
    for (const char* part : {"'tb=searchtext&amp;text=' + srBoxText(this, 'searchtext')",
                             "'tb=search&amp;text=' + srBoxText(this, 'searchtext')",
                             "'tb=views&amp;index=' + this.selectedIndex", "<option selected>&lt;x&gt;"}) {
        EXPECT_THAT(markup, HasSubstr(part));
    }
}

TEST_F(ToolbarMarkup, EveryItemOfAMenuCanBeChosen) {
    addComboBox(u"zoom");
    const auto menu = addComboBox(u"fields");
    Call(menu, &IToolbarComboBoxControl::putIsScriptLink, true);
    Call(menu, &IToolbarComboBoxControl::putLinkPrefix, u"javascript:add('");
    Call(menu, &IToolbarComboBoxControl::putLinkSuffix, u"');");
    const std::string markup = render(coclass::InteractiveToolbarRenderer);
    EXPECT_THAT(EventsIn(markup), ElementsAre("index=0|tb=zoom|", "index=1|tb=zoom|"));
    // Two escapings are stacked here: a backslash for the script string, then entities for the
    // attribute. The percent sign becomes %25, so that %27 is still %27 once the link has been
    // decoded.
    EXPECT_THAT(markup, HasSubstr(R"("javascript:add('\x3Cx&gt;\&quot;\');%2527\\&amp;a=+é日');")"));
}

TEST_F(ToolbarMarkup, InsertedControlsKeepTheirOrderAndGoNoFurtherThanTheEnd) {
    tools_.addButton({.id = u"own"});
    ToolbarBuilder others;
    others.addButton({.id = u"a"});
    others.addButton({.id = u"b"});
    Call(toolbar_, &IToolbar::insertControls, 0, others.controls());
    // By now the toolbar holds three controls, so index 9 lies past the end and the controls are
    // appended.
    Call(toolbar_, &IToolbar::insertControls, 9, others.controls());
    EXPECT_THAT(EventsIn(render()), ElementsAre("tb=a|", "tb=b|", "tb=own|", "tb=a|", "tb=b|"));
}

}  // namespace
}  // namespace orvelline::engine
