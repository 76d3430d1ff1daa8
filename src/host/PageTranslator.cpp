#include "host/PageTranslator.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "support/StringHelpers.h"

namespace orvelline::host {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kConditionWords[] = {"if", "for", "while", "with"};
constexpr std::string_view kOperatorWords[] = {"case", "delete", "do",    "else",   "in",  "instanceof",
                                               "new",  "return", "throw", "typeof", "void"};

bool IsAmong(std::string_view word, const auto& words) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

bool IsWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

// The line breaks of the script engine: LF, CR, CR LF, U+2028 and U+2029. Gives the length of the one that the text
// starts with, or 0.
size_t LineBreakLength(std::string_view text) {
    if (text.starts_with("\r\n")) return 2;
    if (text.starts_with('\r') || text.starts_with('\n')) return 1;
    return text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9") ? 3 : 0;
}

// Where the text's first line ends, as a // comment does.
size_t LineLength(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && !LineBreakLength(text.substr(at))) ++at;
    return at;
}

int LineBreaks(std::string_view text) {
    int breaks = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (const size_t length = LineBreakLength(text.substr(at))) {
            ++breaks;
            at += length - 1;
        }
    }
    return breaks;
}

std::string_view SkipBlanks(std::string_view text) {
    for (;;) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        const size_t lineBreak = LineBreakLength(text);
        if (!lineBreak) return text;
        text.remove_prefix(lineBreak);
    }
}

// Blanks and comments, which may stand between any two tokens. An open comment is left to the tokens to refuse.
std::string_view SkipGaps(std::string_view code) {
    for (;;) {
        code = SkipBlanks(code);
        if (code.starts_with("//")) {
            code.remove_prefix(LineLength(code));
        } else if (const size_t end = code.find("*/", 2); code.starts_with("/*") && end != code.npos) {
            code.remove_prefix(end + 2);
        } else {
            return code;
        }
    }
}

size_t WordLength(std::string_view code) {
    return std::find_if_not(code.begin(), code.end(), IsWordByte) - code.begin();
}

size_t NumberLength(std::string_view code) {
    const size_t whole = WordLength(code);
    return code.substr(whole).starts_with('.') ? whole + 1 + WordLength(code.substr(whole + 1)) : whole;
}

// Of a string or a regular expression, both of which end with the character that they start with.
size_t LiteralLength(std::string_view code) {
    bool inClass = false;
    for (size_t i = 1; i < code.size(); ++i) {
        if (code[i] == '\\') {
            ++i;
        } else if (code[0] == '/' && (code[i] == '[' || code[i] == ']')) {
            inClass = code[i] == '[';
        } else if (code[i] == code[0] && !inClass) {
            return i + 1;
        }
    }
    return code.size();
}

bool StartsWithAssignment(std::string_view code) {
    if (code.starts_with('=')) return !code.starts_with("==");
    return code.size() > 1 && code[1] == '=' && std::string_view("+-*/%&|^").find(code[0]) != code.npos;
}

class Translator {
public:
    PageProgram translate(std::string_view page) {
        if (page.starts_with(kByteOrderMark)) page.remove_prefix(kByteOrderMark.size());
        bool afterOutput = false;
        while (!page.empty()) {
            const std::string_view text = page.substr(0, page.find("<%"));
            page.remove_prefix(text.size());
            const bool isOutput = page.starts_with("<%=");
            // Blanks around blocks of statements are layout. They would spoil an image, or part "}" from "else".
            if (!text.empty() && (afterOutput || isOutput || !SkipBlanks(text).empty())) addText(text);
            line_ += LineBreaks(text);
            if (page.empty()) break;

            const size_t end = page.find("%>", 2);
            if (end == page.npos) throw PageError{line_, "the block has no closing %>"};
            addBlock(page.substr(2, end - 2));
            page.remove_prefix(end + 2);
            afterOutput = isOutput;
        }
        return std::move(program_);
    }

    std::string translateCode(std::string_view code) {
        startLine();
        addCode(code);
        return std::move(program_.code);
    }

private:
    enum class Bracket { Call, Condition, Group, Eval };

    // An index, and where it began in the code, for a call of what it names.
    struct Index {
        size_t start;
        bool isMember;
    };

    void startLine() {
        if (!program_.pageLines.empty()) program_.code += '\n';
        program_.pageLines.push_back(line_);
    }

    // Each line break becomes an LF, so that the code's lines stay the page's, as the script engine counts them.
    void copy(std::string_view code) {
        for (size_t at = 0; at < code.size(); ++at) {
            if (const size_t lineBreak = LineBreakLength(code.substr(at))) {
                ++line_;
                startLine();
                at += lineBreak - 1;
            } else {
                program_.code += code[at];
            }
        }
    }

    void addText(std::string_view text) {
        startLine();
        copy("$text(" + std::to_string(program_.texts.size()) + ");");
        program_.texts.emplace_back(text);
    }

    void addBlock(std::string_view block) {
        startLine();
        afterValue_ = false;
        if (block.starts_with('@')) {
            checkDirective(block);
            line_ += LineBreaks(block);
        } else if (block.starts_with('=')) {
            copy("Response[[\"Write\"]](");
            addCode(block.substr(1));
            if (char& last = program_.code[program_.code.find_last_not_of(kBlanks)]; last == ';') last = ' ';
            startLine();
            copy(");");
        } else {
            addCode(block);
        }
    }

    void checkDirective(std::string_view directive) const {
        String text = FoldCase(FromUtf8(directive));
        std::erase_if(text, [](char16_t c) { return IsWhitespace(c) || c == u'"'; });
        if (Contains(text, u"language=") && !Contains(text, u"language=jscript") &&
            !Contains(text, u"language=javascript")) {
            throw PageError{line_, "the only language is JScript"};
        }
    }

    void addCode(std::string_view code) {
        while (!code.empty()) code.remove_prefix(addToken(code));
    }

    // Gives the length of what it has dealt with.
    size_t addToken(std::string_view code) {
        if (const size_t length = gapLength(code)) {
            copy(code.substr(0, length));
            return length;
        }
        if (code[0] == '.') return addMember(code);
        if (code[0] == ')') return closeBracket(code);
        if (code[0] == '[') {
            indexes_.push_back({program_.code.size(), afterValue_});
            return pass("[", false);
        }
        if (code[0] == ']') return closeIndex(code);

        size_t length = 1;
        bool isValue = true;
        if (std::isdigit(static_cast<unsigned char>(code[0]))) {
            length = NumberLength(code);
        } else if (IsWordByte(code[0])) {
            length = WordLength(code);
            const std::string_view word = code.substr(0, length);
            isValue = !IsAmong(word, kOperatorWords);
            if (SkipGaps(code.substr(length)).starts_with('(')) {
                if (word == "eval") {
                    isEval_ = true;
                    pass("eval($code", true);
                    return length;
                }
                if (word == "Function") {
                    pass("$Function", true);
                    return length;
                }
            }
        } else if (code[0] == '"' || code[0] == '\'' || (code[0] == '/' && !afterValue_)) {
            length = LiteralLength(code);
        } else if (code.starts_with("++") || code.starts_with("--")) {
            length = 2;
            isValue = afterValue_;
        } else {
            if (code[0] == '(') openBracket();
            isValue = code[0] == ']';
        }
        return pass(code.substr(0, length), isValue);
    }

    size_t gapLength(std::string_view code) const {
        if (code.starts_with("//")) return LineLength(code);
        if (!code.starts_with("/*")) return code.size() - SkipBlanks(code).size();
        const size_t end = code.find("*/", 2);
        if (end == code.npos) throw PageError{line_, "the comment has no end"};
        return end + 2;
    }

    size_t pass(std::string_view token, bool isValue) {
        copy(token);
        lastToken_ = token;
        afterValue_ = isValue;
        return token.size();
    }

    // A member that is called becomes an index, which the script engine calls with its arguments. Blanks and comments
    // may stand around the name.
    size_t addMember(std::string_view code) {
        const std::string_view named = SkipGaps(code.substr(1));
        const size_t gap = code.size() - 1 - named.size();
        const std::string_view name = named.substr(0, WordLength(named));
        const size_t length = 1 + gap + name.size();
        if (name.empty()) return pass(".", true);
        if (!afterValue_ || !SkipGaps(code.substr(length)).starts_with('(')) return pass(code.substr(0, length), true);
        copy(code.substr(1, gap));
        copy("[[\"" + std::string(name) + "\"]");
        pass("]", true);
        return length;
    }

    void openBracket() {
        if (std::exchange(isEval_, false)) {
            brackets_.push_back(Bracket::Eval);
        } else if (IsAmong(lastToken_, kConditionWords)) {
            brackets_.push_back(Bracket::Condition);
        } else {
            brackets_.push_back(afterValue_ ? Bracket::Call : Bracket::Group);
        }
    }

    size_t closeBracket(std::string_view code) {
        if (brackets_.empty()) throw PageError{line_, "the bracket closes nothing"};
        const Bracket bracket = brackets_.back();
        brackets_.pop_back();
        if (bracket == Bracket::Eval) {
            pass("))", true);
            return 1;
        }
        if (bracket != Bracket::Call || !StartsWithAssignment(SkipGaps(code.substr(1)))) {
            return pass(")", bracket != Bracket::Condition);
        }
        pass(lastToken_ == "(" ? "$assign).value" : ", $assign).value", true);
        return 1;
    }

    size_t closeIndex(std::string_view code) {
        if (indexes_.empty()) return pass("]", true);
        const Index index = indexes_.back();
        indexes_.pop_back();
        if (!index.isMember || !SkipGaps(code.substr(1)).starts_with('(')) return pass("]", true);
        program_.code.insert(index.start, "[");
        pass("]]", true);
        return 1;
    }

    PageProgram program_;
    int line_ = 1;
    std::string_view lastToken_;
    bool afterValue_ = false;  // Tells a division from a regular expression, and a call from a group.
    std::vector<Bracket> brackets_;
    std::vector<Index> indexes_;
    bool isEval_ = false;  // The next bracket holds the code of an eval.
};

}  // namespace

int PageProgram::pageLineOf(int codeLine) const {
    if (pageLines.empty()) return 1;
    return pageLines[std::clamp(codeLine, 1, static_cast<int>(pageLines.size())) - 1];
}

PageProgram TranslatePage(std::string_view page) { return Translator().translate(page); }

std::string TranslateCode(std::string_view code) { return Translator().translateCode(code); }

}  // namespace orvelline::host
