// A selection formula: comparisons joined by not, and, or and brackets. Parameters stay values; they never become text.
#pragma once

#include <vector>

#include "engine/report/Argument.h"
#include "engine/report/Definition.h"
#include "engine/report/Table.h"

namespace orvelline::engine {

class Formula {
public:
    // A blank text selects every row. Raises kBadFormula with the place and the reason.
    Formula(StringView text, const Definition& definition);

    // What is wrong with the text, and where; nothing when it is a sound formula.
    static std::optional<String> FindFault(StringView text, const Definition& definition);

    // The arguments must have passed CheckArgument.
    bool selects(const Table& table, size_t row, const Arguments& arguments) const;

private:
    class Parser;
    class Evaluator;

    enum class Operator { All, Any, Not, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct Operand {
        enum class Kind { Constant, Field, Parameter };
        Kind kind = Kind::Constant;
        FieldType type = FieldType::Text;
        size_t index = 0;
        Value constant;
    };

    struct Condition {
        Operator op = Operator::All;
        std::vector<Condition> parts;
        Operand left;
        Operand right;
    };

    Condition root_;
};

}  // namespace orvelline::engine
