// The interactive viewer's frame.
import assert from 'node:assert/strict';
import test from 'node:test';
import {openPage, postBack, screenshot, startHost} from './harness.js';

const follow = (page, locator) => postBack(page, () => locator.click());
const topBar = (page) => page.locator('.srtoptoolbar .srbar').first();
const bottomBar = (page) => page.locator('.srtoolbar .srbar');
const pageLabel = (page) => topBar(page).locator('.srlabel').innerText();
const sheet = (page) => page.locator('.srsheet');

async function choose(page, menu, item) {
    await page.click(`[data-menu="${menu}"] > a`);
    await follow(page, page.getByRole('menuitem', {name: item, exact: true}));
}

async function assertStacked(page) {
    const [top, paper, bottom] = await Promise.all([topBar, sheet, bottomBar].map((part) => part(page).boundingBox()));
    assert.ok(top.y + top.height <= paper.y, 'the page starts below the top toolbar');
    assert.ok(paper.y + paper.height <= bottom.y, 'the bottom toolbar stands below the page');
}

test('a visitor clicks through the frame of the interactive sample', async (t) => {
    const page = await openPage(t, await startHost(t), 'interactive.asp');
    assert.equal(await page.innerText('.srtitle'), 'Sales desk');
    await screenshot(page, 'interactive');

    await t.test('paging above and below the page', async () => {
        for (const [bar, title, label] of [
            [topBar, 'Go to Next Page', '2 of 2+'],
            [bottomBar, 'Go to Last Page', '8 of 8'],
            [bottomBar, 'Go to Previous Page', '7 of 8+'],
            [topBar, 'Go to First Page', '1 of 8+'],
        ]) {
            await follow(page, bar(page).getByTitle(title));
            assert.equal(await pageLabel(page), label);
            await assertStacked(page);
        }
    });

    await t.test('the zoom menu', async () => {
        const before = await sheet(page).boundingBox();
        await choose(page, 1, '150%');
        assert.equal((await sheet(page).boundingBox()).width, before.width * 1.5);
        await assertStacked(page);
        await screenshot(page, 'interactive-zoom');
        await choose(page, 1, '100%');
    });

    await t.test('a group, and back by the first item of the view menu', async () => {
        await follow(page, sheet(page).getByRole('link', {name: 'Brazil', exact: true}));
        assert.equal(await pageLabel(page), '1 of 1');
        await assertStacked(page);

        await page.click('[data-menu="0"] > a');
        assert.deepEqual(await page.getByRole('menuitem').allInnerTexts(), ['Main Report', 'Brazil']);
        await screenshot(page, 'interactive-menu');
        await page.keyboard.press('Escape');
        assert.equal(await page.getByRole('menuitem').count(), 0);

        await choose(page, 0, 'Main Report');
        assert.equal(await page.locator('.srchart').count(), 1);
    });

    await t.test('the credits lead back to the page that was left', async () => {
        await page.fill('[name=gototext]', '3');
        await follow(page, page.getByTitle('Go to Page'));
        await postBack(page, () => page.evaluate("SorvaneEvent('SorvaneViewer', 'tb=credits')"));
        await screenshot(page, 'interactive-credits');
        await follow(page, page.locator('.srpanel a'));
        assert.match(await pageLabel(page), /^3 of/);
    });
});

test('the frame and its help speak the language of the browser', async (t) => {
    const host = await startHost(t);
    for (const locale of ['en', 'de', 'ja']) {
        const page = await openPage(t, host, 'interactive.asp', {locale});
        const [help] = await Promise.all([page.waitForEvent('popup'), page.click('a[target=_blank]')]);
        await help.waitForLoadState();
        assert.equal(await help.getAttribute('html', 'lang'), locale);

        await follow(page, page.locator('a[href*=tglbsearch]'));
        await assertStacked(page);
        await screenshot(page, `interactive-${locale}`);
    }
});
