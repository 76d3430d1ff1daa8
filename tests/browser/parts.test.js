import assert from 'node:assert/strict';
import test from 'node:test';
import {openPage, postBack, screenshot, startHost} from './harness.js';

const follow = (page, name) => postBack(page, () => page.getByRole('link', {name, exact: true}).first().click());
const firstColumn = (page) => page.locator('.srpartrows td:first-child').allInnerTexts();

test('a browser pages and drills through the parts', async (t) => {
    const page = await openPage(t, await startHost(t), 'parts.asp', {viewport: {width: 736, height: 470}});
    assert.deepEqual(await firstColumn(page), ['Americas', 'Asia Pacific', 'Europe', 'Middle East']);
    assert.ok(await page.locator('.srchart img').evaluate((image) => image.naturalWidth > 0));
    await screenshot(page, 'parts');

    await postBack(page, () => page.click('.srchart a[title^="Asia Pacific"]'));
    await follow(page, 'Japan');
    const first = await firstColumn(page);
    assert.equal(first.length, 8);
    await follow(page, 'Go to Next Page');
    await screenshot(page, 'parts-orders');
    assert.ok((await firstColumn(page)).every((order) => order.startsWith('SO-') && !first.includes(order)));
    await follow(page, 'Go to Previous Page');
    assert.deepEqual(await firstColumn(page), first);
});

test('a phone pages and drills by following the links alone', async (t) => {
    const host = await startHost(t);
    const parser = await openPage(t, host, 'index.html');
    const read = ([text, type]) => {
        const deck = new DOMParser().parseFromString(text, type);
        return {
            fault: deck.querySelector('parsererror')?.textContent,
            orders: deck.documentElement.textContent.match(/SO-\d+/g),
            links: Object.fromEntries([...deck.querySelectorAll('a')].map((a) => [a.textContent, a.getAttribute('href')])),
        };
    };

    for (const [userAgent, contentType, parsedAs] of [
        ['UP.Browser/4.1', /^text\/vnd\.wap\.wml/, 'text/xml'],
        ['DoCoMo/1.0/N503i', /^text\/html/, 'text/html'],
    ]) {
        let cookie = '';
        const open = async (address) => {
            const response = await fetch(new URL(address, host.url), {headers: {'user-agent': userAgent, cookie}});
            cookie = response.headers.get('set-cookie')?.split(';')[0] ?? cookie;
            assert.equal(response.status, 200);
            assert.match(response.headers.get('content-type'), contentType);
            const deck = await parser.evaluate(read, [await response.text(), parsedAs]);
            assert.equal(deck.fault, undefined);
            return deck;
        };
        const countries = await open((await open('parts.asp')).links['Asia Pacific']);
        const first = await open(countries.links.Japan);
        assert.equal(first.orders.length, 8);
        const second = await open(first.links['Go to Next Page']);
        assert.ok(second.orders.every((order) => !first.orders.includes(order)));
        assert.deepEqual((await open(second.links['Go to Previous Page'])).orders, first.orders);
    }
});

test('a smart tag gets its object as a clipboard fragment', async (t) => {
    const host = await startHost(t, {settings: {PayrollPassword: 'sesame'}});
    const ask = async (fields) => {
        const request = {method: 'POST', headers: {'user-agent': 'SRSmartTag'}, body: new URLSearchParams(fields)};
        const text = await (await fetch(new URL('smarttag.asp', host.url), request)).text();
        assert.match(text, /^Version:1\.0\r\n/);
        return /<!--StartFragment-->(.*)<!--EndFragment-->/s.exec(text)[1];
    };

    const chart = await ask({reportsource: 'sales', name: 'SalesChart', datacontext: '/Europe'});
    assert.match(chart, /Sweden/);
    assert.doesNotMatch(chart, /<a |Japan/);
    assert.equal((await fetch(/<img src="([^"]+)"/.exec(chart)[1])).headers.get('content-type'), 'image/png');

    const salaries = await ask({reportsource: 'payroll', name: 'Salary', databaselogoninfo: 'user-a.b=ann;password-a.b=sesame'});
    assert.equal(salaries.match(/<td /g).length, 10);
});

// The viewer posts back to its address, which keeps the query that names the report and its part.
test('a browser drills on the page that a smart tag opened', async (t) => {
    const page = await openPage(t, await startHost(t), 'smarttag.asp?reportsource=sales&name=Region');
    assert.deepEqual(await firstColumn(page), ['Americas', 'Asia Pacific', 'Europe', 'Middle East']);
    await follow(page, 'Americas');
    assert.deepEqual(await firstColumn(page), ['Americas']);
    assert.match(page.url(), /smarttag\.asp\?reportsource=sales&name=Region$/);
});
