// The export and print dialog. It posts the view state of the page that opened it, so that the export holds the view
// that the user sees, with its parameters and logons.
(function () {
  'use strict';

  // What the opener's own post-back would send. That moves the states into a composite field, where they stay when
  // its answer was a download.
  function compositeStateOf(page) {
    var state = '';
    for (var i = 0; i < page.forms.length; i++) {
      var form = page.forms[i];
      if (form.name.indexOf('SorvaneForm') < 0) continue;
      if (form.SorvaneCompositeViewState.value) return form.SorvaneCompositeViewState.value;
      state += form.name + '=' + form.SorvaneViewState.value + ';';
    }
    return state;
  }

  window.srCopyViewState = function (form) {
    try {
      var page = window.opener.document;
      if (!form.hasAttribute('data-own-form')) {
        form.SorvaneViewState.value = page.getElementsByName('SorvaneViewState')[0].value;
      } else if (page.getElementById(form.SorvaneEventTarget.value + 'SorvaneForm')) {
        form.SorvaneCompositeViewState.value = compositeStateOf(page);
      }
    } catch (error) {
      // The opener is closed or shows another site. The state that was copied before still stands.
    }
  };

  window.srChooseFormat = function (list) {
    list.form.pages.disabled = !list.options[list.selectedIndex].hasAttribute('data-pages');
  };

  window.srPrepareExport = function (form) {
    var argument = 'tb=srexport&text=' + form.format.value;
    if (form.range[1].checked && !form.pages.disabled) {
      argument += '&range=true';
      if (form.from.value) argument += '&from=' + Number(form.from.value);
      if (form.to.value) argument += '&to=' + Number(form.to.value);
    }
    form.SorvaneEventArgument.value = argument;
    window.srCopyViewState(form);
    return true;
  };
})();
