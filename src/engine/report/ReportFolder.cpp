/*
 * Turns a report's files into a Group in three cached steps: the definition, the table read by it,
 * and the selection of rows that the criteria leave. Each step's version contains the reading of
 * the step before, so a definition that is read anew also replaces the table, and a new table the
 * selection. The caches are shared by all folders in the process, which is why their keys start
 * from paths.
 */
#include "engine/report/ReportFolder.h"

#include <bit>

#include "engine/report/ReportError.h"
#include "engine/report/ReportRun.h"
#include "engine/report/SharedCache.h"

namespace orvelline::engine {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;

struct Caches {
    SharedCache<Definition> definitions{16 * kMegabyte};
    SharedCache<Table> tables{384 * kMegabyte};
    SharedCache<Selection> selections{128 * kMegabyte};
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

// Changes when the file does. It is taken before the file is read, so a change in between is seen next time.
std::string StampOf(const String& path, StringView file) {
    const std::optional<FileStatus> status = StatFile(path);
    // The message names the file as the report knows it, without the folder's path.
    if (!status) RaiseFileFault(file, {}, u"there is no such file in the report folder");
    return std::to_string(status->size) + " " + std::to_string(status->modified.time_since_epoch().count()) + " " +
           std::to_string(status->identity);
}

std::string Read(const String& path, StringView file) {
    std::string content;
    if (Failed(ReadWholeFile(path, content))) RaiseFileFault(file, {}, u"the file cannot be read");
    return content;
}

// Every piece carries its length, so no two sets of criteria give the same key.
class CacheKey {
public:
    // "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc"; plainly joined, both would
    // be "abc".
    void add(std::string_view piece) { (text_ += std::to_string(piece.size()) + ":") += piece; }

    void addValue(char role, const Value& value) {
        // The letter for the type keeps a number apart from a text with the same characters. A
        // value that is neither adds only these two characters.
        text_ += {role, static_cast<char>('a' + value.index())};
        // Takes the exact bits, since a formatted number could round two close values to the same
        // key and return the wrong selection.
        if (const auto* number = std::get_if<double>(&value)) add(std::to_string(std::bit_cast<uint64_t>(*number)));
        if (const auto* text = std::get_if<std::string>(&value)) add(*text);
    }

    void addArgument(const Argument& argument) {
        text_ += 'A';
        for (const Value& value : argument.values) addValue('=', value);
        for (const ValueRange& range : argument.ranges) {
            text_ += 'R';
            // A missing bound adds nothing. The bracket tells a lower bound from an upper one and
            // an inclusive one from an exclusive one.
            if (range.lower) addValue(range.lower->inclusive ? '[' : '(', range.lower->value);
            if (range.upper) addValue(range.upper->inclusive ? ']' : ')', range.upper->value);
        }
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

std::string KeyOf(const std::string& reportKey, const Definition& definition, const Criteria& criteria) {
    CacheKey key;
    key.add(reportKey);
    key.add(ToUtf8(criteria.filterOf(definition)));
    key.add(ToUtf8(criteria.viewTimeFormula));
    key.add(ToUtf8(criteria.searchFormula));
    for (const Argument& argument : criteria.arguments) key.addArgument(argument);
    return key.text();
}

}  // namespace

std::shared_ptr<const Definition> ReportFolder::definition(StringView name) const {
    if (!IsPlainName(name)) RaiseComposedError(E_INVALIDARG, Quoted(name) + u" is not the name of a report.");
    const String file = String(name) + u".json";
    const String path = pathOf(file);
    // The key is the path without the extension. run() and forget() build the same key from the
    // name, and must keep doing so.
    return TheCaches().definitions.get(ToUtf8(pathOf(name)), StampOf(path, file),
                                       [&] { return ParseDefinition(name, Read(path, file)); });
}

Group ReportFolder::run(std::shared_ptr<const Definition> definition, const Criteria& criteria,
                        const ReportLocale& locale, bool asSubreport) const {
    for (size_t i = 0; i < definition->parameters.size(); ++i) {
        // A parameter beyond the end of the arguments is checked as if it had an empty one.
        CheckArgument(definition->parameters[i], i < criteria.arguments.size() ? criteria.arguments[i] : Argument());
    }
    const std::string key = ToUtf8(pathOf(definition->name));
    const String path = pathOf(definition->dataFile);
    // Includes the definition's reading because the table is parsed by that definition: a new one
    // needs a new table even if the data file is unchanged.
    const std::string version = definition->reading.text() + " " + StampOf(path, definition->dataFile);

    auto run = std::make_shared<ReportRun>();
    run->table =
        TheCaches().tables.get(key, version, [&] { return Table(*definition, Read(path, definition->dataFile)); });
    // Row numbers hold for one reading of the file only, however alike another may look.
    run->selection = TheCaches().selections.get(KeyOf(key, *definition, criteria), run->table->reading().text(),
                                                [&] { return Selection(*definition, *run->table, criteria); });
    // Moved only here, since the steps above still use the definition.
    run->definition = std::move(definition);
    // Only the address is kept, so the locale must outlive the run.
    run->locale = &locale;
    run->isSubreport = asSubreport;
    return Group(std::move(run));
}

// Dropping the definition is enough: its next reading has a new number, which changes the versions
// of the table and then of the selections.
void ReportFolder::forget(StringView name) const { TheCaches().definitions.forget(ToUtf8(pathOf(name))); }

}  // namespace orvelline::engine
