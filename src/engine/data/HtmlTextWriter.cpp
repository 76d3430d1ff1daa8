#include "contracts/HtmlTextWriter.h"

#include "engine/data/DataClasses.h"
#include "platform/Dispatch.h"
#include "support/Boundary.h"

namespace orvelline::engine {
namespace {

class HtmlTextWriter final : public ComObject<IHtmlTextWriter, ISupportErrorInfo> {
public:
    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, text_); }
    HRESULT COMCALL Write(const char16_t* text) noexcept override {
        return Boundary([&] { text_ += ViewOf(text); });
    }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{IHtmlTextWriter::iid,
                                         {
                                             Property<&IHtmlTextWriter::getText>(u"Text", 1),
                                             Method<&IHtmlTextWriter::Write>(u"Write", 2),
                                         }};
        return table;
    }

private:
    String text_;
};

}  // namespace

std::vector<ClassEntry> WriterClasses() { return {Serve<HtmlTextWriter>(coclass::SorvaneHTMLTextWriter)}; }

}  // namespace orvelline::engine
