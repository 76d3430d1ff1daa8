// Answers requests from a folder of pages and the viewers' own files. It knows nothing of sockets.
#pragma once

#include "host/Folder.h"
#include "host/Page.h"
#include "host/asp/Request.h"
#include "host/asp/SessionStore.h"
#include "platform/Files.h"

namespace orvelline::host {

ResponseData PlainAnswer(int status, std::string_view text);

class Site {
public:
    // The log gets one line for each page that fails.
    Site(Folder pages, Folder web, std::function<void(const std::string&)> log);

    ResponseData answer(RequestData request);

private:
    struct CompiledPage {
        FileStatus status;
        std::shared_ptr<const Page> page;
    };

    ResponseData runPage(const std::string& file, const FileStatus& status, const RequestData& request);
    std::shared_ptr<const Page> compiled(const std::string& file, const FileStatus& status);

    Folder pages_;
    Folder web_;
    std::function<void(const std::string&)> log_;
    SessionStore sessions_;
    std::mutex compiledMutex_;
    std::map<std::string, CompiledPage> compiled_;
};

}  // namespace orvelline::host
