// Lets the allocations of a request fail, one place after another. The linker sends our calls of operator new and of
// malloc through this file.
#include "contracts/ReportPartsDefinition.h"
#include "harness/ControlPages.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/ModuleLock.h"

namespace orvelline::test {
namespace {

// Which of the coming allocations fail, counted from 0.
struct Shortage {
    size_t first = SIZE_MAX;
    size_t last = SIZE_MAX;
};

thread_local Shortage shortage;
thread_local size_t allocations = 0;

bool Fails() {
    const size_t number = allocations++;
    return number >= shortage.first && number <= shortage.last;
}

struct Outcome {
    HRESULT result;
    size_t size;  // Of the response, whose bytes owe something to chance.
    size_t allocations;
};

Outcome Ask(const ControlPage& page, const Asking& asking, Shortage during = {}) {
    const auto control = page.makeControl(u"hostile");
    const Exchange exchange(asking);
    allocations = 0;
    shortage = during;
    const HRESULT result =
        control->ProcessHttpRequest(exchange.request(), exchange.response(), exchange.sessionArgument());
    shortage = {};
    const size_t count = allocations;
    TakeErrorInfo();
    return {result, exchange.body().size(), count};
}

// The first request, and each of the tour that a form posts.
std::vector<Asking> RequestsOf(const ControlPage& page) {
    std::vector<Asking> requests{{.userAgent = page.userAgent}};
    if (!page.hasForm()) return requests;
    Visit visit = page.open(u"hostile");
    const std::string name = ToUtf8(Get(visit.control(), &ISorvaneServerControl::get_Name));
    for (const std::string& event : page.tour) {
        const FormFields form = {
            {"SorvaneEventTarget", name}, {"SorvaneEventArgument", event}, {"SorvaneViewState", visit.viewState()}};
        requests.push_back({.form = EncodeForm(form)});
        visit.post(event);
    }
    return requests;
}

void ExpectFailureOrTheSameAnswer(const ControlPage& page, const Asking& asking) {
    constexpr size_t kStride = 41;  // 1 tries every place, which takes minutes.
    Ask(page, asking);              // Fills the caches.
    const Outcome whole = Ask(page, asking);
    ASSERT_EQ(whole.result, S_OK);
    ASSERT_GT(whole.allocations, kStride);
    for (size_t first = 0; first < whole.allocations; first += kStride) {
        for (const size_t last : {first, SIZE_MAX}) {
            const Outcome outcome = Ask(page, asking, {first, last});
            EXPECT_NE(outcome.result, E_UNEXPECTED) << "allocations " << first << " to " << last;
            // With memory again, the error page goes out.
            if (last == first && Failed(outcome.result)) {
                EXPECT_GT(outcome.size, 0U) << "allocation " << first;
            }
            // The viewer shows its page whatever its wizard fails in.
            if (page.name == "SearchWizard") continue;
            EXPECT_TRUE(Failed(outcome.result) || outcome.size == whole.size)
                << "allocations " << first << " to " << last;
        }
    }
}

TEST(OutOfMemory, FailsARequestOrChangesNothingAndKeepsNoObject) {
    const ScratchFolder images;
    const ScopedSetting settings[] = {{u"ReportDirectory", ProjectPath(u"tests/reports")},
                                      {u"SorvaneImageDir", images.path()}};
    const int32_t objects = ModuleLock::Count();
    for (const ControlPage& page : ControlPages()) {
        for (const Asking& asking : RequestsOf(page)) {
            SCOPED_TRACE(page.name + ' ' + asking.form.value_or("").substr(0, 100));
            ExpectFailureOrTheSameAnswer(page, asking);
        }
    }
    EXPECT_EQ(ModuleLock::Count(), objects);
}

TEST(OutOfMemory, IsNamedByAGetterThatCannotCopyItsValue) {
    const auto node = Create(coclass::SorvaneReportPartNode);
    Call(node, &ISorvaneReportPartNode::put_Name, u"Amount");
    Bstr name;
    allocations = 0;
    shortage = {0, 0};
    const HRESULT result = node->get_Name(name.put());
    shortage = {};
    EXPECT_EQ(MakeComError(result).Error(), E_OUTOFMEMORY);
}

}  // namespace

void* RealNew(size_t size) asm("__real__Znwm");
void* RealMalloc(size_t size) asm("__real_malloc");
void* FailingNew(size_t size) asm("__wrap__Znwm");
void* FailingMalloc(size_t size) asm("__wrap_malloc");

void* FailingNew(size_t size) { return Fails() ? throw std::bad_alloc() : RealNew(size); }
void* FailingMalloc(size_t size) { return Fails() ? nullptr : RealMalloc(size); }

}  // namespace orvelline::test
