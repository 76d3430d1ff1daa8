// The menus of the interactive toolbars. A menu's list follows its button, and at most one list is open.
(function () {
  'use strict';

  var openButton = null;

  function show(button, isOpen) {
    button.nextSibling.style.display = isOpen ? 'block' : 'none';
    button.setAttribute('aria-expanded', String(isOpen));
    openButton = isOpen ? button : null;
  }

  function close() {
    if (openButton) show(openButton, false);
  }

  function moveFocus(step) {
    var items = Array.prototype.slice.call(openButton.nextSibling.children);
    var next = items.indexOf(document.activeElement) + step;
    if (items.length) items[next < 0 ? items.length - 1 : next % items.length].focus();
  }

  // Each viewer on a page includes this file.
  if (window.fwToggleMenu) return;

  window.fwToggleMenu = function (button) {
    var wasOpen = button === openButton;
    close();
    if (!wasOpen) show(button, true);
  };

  document.addEventListener('click', function (event) {
    if (openButton && !openButton.contains(event.target)) close();
  });

  document.addEventListener('keydown', function (event) {
    if (!openButton) return;
    if (event.key === 'Escape') {
      openButton.focus();
      close();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      moveFocus(event.key === 'ArrowDown' ? 1 : -1);
      event.preventDefault();
    }
  });
})();
