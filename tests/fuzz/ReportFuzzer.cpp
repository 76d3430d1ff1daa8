// A report file, a tilde, and its data. They are refused, or give a report that can be laid out and exported.
#include "Fuzzing.h"
#include "engine/export/Export.h"
#include "engine/report/ReportRun.h"
#include "support/Error.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    using namespace engine;
    const auto run = std::make_shared<ReportRun>();
    run->locale = &ReportLocale::Named(u"en-US");
    const bool loaded = Accepts([&] {
        run->definition = std::make_shared<const Definition>(ParseDefinition(u"r", Take(input, '~')));
        run->table = std::make_shared<const Table>(*run->definition, input);
        // Without its arguments a report does not run.
        if (!run->definition->parameters.empty()) Raise(E_INVALIDARG);
        run->selection = std::make_shared<const Selection>(*run->definition, *run->table, Criteria());
    });
    if (!loaded) return;

    const Group root(run);
    const ReportView view(root);
    view.findText(u"west", view.pageCount());
    if (root.childCount() > 0) ReportView(root.child(0)).page(1);

    // One format for each input keeps the search quick.
    constexpr std::string (*kWriters[])(const ExportedPages&) = {WritePdf,       WriteRichText,       WriteWorkbook,
                                                                 WritePlainText, WriteRecordWorkbook, WriteReportFile};
    kWriters[input.size() % std::size(kWriters)]({view, *run->locale, 1, view.pageCount()});
}

}  // namespace orvelline::test
