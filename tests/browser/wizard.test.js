// The search wizard, in the interactive viewer.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import {openPage, postBack, projectRoot, screenshot, startHost} from './harness.js';
import {addCondition, addField, conditions, exportTable, marked, openTab, openWizard, resultRows} from './wizard.js';

const TOPIC = 'R&D + 5% é日';
const FORMULA = `{Costs.Topic} = '${TOPIC}' and {Costs.Amount} > 10`;

// Of the amounts 1 to 60, the even ones have the topic, and those up to 20 belong to the north.
const records = Array.from({length: 60}, (_, index) => index + 1).map(
    (n) => `${n <= 20 ? 'North' : 'Süd & Ost'},C-${n},${n % 2 ? 'Rent' : TOPIC},${n}\n`);
const reports = {
    'costs.csv': `Site,Item,Topic,Amount\n${records.join('')}`,
    'costs.json': JSON.stringify({
        title: 'Costs',
        table: 'Costs',
        data: 'costs.csv',
        fields: [...['Site', 'Item', 'Topic'].map((name) => ({name, type: 'text'})), {name: 'Amount', type: 'number'}],
        groups: ['Site'],
        rowsPerPage: 8,
    }),
};
const sample = fs.readFileSync(path.join(projectRoot, 'samples/site/interactive.asp'), 'utf8');
const pageOn = (report) => sample.replace('"sales"', `"${report}"`);

const follow = (page, locator) => postBack(page, () => locator.click());
const press = (page, name) => page.getByRole('button', {name, exact: true}).click();
const listed = (page, id) => page.locator(`#${id} option`).allInnerTexts();
const items = async (page) => (await resultRows(page)).map(([item]) => item);

async function assertOnRecord(page, item, pageNumber) {
    assert.deepEqual(await marked(page), [item]);
    assert.match(await page.innerText('.srheading'), /Süd & Ost/);
    assert.match(await page.innerText('.srtoptoolbar .srlabel'), new RegExp(`^${pageNumber} of`));
}

test('a visitor searches, from the choice of fields to the record in the report', async (t) => {
    const page = await openPage(t, await startHost(t, {reports, pages: {'page.asp': pageOn('costs')}}), 'page.asp');
    await openWizard(page);

    await t.test('the fields are picked and put in order', async () => {
        await press(page, '>>');
        await page.selectOption('#selectedFields', ['Site']);
        await press(page, '<');
        await page.selectOption('#selectedFields', ['Topic']);
        await page.click('[onclick^=moveSelectedFieldDown]');
        await page.selectOption('#selectedFields', ['Item', 'Amount']);
        await page.click('[onclick^=moveSelectedFieldUp]');
        await openTab(page, 'formulabuild');
        await openTab(page, 'fieldspick');
        assert.deepEqual(await listed(page, 'unselectedFields'), ['Site']);
        assert.deepEqual(await listed(page, 'selectedFields'), ['Item', 'Amount', 'Topic']);
    });

    await t.test('two conditions give their results in batches', async () => {
        await openTab(page, 'formulabuild');
        await addCondition(page, '{Costs.Topic}', '=', `'${TOPIC}'`);
        await addCondition(page, '{Costs.Amount}', '>', '10');
        await openTab(page, 'results');
        assert.deepEqual((await resultRows(page))[0], ['C-12', '12', TOPIC]);

        for (const [step, label, first, count] of [
            ['More Results', '11-20', 'C-32', 10],
            ['More Results', '21-25', 'C-52', 5],
            ['Previous Results', '11-20', 'C-32', 10],
        ]) {
            await follow(page, page.getByRole('link', {name: step}));
            const shown = await items(page);
            assert.deepEqual([await page.innerText('.srwizard .srlabel'), shown[0], shown.length], [label, first, count]);
        }
    });

    await t.test('the formula comes back unchanged, also by way of free form', async () => {
        const rows = [
            ['{Costs.Topic}', 'is equal to', `'${TOPIC}'`],
            ['AND', '{Costs.Amount}', 'is greater than', '10'],
        ];
        await openTab(page, 'formulabuild');
        assert.deepEqual(await conditions(page), rows);
        await postBack(page, () => press(page, 'Free Form'));
        assert.equal(await page.inputValue('#FormulaText'), FORMULA);
        await postBack(page, () => press(page, 'Expert'));
        assert.deepEqual(await conditions(page), rows);
        // Any change to the formula would have led back to the first batch.
        await openTab(page, 'results');
        assert.equal(await page.innerText('.srwizard .srlabel'), '11-20');
    });

    await t.test('the exported table holds every result, and its links lead to the report', async () => {
        const table = await exportTable(page);
        assert.equal((await items(table)).length, 25);
        assert.equal(await table.locator('form, .srbar, .srsheet').count(), 0);
        await screenshot(table, 'wizard-export');
        await follow(table, table.getByRole('link', {name: 'C-60'}));
        await assertOnRecord(table, 'C-60', 5);
        await table.close();

        await page.click('.srwizard .srmenu > a');
        const [download] = await Promise.all([page.waitForEvent('download'), page.getByText('MS Excel').click()]);
        assert.match(fs.readFileSync(await download.path(), 'latin1'), /R&amp;D \+ 5% &#\w+;&#\w+;</);
    });

    await t.test('a result leads to its record, and the wizard stays as it was', async () => {
        await follow(page, page.locator('.srwizard').getByRole('link', {name: 'C-38'}));
        await assertOnRecord(page, 'C-38', 3);
        assert.equal((await items(page))[0], 'C-32');
        await screenshot(page, 'wizard-record');
    });

    await t.test('a formula that fits no table stays in free form, and a bad one can be mended', async () => {
        await openTab(page, 'formulabuild');
        await postBack(page, () => press(page, 'Free Form'));
        await page.fill('#FormulaText', 'not (');
        await addField(page, '{Costs.Amount}');
        await postBack(page, () => press(page, 'Expert'));
        assert.match(await page.innerText('#FormulaTable'), /Unable to show filter expert/);

        await openTab(page, 'results');
        assert.match(await page.innerText('.srwizard .srwizard'), /either incorrect/);
        await openTab(page, 'formulabuild');
        assert.equal(await page.inputValue('#FormulaText'), 'not ({Costs.Amount}');
        await page.fill('#FormulaText', 'not ({Costs.Amount}\n> 2)');
        await openTab(page, 'results');
        assert.deepEqual(await items(page), ['C-1', 'C-2']);
    });
});

test('a typed value is quoted where a formula needs it, and comes back in its row', async (t) => {
    const page = await openPage(t, await startHost(t), 'interactive.asp');
    await openWizard(page);
    await press(page, '>>');
    await openTab(page, 'formulabuild');
    const cases = [
        ['{Sales.Day}', 'date(2025, 1, 9)', 'date(2025,1,9)'],
        ['{Sales.Amount}', ' 163.5 ', '163.5'],
        ['{Sales.Country}', 'OR', "'OR'"],
        ['{Sales.Customer}', "Bob's <Bar>", `"Bob's <Bar>"`],
    ];
    for (const [field, typed] of cases) await addCondition(page, field, '=', typed, 'or');
    await press(page, 'Add more filters...');
    await openTab(page, 'results');
    assert.ok((await resultRows(page))[0].includes('SO-4103'));
    await openTab(page, 'formulabuild');
    assert.deepEqual((await conditions(page)).map((row) => row.at(-1)), cases.map((each) => each.at(-1)));
});

test('a report behind a logon is searched once the visitor has logged on', async (t) => {
    const host = await startHost(t, {settings: {PayrollPassword: 'secret'}, pages: {'page.asp': pageOn('payroll')}});
    const page = await openPage(t, host, 'page.asp');
    await page.fill('[name^=Password-]', 'secret');
    await postBack(page, () => page.press('[name^=Password-]', 'Enter'));
    await openWizard(page);
    await page.selectOption('#unselectedFields', 'Employee');
    await press(page, '>');
    await openTab(page, 'formulabuild');
    await addCondition(page, '{Payroll.Salary}', '=', '54500');
    await openTab(page, 'results');
    await follow(page, page.locator('.srwizard').getByRole('link', {name: 'Tomáš Dvořák'}));
    assert.deepEqual(await marked(page), ['Tomáš Dvořák']);
});

test('the wizard searches the sample in each language', async (t) => {
    const host = await startHost(t);
    for (const [locale, controls] of [
        ['en', 'SELECT SELECT INPUT'],
        ['de', 'SELECT SELECT INPUT'],
        ['ja', 'SELECT INPUT SELECT'],
    ]) {
        const page = await openPage(t, host, 'interactive.asp', {locale});
        const show = (name) => screenshot(page, `wizard-${name}-${locale}`);
        await openWizard(page);
        await page.selectOption('#unselectedFields', [2, 3, 4, 5, 7].map((index) => ({index})));
        await press(page, '>');
        await show('fields');

        await openTab(page, 'formulabuild');
        const kinds = await page.$$eval('#FormulaTable :is(select, [type=text])', (all) => all.map((e) => e.tagName));
        assert.equal(kinds.join(' '), controls);
        await addCondition(page, '{Sales.Customer}', '=', 'Maple & Moss Grocers');
        const box = await addCondition(page, '{Sales.Order}', '=', 'SO-4103', 'or');
        await show('conditions');
        await postBack(page, () => box.press('Enter'));
        assert.deepEqual((await items(page)).slice(0, 2), ['SO-4103', 'SO-4132']);
        await show('results');

        await openTab(page, 'formulabuild');
        await follow(page, page.locator('[onclick*=freeform]'));
        await show('free-form');
    }
});
