// The parameter prompt: turns what its editors hold into the text that each parameter's hidden field posts.
(function () {
  'use strict';

  var DATE_FORMS = {
    'date': {name: 'date', count: 3},
    'time': {name: 'time', count: 3},
    'datetime-local': {name: 'datetime', count: 6}
  };
  var BOUND_SIGNS = [{included: '\u2265', excluded: '>'}, {included: '\u2264', excluded: '<'}];

  function all(parent, selector) {
    return Array.prototype.slice.call(parent.querySelectorAll(selector));
  }

  function parameterOf(element) {
    return element.className === 'srparameter' ? element : parameterOf(element.parentNode);
  }

  function valueText(parameter, value) {
    var type = parameter.getAttribute('data-type');
    if (type === 'number') return value.replace('.', parameter.getAttribute('data-point'));
    var form = DATE_FORMS[type];
    if (!form || value === '') return value;
    // An input leaves out seconds that are zero.
    var numbers = value.match(/\d+/g).map(Number).concat(0).slice(0, form.count);
    return form.name + '(' + numbers.join(',') + ')';
  }

  // The one value or range in the editors; empty when they are.
  function editedItem(parameter) {
    var texts = all(parameter, '.sreditor').map(function (editor) { return valueText(parameter, editor.value); });
    if (texts.length < 2 || texts.join('') === '') return texts.join('');
    var included = all(parameter, '.srincluded');
    return (included[0].checked ? '[' : '(') + texts.join('_srRANGE_') + (included[1].checked ? ']' : ')');
  }

  function listedItems(parameter) {
    return all(parameter, '.srvalues li').map(function (entry) { return entry.getAttribute('data-item'); });
  }

  function isValid(parameter) {
    var isBegun = editedItem(parameter) !== '';
    all(parameter, '.srlimited .sreditor').forEach(function (bound) { bound.required = isBegun; });
    return all(parameter, '.sreditor').every(function (editor) {
      return !editor.reportValidity || editor.reportValidity();
    });
  }

  function answerOf(parameter) {
    var noValue = parameter.querySelector('.srnull:checked');
    if (noValue && noValue.value === 'only') return '_srNULL_';
    var items = all(parameter, '.srchoice:checked').map(function (box) { return valueText(parameter, box.value); })
      .concat(listedItems(parameter), editedItem(parameter) || [], noValue ? '_srNULL_' : []);
    return items.length ? items.join('_srMULT_') : '_srEMPTY_';
  }

  // How the list shows what the editors hold: a range as the comparisons that it stands for.
  function editedLabel(parameter) {
    var labels = all(parameter, '.sreditor').map(function (editor) {
      return editor.options ? editor.options[editor.selectedIndex].text : editor.value;
    });
    if (labels.length < 2) return labels[0];
    return all(parameter, '.srincluded').map(function (box, i) {
      return labels[i] && BOUND_SIGNS[i][box.checked ? 'included' : 'excluded'] + ' ' + labels[i];
    }).filter(Boolean).join(', ');
  }

  function appendEntry(list, item, label) {
    var entry = list.appendChild(document.createElement('li'));
    entry.setAttribute('data-item', item);
    entry.appendChild(document.createElement('span')).textContent = label;

    var remove = entry.appendChild(document.createElement('button'));
    remove.type = 'button';
    remove.textContent = list.getAttribute('data-remove');
    remove.onclick = function () { list.removeChild(entry); };
  }

  // Moves what the editors hold to the list of a parameter that takes several values.
  window.srAddValue = function (control) {
    var parameter = parameterOf(control);
    var item = editedItem(parameter);
    if (!isValid(parameter) || item === '') return;
    if (listedItems(parameter).indexOf(item) < 0)
      appendEntry(parameter.querySelector('.srvalues'), item, editedLabel(parameter));

    var editors = all(parameter, '.sreditor');
    editors.forEach(function (editor) { editor.value = ''; });
    editors[0].focus();
  };

  // Enter lists what has been typed. In empty editors it goes on to the panel, which submits.
  window.srAddOnEnter = function (editor, event) {
    if (event.keyCode !== 13 || editedItem(parameterOf(editor)) === '') return;
    event.preventDefault();
    event.stopPropagation();
    window.srAddValue(editor);
  };

  // False when an editor holds what its parameter cannot take; the browser then says why.
  window.srComposeAnswers = function (button) {
    var parameters = all(button.parentNode.parentNode, '.srparameter');
    if (!parameters.every(isValid)) return false;
    parameters.forEach(function (parameter) {
      parameter.querySelector('input[type=hidden]').value = answerOf(parameter);
    });
    return true;
  };
})();
