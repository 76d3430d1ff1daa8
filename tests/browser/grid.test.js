import assert from 'node:assert/strict';
import test from 'node:test';
import {openPage, postBack, screenshot, startHost} from './harness.js';

const openGrid = async (t) => openPage(t, await startHost(t), 'grid.asp', {viewport: {width: 1000, height: 640}});
const follow = (page, name, scope = '.srgrid') =>
    postBack(page, () => page.locator(scope).getByRole('link', {name, exact: true}).click());
const captions = (page) => page.locator('.srgridviewercaption').allInnerTexts();
const column = (page, number) => page.locator(`.srgridviewertable td:nth-child(${number})`).allInnerTexts();
const distinct = async (page, number) => [...new Set(await column(page, number))];
const batch = (page) => page.locator('.srgridviewerbottomtoolbar .srlabel').innerText();

// By the button and by Enter, from the first batch, whose first column is given.
const goToRecords = async (page, first) => {
    await page.fill('[name=gotorecord]', '7');
    await follow(page, 'Go to record');
    assert.equal((await column(page, 1))[0], first[6]);
    await page.fill('[name=gotorecord]', '999');
    await postBack(page, () => page.press('[name=gotorecord]', 'Enter'));
    assert.equal(await batch(page), '300-300 of 300');
};

test('a visitor pages through the batches and goes to a record', async (t) => {
    const page = await openGrid(t);
    assert.equal(await batch(page), '1-20 of 300');
    assert.deepEqual(await captions(page), ['Order', 'Day', 'Country', 'Customer', 'Product', 'Quantity', 'Amount']);
    assert.match((await column(page, 2))[0], /^2025-\d\d-\d\d$/);
    assert.match(await page.locator('td.money').first().innerText(), /^\$[\d,]+\.\d\d$/);
    const first = await column(page, 1);

    for (const [button, shown] of [
        ['Next batch', '21-40'],
        ['More Results >>', '41-60'],
        ['Last Batch', '281-300'],
        ['Previous Batch', '261-280'],
        ['<< Previous Results', '241-260'],
        ['First Batch', '1-20'],
    ]) {
        await follow(page, button);
        assert.equal(await batch(page), `${shown} of 300`, button);
    }
    assert.deepEqual(await column(page, 1), first);
    await goToRecords(page, first);
});

// A handheld's page has no form: the box's handlers follow a link, into which they put the typed text.
test('a handheld goes to the record that is typed into the box', async (t) => {
    const page = await openPage(t, await startHost(t), 'grid.asp', {
        userAgent: 'Mozilla/4.0 (compatible; MSIE 4.01; Windows CE; PPC; 240x320)',
    });
    assert.equal(await page.locator('form').count(), 0);
    await goToRecords(page, await column(page, 1));
});

test('a visitor walks down and up the groups, in the flat and the grouped view', async (t) => {
    const page = await openGrid(t);
    await postBack(page, () => page.locator('.srtree div', {hasText: 'Europe'}).getByAltText('+').click());
    assert.equal(await batch(page), '1-20 of 300');
    await follow(page, 'Sweden', '.srtree');
    assert.deepEqual(await distinct(page, 3), ['Sweden']);
    await follow(page, 'Go up one Group level');
    await follow(page, 'Next batch');
    await screenshot(page, 'grid');
    assert.match(await batch(page), /^21-40 of (?!300)/);

    await follow(page, 'Sales by region', '.srtree');
    assert.equal(await batch(page), '1-20 of 300');
    await follow(page, 'Toggle Flat/Selected View');
    assert.deepEqual(await column(page, 1), ['Americas', 'Asia Pacific', 'Europe', 'Middle East']);
    assert.match((await column(page, 3))[0], /^\$\d+,\d{3}$/);
    await follow(page, 'Asia Pacific');
    await screenshot(page, 'grid-grouped');
    assert.deepEqual(await captions(page), ['Region', 'Country', 'Quantity (Country)', 'Amount (Country)']);
    await follow(page, 'Japan');
    assert.equal((await captions(page))[0], 'Order');
    await follow(page, 'Toggle Flat/Selected View');
    assert.deepEqual(await distinct(page, 3), ['Japan']);

    for (const trees of [0, 1]) {
        await follow(page, 'Show/Hide Group Tree');
        assert.equal(await page.locator('.srtree').count(), trees);
        assert.deepEqual(await distinct(page, 3), ['Japan']);
        if (trees === 0) await screenshot(page, 'grid-without-tree');
    }
});
