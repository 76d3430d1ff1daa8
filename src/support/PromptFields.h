// The names of the form fields in which the prompts post their answers, for those who write and those who read them.
#pragma once

#include "contracts/ConnectionInfo.h"
#include "contracts/ParameterField.h"
#include "platform/Text.h"

namespace orvelline {

// What a parameter's field holds when the user gave no answer.
inline constexpr char16_t kNoPromptAnswer[] = u"_srEMPTY_";

// What a logon is for. Connections with equal targets share their form fields.
struct LogonTarget {
    explicit LogonTarget(IConnectionInfo& connection);

    String userFieldName() const { return u"User-" + key(); }
    String passwordFieldName() const { return u"Password-" + key(); }

    String server;
    String database;
    String reportName;

private:
    String key() const;
};

// The position is that in the report's parameter fields, from 0.
String ParameterFieldName(IParameterField& field, int32_t position);

// What the prompt calls a parameter: its prompt text, else its name.
String PromptTitle(IParameterField& field);

}  // namespace orvelline
