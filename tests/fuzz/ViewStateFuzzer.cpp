// No text passes for a view state unless this server sealed it, and any text comes back from one as it went in.
#include "Fuzzing.h"
#include "controls/framework/ViewStateCodec.h"
#include "controls/framework/ViewStateSeal.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    const String text = FromUtf8(input);
    Require(text.empty() || !Accepts([&] { DecodeViewState(text); }), "a forged view state is refused");
    Require(!UnsealViewState(text), "a forged seal is refused");

    const Bag state = Bag::New();
    state.putString(u"Text", text);
    const String encoded = EncodeViewState(state);
    Require(encoded.find_first_of(u"\"'<>& ") == String::npos, "a view state needs no escaping");
    Require(DecodeViewState(encoded).getString(u"Text").view() == text, "a text comes back whole");
}

}  // namespace orvelline::test
