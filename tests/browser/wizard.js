// Works the search wizard on a page, in any language.
import {postBack} from './harness.js';

const COMPARISONS = ['=', '>', '<', '>=', '<=', '<>'];

export const openWizard = (page) => postBack(page, () => page.click('a[href*="tb=tglbsearch"]'));

// The tabs are fieldspick, formulabuild and results.
export const openTab = (page, tab) => postBack(page, () => page.click(`.srwizardtoolbar a[href*="tb=${tab}"]`));

const conditionRows = (page) => page.locator('#FormulaTable tr:has([type=text])');

// Fills the empty row, or else a new one, and gives its text box.
export async function addCondition(page, field, comparison, value, join = 'and') {
    const row = conditionRows(page).last();
    const box = row.locator('input');
    if (await box.inputValue()) {
        await page.click('[onclick^=addRowToFormulaTable]');
        await row.locator('select').first().selectOption({index: ['and', 'or'].indexOf(join)});
    }
    await row.locator('select').nth(-2).selectOption({label: field});
    await row.locator('select').last().selectOption({index: COMPARISONS.indexOf(comparison)});
    await box.fill(value);
    return box;
}

// Inserts a field into the free-form text. The link's script runs some time after the click.
export async function addField(page, field) {
    await page.click('#FormulaTable .srmenu > a');
    await page.getByRole('menuitem', {name: field}).click();
    await page.waitForFunction(() => document.activeElement.id === 'FormulaText');
}

// What each row's lists and box show, from left to right.
export const conditions = (page) =>
    conditionRows(page).evaluateAll((rows) =>
        rows.map((row) => [...row.querySelectorAll('select, input')].map((e) => e.selectedOptions?.[0].text ?? e.value)));

export const resultRows = (page) =>
    page.$$eval('tr:has(> td > a[href*="recordno="])', (rows) =>
        rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

// The highlighted value of the highlighted record.
export const marked = (page) => page.locator('.srsheet .srmarked .srmarked').allInnerTexts();

// Gives the window that opens.
export async function exportTable(page) {
    await page.click('.srwizardtoolbar .srmenu > a');
    const [table] = await Promise.all([page.waitForEvent('popup'), page.getByRole('menuitem', {name: 'HTML'}).click()]);
    await table.waitForLoadState();
    return table;
}
