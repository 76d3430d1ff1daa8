// Asks a real report source about reports that a test writes into a folder of its own.
#pragma once

#include "contracts/ReportSource.h"
#include "engine/report/PageContent.h"
#include "engine/source/OpenReport.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "support/ComCall.h"

namespace orvelline::engine {

using test::FailureOf;

// Takes the name of a report or an open document, and goes through the public factory as a client
// would. An empty value gives a null source.
inline ComPtr<IReportSource> OpenSource(const Variant& report) {
    return Get(Create(coclass::ReportClientDocumentFactory), &IReportSourceFactory::createReportSource, report,
               Variant(), nullptr, u"en-US");
}

// The context is tied to state_ once, and each page request carries that context. Tests therefore
// change state_ or context_ and simply ask for the next page.
class SourceFixture : public testing::Test {
protected:
    SourceFixture() {
        Call(context_, &IRequestContext::putReportStateInfo, state_);
        folder_.write(
            u"rows.csv",
            "Id,Land,N,Day\na,East,1,2025-01-01\nb,West,2,2025-01-02\nc,West,3,2025-01-03\nd,West,4,2025-01-04\n");
    }

    // The keys are raw JSON members without outer braces. An empty text adds no comma, which would
    // otherwise break the object.
    void define(const String& name, const std::string& keys) const {
        const std::string required = R"("title": "Title", "table": "T", "data": "rows.csv", "fields": [
            {"name": "Id", "type": "text"}, {"name": "Land", "type": "text"},
            {"name": "N", "type": "number"}, {"name": "Day", "type": "date"}])";
        folder_.write(name + u".json", "{" + required + (keys.empty() ? "" : ", " + keys) + "}");
    }

    void open(const std::string& keys) {
        define(u"main", keys);
        source_ = OpenSource(u"main");
        Call(source_, &IReportSource::refresh);  // a test can rewrite a file within one tick of the clock
    }

    // Stays in force for later requests until another subreport is entered.
    void enterSubreport(StringView name) const {
        const auto subreport = Create(coclass::SubreportRequestContext);
        Call(subreport, &ISubreportRequestContext::putSubreportName, name);
        Call(context_, &IRequestContext::putSubreportContext, subreport);
    }

    ComPtr<IPageRequestContext> pageRequest(int32_t number) const {
        auto request = Create(coclass::PageRequestContext);
        Call(request, &IPageRequestContext::putRequestContext, context_);
        Call(request, &IPageRequestContext::putPageNumber, number);
        return request;
    }

    // Works in two steps: the source gives the content, and the builder makes the page object from
    // it.
    ComPtr<IPageInstance> page(int32_t number = 1) const {
        return Get(Create(coclass::PageObjectBuilder), &IPageObjectBuilder::build,
                   Get(source_, &IReportSource::getPageContent, pageRequest(number)));
    }

    // The ids of the records on the first page, run together.
    std::string ids() const {
        std::string ids;
        for (const Section& section : ReadPage(page().get()).sections) {
            // Relies on Id being the first field, and so the first object of a record's section.
            // Sections of other kinds are passed over.
            if (section.kind == SectionKind::Record) ids += ToUtf8(section.objects.front().value.text);
        }
        return ids;
    }

    // Returns the failure of the first page instead of raising it. It can also be called when the
    // page succeeds, and has then still carried the state to the source.
    test::Failure failure() const {
        return FailureOf([&] { page(); });
    }

    // The flag takes in the fields of subreports, so a prompt without a name also lists theirs.
    static ComPtr<IPromptingRequestInfo> Prompting(StringView subreport = {}) {
        auto request = Create(coclass::PromptingRequestInfo);
        Call(request, &IPromptingRequestInfo::putSubreportFlag, true);
        Call(request, &IPromptingRequestInfo::putSubreportName, subreport);
        return request;
    }

    // Must stay before directory_, which is initialised from its path and points the report folder
    // there.
    test::ScratchFolder folder_;
    test::ScopedSetting directory_{u"ReportDirectory", folder_.path()};
    ComPtr<IReportSource> source_;
    ComPtr<IReportStateInfo> state_ = Create(coclass::ReportStateInfo);
    ComPtr<IRequestContext> context_ = Create(coclass::RequestContext);
};

}  // namespace orvelline::engine
