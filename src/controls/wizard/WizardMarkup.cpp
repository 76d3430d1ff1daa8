// The wizard's markup. The ids and the hidden inputs are those that search.js reads.
#include "controls/device/PostBackNames.h"
#include "controls/device/SorvaneReportDeviceInfo.h"
#include "controls/framework/ToolbarBuilder.h"
#include "controls/wizard/BooleanSearchControl.h"
#include "support/BstrFormatter.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/Items.h"

namespace orvelline {

namespace {

// A Japanese condition reads field, particle, value, comparison.
constexpr LCID kJapanese = 0x411;

// Opens a bold element that whoever writes it has to close after the heading.
constexpr StringView kHeadingStart = u"<b>&nbsp;&nbsp;&nbsp;";
// The script has to split on exactly this text: "A" and "B" travel as "A*|*|B". It differs from
// the "*$*" between the field names that a tab posts.
constexpr StringView kListSeparator = u"*|*|";

// In the order of their codes.
constexpr StringId kComparisonCaptions[] = {StringId::IsEqualTo,     StringId::IsGreaterThan,
                                            StringId::IsLessThan,    StringId::IsGreaterOrEqual,
                                            StringId::IsLessOrEqual, StringId::IsNotEqualTo};

// One table cell, to stand between the two lists of renderSelectFieldsPage. The functions it calls
// belong to the page's script.
constexpr StringView kMoveButtons =
    u"<td><table>"
    u"<tr><td><input type=button value=\">\" style=\"width:32\" onClick=\"addToSelected();\"></td></tr>"
    u"<tr><td><input type=button value=\">>\" style=\"width:32\" onClick=\"addAllToSelected();\"></td></tr>"
    u"<tr><td><input type=button value=\"<\" style=\"width:32\" onClick=\"addToUnselected();\"></td></tr>"
    u"<tr><td><input type=button value=\"<<\" style=\"width:32\" onClick=\"addAllToUnselected();\"></td></tr>"
    u"</table></td>\r\n";

// The options have no value attribute, so a browser takes the text itself as the value. The names
// are escaped but the id is written as it stands, so it must be plain text.
void WriteFieldList(WideStringBuilder& html, StringView id, const std::vector<Bstr>& names, size_t rows) {
    html << u"<td valign=top><select id=\"" << id << u"\" name=\"" << id << u"\" multiple=true size=\"" << rows
         << u"\">\r\n";
    for (const Bstr& name : names) html << u"<option>" << EscapeHtml(name) << u"</option>";
    html << u"</select></td>\r\n";
}

// Only the value is escaped. The id doubles as the name, so the script can look it up and a form
// can post it.
void WriteHiddenInput(WideStringBuilder& html, StringView id, StringView value) {
    html << u"<input type=\"hidden\" name=\"" << id << u"\" id=\"" << id << u"\" value=\"" << EscapeHtml(value)
         << u"\">\r\n";
}

}  // namespace

// Writes what PreRender left in prepared_, so PreRender has to come first. The markup gathers in a
// local builder, and a failure midway gives the caller no partial page.
HRESULT COMCALL BooleanSearchControl::Render(BSTR* markup) noexcept {
    return AnswerOrInvalidArg(markup, [&] {
        WideStringBuilder html;
        html << u"<table width=100% cellspacing=0><tr>";
        // An export drops the wizard's frame: this picture, the toolbars, and the heading and
        // script of the results.
        if (!isResultsExport_) {
            html << u"<td valign=bottom>\r\n<img src=\"" << kToolbarImageFolder
                 << u"mtitleimage.gif\" width=25px height=205px></td>";
        }
        html << u"<td width=100% valign=top>\r\n";
        NameFailure(u"renderWizard failed", [&] { renderWizard(html); });
        html << u"</td></tr></table>\r\n";
        return Bstr(html.view());
    });
}

void BooleanSearchControl::renderWizard(WideStringBuilder& html) {
    html << u"<table width=100% height=100% cellspacing=0>";
    // The row is written only if a toolbar will fill it, and either toolbar may be missing.
    if (!isResultsExport_ && (prepared_.tabToolbar || prepared_.closeToolbar)) {
        html << u"<tr><td width=100% valign=top>"
             << u"<table class=\"srwizardtoolbar\" cellspacing=0 cellpadding=0 width=\"100%\" height=32px><tr>\r\n";
        if (prepared_.tabToolbar) {
            renderToolbarCell(html, *prepared_.tabToolbar, u" width=100% height=100% valign=bottom align=left ");
            html << u"\r\n";
        }
        if (prepared_.closeToolbar) {
            renderToolbarCell(html, *prepared_.closeToolbar, u" width=100% valign=middle align=right ");
            html << u"\r\n";
        }
        html << u"</tr></table></td></tr>";
    }
    html << u"<tr><td class=\"srwizard\">";
    // Asks shownPage and not page_: if page_ is Formula but that page is disabled, the results are
    // rendered.
    if (shownPage() == WizardPage::Formula) {
        NameFailure(u"renderFormulaBuildPage failed", [&] { renderFormulaBuildPage(html); });
    } else if (shownPage() == WizardPage::SelectFields) {
        NameFailure(u"renderSelectFieldsPage failed", [&] { renderSelectFieldsPage(html); });
    } else {
        NameFailure(u"renderResults failed", [&] { renderResults(html); });
    }
    html << u"</td></tr></table>";
}

// Tabs and buttons fetch what the page holds at the time of the click, which only a script can do. A handheld's links
// are plain addresses, and must not run as code.
BooleanSearchControl::ScriptLink BooleanSearchControl::scriptLink() const {
    // The prefix ends inside a single-quoted literal and the suffix closes it. With the prefix
    // "view?c=" and no suffix, the command tb=results gives
    // javascript:window.location.assign('view?c=tb=results'). A prefix that is script already must
    // keep to the same form, because callers break out of the literal with ' + x + '.
    if (IsScriptAddress(commandPrefix_)) return {commandPrefix_, commandSuffix_};
    const String opening = u"javascript:window.location.assign('" + ScriptString(commandPrefix_);
    // Encoded by the client as the link writer encodes a value: js/encode.js, which the wizard's own script needs too.
    if (EncodesArgumentAgain(commandPrefix_)) {
        // The result has the form assign('prefix' + encoder('command') + 'suffix'). Only the
        // command passes through the encoder, and an expression that a caller splices in stays
        // within the encoder's argument.
        return {opening + u"' + " + String(kClientEncoder) + u"('", u"') + '" + ScriptString(commandSuffix_) + u"')"};
    }
    return {opening, ScriptString(commandSuffix_) + u"')"};
}

// The attributes follow the closing quote of the class directly, so a text that is not empty must
// begin with a space.
void BooleanSearchControl::renderToolbarCell(WideStringBuilder& html, IToolbar& toolbar, StringView attributes) const {
    const ScriptLink link = scriptLink();
    html << u"<td class=\"" << Get(toolbar, &IToolbar::getName) << u"\"" << attributes << u">"
         << RenderInteractiveToolbar(toolbar, link.prefix, link.suffix, locale_) << u"</td>";
}

void BooleanSearchControl::renderSelectFieldsPage(WideStringBuilder& html) const {
    std::vector<Bstr> unselected;
    // Without prepared fields the left list is simply empty. Its names are display names in the
    // wizard's locale, while the right list shows the strings of showFields_ as they are stored.
    if (prepared_.unselectedFields) {
        for (const auto& field : Items(*prepared_.unselectedFields)) {
            unselected.push_back(Get(field, &IField::getDisplayName, locale_));
        }
    }
    const std::vector<Bstr> selected = showFields_ ? Items(*showFields_) : std::vector<Bstr>();
    // Either list has room for every field.
    const size_t rows = unselected.size() + selected.size();

    // Both rows have five cells: a margin, the available fields, the move buttons, the chosen
    // fields and the arrows. A cell added to one row needs its partner in the other.
    html << kHeadingStart << text(StringId::Fields) << u": " << text(StringId::Step1) << u": "
         << text(StringId::SelectFieldsToDisplay) << u"</b>"
         << u"<table align=left class=\"srwizardfields\" ><tr><td width=\"100px\"></td><td>"
         << text(StringId::AvailableFields) << u"</td><td></td><td>" << text(StringId::FieldsToDisplay)
         << u"</td><td></td></tr><tr><td></td>";
    WriteFieldList(html, u"unselectedFields", unselected, rows);
    html << kMoveButtons;
    WriteFieldList(html, u"selectedFields", selected, rows);
    html << u"<td valign=\"top\"><img src=\"" << kToolbarImageFolder
         << u"mupfield.gif\" width=19px height=21px onclick=\"moveSelectedFieldUp();\"><br>" << u"<img src=\""
         << kToolbarImageFolder
         << u"mdownfield.gif\" width=19px height=21px onclick=\"moveSelectedFieldDown();\"></td>\r\n</tr></table>";
}

void BooleanSearchControl::renderFormulaBuildPage(WideStringBuilder& html) {
    // The step is counted from the enabled pages: this is step 2 after the choice of fields, and
    // step 1 if that page is switched off.
    html << kHeadingStart << text(StringId::Conditions) << u": "
         << text(enableSelectFieldsPage_ ? StringId::Step2 : StringId::Step1) << u": "
         << text(StringId::DefineSearchCondition) << u"</b>";
    if (isFreeForm_) {
        NameFailure(u"renderFreeFormPage failed", [&] { renderFreeFormPage(html); });
    } else {
        NameFailure(u"renderStructuredFormulaPage failed", [&] { renderStructuredFormulaPage(html); });
    }
}

// The handler goes into a double-quoted onClick attribute, hence the HTML escaping on top of the
// script quoting. CreateFormula() stands outside the literal, so it runs at the click and posts
// what the user has typed by then. toggleFreeForm receives the result.
String BooleanSearchControl::freeFormHandler() const {
    const ScriptLink link = scriptLink();
    return EscapeHtml(link.prefix) + u"action=freeform&formula=' + CreateFormula() + '" + EscapeHtml(link.suffix);
}

void BooleanSearchControl::renderFreeFormPage(WideStringBuilder& html) {
    html << u"<table align=left class=\"srwizardformula\" name=\"FormulaTable\" id=\"FormulaTable\"><tr>"
         << u"<td width=\"100px\"></td>";
    // The message takes a row of its own. It fills the row already begun, then opens another with
    // the same margin cell, so the code below continues alike in both cases.
    if (isFilterMismatch_) {
        html << u"<td></td><td>" << text(StringId::FilterDoesNotFitExpert) << u"</td></tr><tr><td></td>";
    }
    // The temporary pointer lives until the end of this statement, which keeps the toolbar alive
    // while it is rendered.
    renderToolbarCell(html, *createAddFieldToFormulaToolbar(), {});
    // Shows formula_, so a pending formula appears here only after UpdateViewState.
    html << u"<td><textarea name=\"FormulaText\" id=\"FormulaText\" wrap rows=5 style=\"width:400px\">"
         << EscapeHtml(formula_) << u"</textarea></td></tr><tr><td></td><td></td><td>" << u"<input type=button value=\""
         << text(StringId::Expert) << u"\" onClick=\"" << freeFormHandler() << u"\"></td></tr></table>";
}

// The table holds only its captions and its buttons; the script puts the conditions between them.
void BooleanSearchControl::renderStructuredFormulaPage(WideStringBuilder& html) {
    html << u"<table align=left class=\"srwizardformula\" name=\"FromulaTable\" id=\"FormulaTable\"><tr>"
         << u"<td width=100px></td><td>" << text(StringId::FieldLabel) << u"</td><td>";
    // Swaps the captions of the last two columns. OpsFirst in renderFormulaInputs tells the script
    // the same order, so the two tests must agree.
    if (locale_ == kJapanese) {
        html << u"</td><td>" << text(StringId::ValueLabel) << u"</td><td>" << text(StringId::FilterTypeLabel);
    } else {
        html << text(StringId::FilterTypeLabel) << u"</td><td>" << text(StringId::ValueLabel);
    }
    html << u"</td></tr><tr><td></td><td colspan=2><input type=button value=\"" << text(StringId::AddMoreFilters)
         << u"\" onClick=\"addRowToFormulaTable();\"></td><td><input type=button value=\"" << text(StringId::FreeForm)
         << u"\" onClick=\"" << freeFormHandler() << u"\" ></td></tr></table>";
    // Has to come before the script below: a browser runs an inline script as soon as it reaches
    // it, and inputs written later would not exist yet.
    renderFormulaInputs(html);

    // Netscape 6 cannot change a table while the tables around it are still open.
    if (device_ && Get(device_, &IRenderDevice::get_BrowserClass) == BrowserClass::Netscape6) {
        // The host gets the script through get_EndOfPageScript, which therefore has to be read
        // after Render. Without a device the script is written in place.
        endOfPageScript_ = initializationScript_;
    } else {
        html << u"<script language=\"javascript\">" << initializationScript_ << u"</script>";
    }
}

void BooleanSearchControl::renderFormulaInputs(WideStringBuilder& html) const {
    std::vector<StringView> comparisons;
    // A caption's position is its comparison's code, in step with kComparisons in FormulaRows.cpp:
    // code 3 is ">=" there and IsGreaterOrEqual here. The joins follow the same rule, with 0 for
    // "and" and 1 for "or".
    for (const StringId caption : kComparisonCaptions) comparisons.push_back(text(caption));
    const StringView joins[] = {text(StringId::And), text(StringId::Or)};

    // FormulaRowsScript gives a field as its position among the formula names, so this list must
    // have the same order as the one used there.
    WriteHiddenInput(html, u"FormulaFields", JoinText(availableFormulaNames(), kListSeparator));
    WriteHiddenInput(html, u"FormulaOps", JoinText(comparisons, kListSeparator));
    WriteHiddenInput(html, u"JoinName", text(StringId::OperatorLabel));
    WriteHiddenInput(html, u"Joins", JoinText(joins, kListSeparator));
    WriteHiddenInput(html, u"OpsFirst", locale_ == kJapanese ? u"false" : u"true");
    if (locale_ == kJapanese) WriteHiddenInput(html, u"Where", text(StringId::Where));
    // The markup contains no condition yet; the rows come from the script.
    WriteHiddenInput(html, u"NumberOfRows", u"0");
}

void BooleanSearchControl::renderResults(WideStringBuilder& html) const {
    if (!isResultsExport_) {
        // Needed only with a grid, since without rows there is no table to export.
        if (prepared_.results) writeExportTableFunction(html);
        html << kHeadingStart << text(StringId::Results) << u": </b>";
    }
    if (prepared_.results) return renderResultGrid(html);

    // The first missing thing is named: without a formula the fields do not matter, and only with
    // both a formula and fields can it be that nothing matched.
    const StringId reason = formula_.empty()  ? StringId::NoFilterSet
                            : hasShowFields() ? StringId::FilterMatchesNothing
                                              : StringId::NoFieldsChosen;
    html << u"<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<b>" << text(StringId::NoResults) << u"&nbsp;&nbsp;";
    // A value that is no number explains the empty result better than the general reasons, so it
    // goes first, unless there is no formula at all.
    if (prepared_.notANumber.empty() || formula_.empty()) {
        html << text(reason);
    } else {
        // Escaped as a whole after formatting, because the value is text that the user typed.
        html << EscapeHtml(BstrFormatter(text(StringId::NotANumber)).appendString(prepared_.notANumber).format());
    }
    html << u"</b>";
}

void BooleanSearchControl::renderResultGrid(WideStringBuilder& html) const {
    // The table is the same for every browser, and for the programs that open an exported one.
    const auto device = Make<SorvaneReportDeviceInfo>();
    Call(device, &IRenderDevice::SetDeviceInfo, BrowserClass::InternetExplorer5, device_content::kHtml, true, false);

    const auto renderer = Create(coclass::SRGridRenderer);
    // The renderer gets the host's prefix and suffix as they stand, without the script that
    // scriptLink would put around a plain address. All settings have to be made before render is
    // called below.
    Call(renderer, &IReportRenderer::putEventLinkPrefix, commandPrefix_);
    Call(renderer, &IReportRenderer::putEventLinkSuffix, commandSuffix_);
    Call(renderer, &IReportRenderer::putDevice, device);
    Call(renderer, &IReportRenderer::putLCID, locale_);
    html << u"<table align=left cellpadding=2 cellspacing=2><tr><td>\r\n"
         << Get(renderer, &IReportRenderer::render, prepared_.results) << u"</td></tr></table>\r\n";
}

// The exported table opens in a window of its own, so the form's target changes for that one submission.
void BooleanSearchControl::writeExportTableFunction(WideStringBuilder& html) const {
    // Inside the function the leading "javascript:" of the link is read as a statement label, so
    // the same text serves as an address and as a statement. If the form is not found, the command
    // still runs, only without the change of target.
    const ScriptLink link = scriptLink();
    html << u"<script language=javascript>\r\n"
            u"function doExportTable( format ) {\r\n"
            u"   var theform = document.getElementById(\""
         << ScriptString(controlName_) << postback::kFormSuffix
         << u"\");\r\n"
            u"   if( theform ) {\r\n"
            u"       theform.target = \"_blank\";\r\n"
            u"   }\r\n"
            u"   "
         << link.prefix << u"tb=tableexport&text=' + format + '" << link.suffix
         << u";\r\n"
            u"   if( theform ) {\r\n"
            u"       theform.target = \"_self\";\r\n"
            u"}\r\n"
            u"}\r\n"
            u"</script>\r\n";
}

}  // namespace orvelline
