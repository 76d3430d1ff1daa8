/*
 * Derives form-field names and prompt titles from a connection or a parameter. Nothing is stored,
 * so the writer and the reader of a form agree only as long as both derive the name from the same
 * values.
 */
#include "support/PromptFields.h"

#include "support/Bag.h"
#include "support/ComCall.h"
#include "support/Escape.h"

namespace orvelline {

LogonTarget::LogonTarget(IConnectionInfo& connection) {
    using namespace connection_attribute;
    const Bag attributes = Get(connection, &IConnectionInfo::getAttributes);
    const bool isDatabase = TryGet(connection, &IConnectionInfo::getKind) == ConnectionKind::Database;
    // The kind of connection decides which attributes fill the same two members.
    server = attributes.getString(isDatabase ? kServerName : kServerDescription).str();
    database = attributes.getString(isDatabase ? kDatabaseName : kDatabaseType).str();
    reportName = attributes.getString(kReportName).str();
}

String LogonTarget::key() const {
    return KeepAlphanumeric(server) + KeepAlphanumeric(database) + KeepAlphanumeric(reportName);
}

String ParameterFieldName(IParameterField& field, int32_t position) {
    // Report "Sales 1" with parameter "Start-Date" at position 0 gives
    // "promptex-Sales1StartDate0". The position separates names that differ only in dropped
    // characters.
    return u"promptex-" + KeepAlphanumeric(Get(field, &IParameterField::getReportName)) +
           KeepAlphanumeric(Get(field, &IField::getName)) + ToString(position);
}

String PromptTitle(IParameterField& field) {
    const Bstr prompt = Get(field, &IParameterField::getPromptText);
    return prompt.empty() ? Get(field, &IField::getName).str() : prompt.str();
}

}  // namespace orvelline
