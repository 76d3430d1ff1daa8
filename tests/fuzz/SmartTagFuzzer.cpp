// Any query is either refused or gives logons and parameters that a view state can carry.
#include "Fuzzing.h"
#include "contracts/ControlClasses.h"
#include "contracts/SmartTagInfoParser.h"
#include "controls/framework/ViewStateCodec.h"
#include "harness/Exchange.h"
#include "support/ComCall.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    using IParser = ISorvaneReportSmartTagInfoParser;
    const auto parser = Create(coclass::SorvaneReportSmartTagInfoParser);
    if (Failed(parser->Init(Exchange({.query = std::string(input)}).request()))) return;

    const Bag state = Bag::New();
    state.putObject(u"Logons", Get(parser, &IParser::get_ConnectionInfos));
    state.putObject(u"Parameters", Get(parser, &IParser::get_ParameterFields));
    state.putObject(u"Server", Get(parser, &IParser::get_EnterpriseLogon));
    DecodeViewState(EncodeViewState(state));
}

}  // namespace orvelline::test
