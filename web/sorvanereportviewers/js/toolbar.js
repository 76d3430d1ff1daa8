// The toolbars' text boxes. A control may stand twice on a page, so a button finds its box by name within its own
// toolbar. The box's text comes out encoded as a value of an event link.
function srBoxText(control, name) {
  'use strict';
  var boxes = control.parentNode.getElementsByTagName('input');
  for (var i = 0; i < boxes.length; i++) {
    if (boxes[i].name == name) return srEncode(boxes[i].value);
  }
  return '';
}
