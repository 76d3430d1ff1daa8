/*
 * Copies the pattern piece by piece and puts arguments in for the placeholders; inserted text is
 * not searched again, so a "%1" within an argument stays.
 */
#include "support/BstrFormatter.h"

namespace orvelline {

String BstrFormatter::format() const {
    size_t length = pattern_.size();
    for (const String& argument : arguments_) length += argument.size();
    String text;
    text.reserve(length);

    StringView rest = pattern_;
    for (size_t percent = rest.find(u'%'); percent != StringView::npos; percent = rest.find(u'%')) {
        text.append(rest.substr(0, percent));
        rest.remove_prefix(percent + 1);
        // Takes all the digits that follow: with two arguments "%12" is number 12, not the first
        // argument and a "2", and so stays as written.
        const StringView digits = rest.substr(0, rest.find_first_not_of(u"0123456789"));
        const auto number = static_cast<size_t>(ParseLong(digits));
        if (number >= 1 && number <= arguments_.size()) {
            text.append(arguments_[number - 1]);
            rest.remove_prefix(digits.size());
        } else {
            text.push_back(u'%');
            if (rest.starts_with(u'%')) rest.remove_prefix(1);
        }
    }
    text.append(rest);
    return text;
}

}  // namespace orvelline
