import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import {openPage, postBack, projectRoot, screenshot, startHost} from './harness.js';

const button = (page, title) => page.locator(`a[title="${title}"]`);
const press = (page, title) => postBack(page, () => button(page, title).click());
const follow = (page, locator) => postBack(page, () => locator.click());
const choose = (page, list, label) => postBack(page, () => page.selectOption(`[name=${list}]`, {label}));
const pageLabel = (scope) => scope.locator('.srlabel').innerText();
const shownView = (page) => page.locator('[name=views] option:checked').innerText();
const sheet = (page) => page.locator('.srsheet');

async function enter(page, box, text) {
    await page.fill(`[name=${box}]`, text);
    await postBack(page, () => page.press(`[name=${box}]`, 'Enter'));
}

async function openDialog(page, title) {
    const [dialog] = await Promise.all([page.waitForEvent('popup'), button(page, title).click()]);
    await dialog.waitForLoadState();
    return dialog;
}

async function download(dialog) {
    const [file] = await Promise.all([dialog.waitForEvent('download'), dialog.click('[type=submit]')]);
    return {name: file.suggestedFilename(), content: fs.readFileSync(await file.path(), 'latin1')};
}

test('a visitor clicks through the sales sample', async (t) => {
    const page = await openPage(t, await startHost(t), '/');
    await follow(page, page.locator('.samples a').first());
    await screenshot(page, 'viewer');

    await t.test('page buttons and go to page', async () => {
        assert.equal(await button(page, 'Go to Previous Page').count(), 0);
        for (const [title, label] of [
            ['Go to Next Page', '2 of 2+'],
            ['Go to Last Page', '8 of 8'],
            ['Go to Previous Page', '7 of 8+'],
            ['Go to First Page', '1 of 8+'],
        ]) {
            await press(page, title);
            assert.equal(await pageLabel(page), label);
        }
        await page.fill('[name=gototext]', '5');
        await press(page, 'Go to Page');
        assert.match(await pageLabel(page), /^5 of/);
        await enter(page, 'gototext', '1');
        assert.match(await pageLabel(page), /^1 of/);
    });

    await t.test('search', async () => {
        await page.fill('[name=searchtext]', 'fika på');
        await press(page, 'Search for text');
        assert.equal(await page.locator('.srmarked').innerText(), 'Fika på Hörnet');
        await screenshot(page, 'viewer-search');
        await enter(page, 'searchtext', `"50% & 'more'"`);
        assert.equal(await page.inputValue('[name=searchtext]'), 'End of Search');
    });

    await t.test('zoom', async () => {
        const before = await sheet(page).boundingBox();
        await choose(page, 'zoom', '150%');
        assert.equal((await sheet(page).boundingBox()).width, before.width * 1.5);
        await screenshot(page, 'viewer-zoom');
        await choose(page, 'zoom', '100%');
    });

    await t.test('group tree', async () => {
        const tree = page.locator('.srtree');
        await follow(page, tree.locator('div', {hasText: 'Asia Pacific'}).getByAltText('+'));
        await follow(page, tree.getByText('Japan'));
        assert.match(await page.locator('.srmarked').first().innerText(), /Japan/);
        await screenshot(page, 'viewer-tree');
        await press(page, 'Show/Hide Group Tree');
        assert.equal(await tree.count(), 0);
        await press(page, 'Show/Hide Group Tree');
    });

    await t.test('a group, and its export', async () => {
        await follow(page, sheet(page).getByRole('link', {name: 'Japan', exact: true}));
        assert.equal(await shownView(page), 'Japan');
        assert.equal(await button(page, 'Refresh Page').count(), 0);
        await screenshot(page, 'viewer-group');

        const dialog = await openDialog(page, 'Export this report');
        await screenshot(dialog, 'viewer-export');
        await dialog.selectOption('[name=format]', 'RTF');
        const file = await download(dialog);
        assert.equal(file.name, 'SorvaneViewer.rtf');
        assert.match(file.content, /Japan/);
        assert.doesNotMatch(file.content, /Australia|Europe/);
        await dialog.close();
    });

    await t.test('the chart, a subreport and the view list', async () => {
        await choose(page, 'views', 'Main Report');
        await press(page, 'Go to First Page');
        await follow(page, page.locator('.srchart a[title^=Europe]'));
        assert.equal(await shownView(page), 'Europe');
        await press(page, 'Go to Next Page');

        await choose(page, 'views', 'Main Report');
        await follow(page, sheet(page).getByRole('link', {name: 'Quarterly targets'}));
        assert.equal(await shownView(page), 'Quarterly targets');
        assert.match(await sheet(page).innerText(), /Manager/);
        await screenshot(page, 'viewer-subreport');

        await choose(page, 'views', 'Europe');
        assert.match(await pageLabel(page), /^2 of/);
    });

    await t.test('refresh', async () => {
        await choose(page, 'views', 'Main Report');
        await press(page, 'Refresh Page');
        assert.deepEqual(await page.locator('[name=views] option').allInnerTexts(), ['Main Report']);
    });

    await t.test('print', async () => {
        const dialog = await openDialog(page, 'Print this report');
        await screenshot(dialog, 'viewer-print');
        assert.match((await download(dialog)).content, /^%PDF-/);
    });

    await t.test('the logo', async () => {
        await press(page, 'Powered by Sorvane');
        assert.match(page.url(), /about\.html$/);
    });
});

test('two viewers in one page each keep their own view', async (t) => {
    const page = await openPage(t, await startHost(t), 'embedded.asp');
    const [stock, targets] = ['Stock', 'Targets'].map((name) => page.locator(`#${name}SorvaneForm`));
    await follow(page, button(stock, 'Go to Next Page'));
    await follow(page, sheet(targets).getByRole('link', {name: 'Europe', exact: true}));
    await screenshot(page, 'viewer-embedded');
    assert.equal(await page.innerText('#stock'), 'All warehouses, page 2');
    assert.equal(await shownView(targets), 'Europe');
});

test('a figure on the page is never cut short, however many digits it has', async (t) => {
    const reports = Object.fromEntries(
        ['figures.json', 'figures.csv'].map((name) => [name, fs.readFileSync(`${projectRoot}tests/reports/${name}`)]));
    const viewerPage = fs.readFileSync(`${projectRoot}samples/site/viewer.asp`, 'utf8').replace('"sales"', '"figures"');
    const page = await openPage(t, await startHost(t, {reports, pages: {'page.asp': viewerPage}}), 'page.asp');
    await screenshot(page, 'viewer-figures');
    const figures = '.srcrosstab td, .srrows td[align=right], .srchart .srtick';
    const cut = await page.$$eval(figures, (cells) =>
        cells.filter((cell) => cell.scrollWidth > cell.clientWidth).map((cell) => cell.textContent));
    assert.deepEqual(cut, []);
    assert.ok(await page.locator(figures).count() > 20);
});
