// The pages of the search wizard: the two lists of fields, the table of conditions and the free-form text.
(function () {
  'use strict';

  // A token's position is its code, and that of its caption in FormulaOps or Joins.
  var COMPARISONS = ['=', '>', '<', '>=', '<=', '<>'];
  var JOINS = ['and', 'or'];
  // What a formula takes as it stands: a quoted text, a field, or a single word or number that is no operator.
  var OPERAND = /^(?!(and|or|not)$)('([^']|'')*'|"([^"]|"")*"|\{.*\}|[^\s(){},<>='"]+)$/i;
  var DATE = /^date\s*\([\d\s,]*\)$/i;

  // Each viewer on a page includes this file, and a later one must not forget the conditions of an earlier one.
  if (window.CreateFormula) return;

  var conditions = [];

  function byId(id) {
    return document.getElementById(id);
  }

  // The lists of fields

  function optionsOf(id) {
    return Array.prototype.slice.call(byId(id).options);
  }

  function moveFields(from, to, all) {
    byId(to).selectedIndex = -1;
    optionsOf(from).forEach(function (option) {
      if (all || option.selected) byId(to).appendChild(option);
    });
  }

  // Each highlighted field changes places with its neighbour, unless that one is highlighted too.
  function shiftFields(isUp) {
    var options = optionsOf('selectedFields');
    (isUp ? options : options.reverse()).forEach(function (option) {
      var neighbour = isUp ? option.previousElementSibling : option.nextElementSibling;
      if (!option.selected || !neighbour || neighbour.selected) return;
      option.parentNode.insertBefore(neighbour, isUp ? option.nextSibling : option);
    });
  }

  window.addToSelected = moveFields.bind(null, 'unselectedFields', 'selectedFields', false);
  window.addAllToSelected = moveFields.bind(null, 'unselectedFields', 'selectedFields', true);
  window.addToUnselected = moveFields.bind(null, 'selectedFields', 'unselectedFields', false);
  window.addAllToUnselected = moveFields.bind(null, 'selectedFields', 'unselectedFields', true);
  window.moveSelectedFieldUp = shiftFields.bind(null, true);
  window.moveSelectedFieldDown = shiftFields.bind(null, false);

  // This and CreateFormula end a tab's event argument, and say what kind of text they bring.
  window.GetSelectedFields = function () {
    var names = optionsOf('selectedFields').map(function (option) {
      return option.textContent;
    });
    return srEncode(names.join('*$*')) + '&type=fields';
  };

  // The table of conditions

  function listOf(id) {
    return byId(id).value.split('*|*|');
  }

  function makeList(id, code) {
    var list = document.createElement('select');
    listOf(id).forEach(function (caption, index) {
      if (caption) list.add(new Option(caption, index, false, index === code));
    });
    return list;
  }

  // Left alone, Enter would submit the form with no event in it, and the conditions would be lost.
  function showResultsOnEnter(event) {
    if (event.keyCode !== 13) return;
    event.preventDefault();
    document.querySelector('.srwizardtoolbar a[href*="tb=results"]').click();
  }

  window.addFilledRowToFormulaTable = function (field, comparison, value, join) {
    var table = byId('FormulaTable');
    var captions = table.rows[0].cells;
    var row = table.insertRow(table.rows.length - 1);

    function addCell(control, label) {
      var cell = row.insertCell(-1);
      control.setAttribute('aria-label', label || captions[cell.cellIndex].textContent);
      return cell.appendChild(control);
    }

    var condition = {given: value, box: document.createElement('input')};
    condition.box.type = 'text';
    condition.box.value = value;
    condition.box.onkeypress = showResultsOnEnter;
    condition.shown = condition.box.value;
    condition.comparison = makeList('FormulaOps', comparison);

    if (conditions.length === 0) {
      row.insertCell(-1);
    } else {
      condition.join = addCell(makeList('Joins', join), byId('JoinName').value);
    }
    condition.field = addCell(makeList('FormulaFields', field));
    if (byId('OpsFirst').value === 'true') {
      addCell(condition.comparison);
      addCell(condition.box);
    } else {
      row.insertCell(-1).textContent = byId('Where').value;
      addCell(condition.box);
      addCell(condition.comparison);
    }
    byId('NumberOfRows').value = conditions.push(condition);
  };

  window.addRowToFormulaTable = function () {
    window.addFilledRowToFormulaTable(0, 0, '', 0);
  };

  // A value that the user left alone goes back exactly as it came: a text box would drop its line breaks.
  function operandOf(condition) {
    if (condition.box.value === condition.shown) return condition.given;
    var text = condition.box.value.trim();
    if (text === '' || OPERAND.test(text)) return text;
    // The server ends a row's value at a space.
    if (DATE.test(text)) return text.replace(/\s/g, '');
    return text.indexOf("'") < 0 ? "'" + text + "'" : '"' + text.replace(/"/g, '""') + '"';
  }

  // A row without a value counts for nothing.
  function formulaOfTable() {
    var fields = listOf('FormulaFields');
    var words = [];
    conditions.forEach(function (condition) {
      var operand = operandOf(condition);
      if (operand === '') return;
      if (words.length > 0) words.push(JOINS[condition.join.value]);
      words.push(fields[condition.field.value], COMPARISONS[condition.comparison.value], operand);
    });
    return words.join(' ');
  }

  window.CreateFormula = function () {
    var freeForm = byId('FormulaText');
    return srEncode(freeForm ? freeForm.value : formulaOfTable()) + '&type=formula';
  };

  // The free-form text

  window.addFieldToFreeFormFormula = function (name) {
    var area = byId('FormulaText');
    var start = area.selectionStart;
    area.value = area.value.substring(0, start) + name + area.value.substring(area.selectionEnd);
    area.focus();
    area.setSelectionRange(start + name.length, start + name.length);
  };
})();
