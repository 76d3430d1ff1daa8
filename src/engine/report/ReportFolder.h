// The reports in a folder. What is read from it is kept for the whole process, within a budget, until its file changes.
#pragma once

#include <memory>

#include "engine/report/Group.h"
#include "engine/report/ReportLocale.h"
#include "engine/report/Selection.h"
#include "platform/Files.h"

namespace orvelline::engine {

class ReportFolder {
public:
    explicit ReportFolder(String directory) : directory_(std::move(directory)) {}

    // Refuses anything but the plain name of a report in the folder.
    std::shared_ptr<const Definition> definition(StringView name) const;

    // The root of the report's groups. Checks the arguments; checking the logons is left to the caller.
    Group run(std::shared_ptr<const Definition> definition, const Criteria& criteria, const ReportLocale& locale,
              bool asSubreport = false) const;

    // Has the report's files read again, whether or not they look changed.
    void forget(StringView name) const;

private:
    String pathOf(StringView file) const { return JoinPath(directory_, file); }

    String directory_;
};

}  // namespace orvelline::engine
