// The frame of a WAP phone's deck: one card, whose paragraph holds the page. Lines go between the parts.
#pragma once

#include "platform/Text.h"

namespace orvelline::wml_deck {

inline constexpr StringView kHead =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    u"\r\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"http://www.wapforum.org/DTD/wml_1.1.xml\">\r\n"
    u"\r\n<wml>"
    u"\r\n<head>"
    u"\r\n<meta http-equiv=\"Cache-Control\" content=\"max-age=0\"/>"
    u"\r\n</head>";
inline constexpr StringView kCardStart = u"<card id =\"SORVANEWMLCARD\"><p>";
inline constexpr StringView kCardEnd = u"</p></card>";
inline constexpr StringView kEnd = u"</wml>";

}  // namespace orvelline::wml_deck
