// How the pages' scripts encode a value for an event link, as the server's link writer does. The server reads one
// escape as one character, and knows no UTF-8 sequence: up to U+00FF "%XX", above it "%uXXXX" for each UTF-16 unit.
function srEncode(text) {
  'use strict';
  return String(text).replace(/[^\w.-]/g, function (c) {
    var code = c.charCodeAt(0);
    if (code > 0xff) return '%u' + (0x10000 + code).toString(16).substring(1).toUpperCase();
    return '%' + (0x100 + code).toString(16).substring(1).toUpperCase();
  });
}
