// Prompts, exports, failures and shared keys, through the host.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import {makeFolder, openPage, postBack, screenshot, startHost} from './harness.js';

const settings = {PayrollPassword: 'sample'};

async function logOn(page, password) {
    await page.fill('[name^="User-"]', 'ann');
    await page.fill('[name^="Password-"]', password);
    await page.press('[name^="Password-"]', 'Enter');
}

function pdfText(bytes) {
    return execFileSync('pdftotext', ['-layout', '-', '-'], {input: bytes, encoding: 'utf8'});
}

test('a logon prompt returns until the logon is right', async (t) => {
    const page = await openPage(t, await startHost(t, {settings}), 'logon.asp');
    await screenshot(page, 'logon-prompt');
    await postBack(page, () => logOn(page, 'guess'));
    assert.doesNotMatch(await page.content(), /guess|Salary/);
    await postBack(page, () => logOn(page, 'sample'));
    assert.match(await page.innerText('body'), /Salary/);
});

test('a parameter prompt posts lists, ranges and null', async (t) => {
    const page = await openPage(t, await startHost(t), 'parameters.asp');
    await screenshot(page, 'parameter-prompt');
    await page.getByLabel('Europe').check();
    await page.getByLabel('Middle East').check();
    await page.getByLabel('From').fill('2025-03-01');
    await page.getByLabel('To', {exact: true}).fill('2025-03-31');
    await page.getByLabel('Smallest amount').fill('100.5');
    await page.getByLabel('Unpaid orders only?').selectOption('false');
    await page.getByLabel('No value', {exact: true}).check();
    await postBack(page, () => page.getByRole('button', {name: 'Show report'}).click());
    const text = await page.innerText('body');
    assert.match(text, /Europe.*Middle East/s);
    assert.doesNotMatch(text, /Americas/);
    assert.deepEqual([...new Set(text.match(/\d\d(?=\/\d\d\/2025)/g))], ['03']);
});

test('a parameter prompt gathers several values and ranges in a list', async (t) => {
    const shipments = {
        title: 'Shipments',
        table: 'S',
        data: 'shipments.csv',
        fields: [{name: 'Port', type: 'text'}, {name: 'Tons', type: 'number'}, {name: 'Day', type: 'date'}],
        parameters: [
            {name: 'Ports', type: 'text', multiple: true, choices: ['Oslo']},
            {name: 'Weights', type: 'number', multiple: true, range: true, minimum: 0},
            {name: 'Days', type: 'date', multiple: true, minimum: '2025-01-01'},
        ],
        filter: '{S.Port} = {?Ports} and {S.Tons} = {?Weights} and {S.Day} = {?Days}',
    };
    const wanted = ['Oslo,1.5,2025-01-02', '<b>Åre,30,2025-01-03', 'Riga,99,2025-01-02'];
    const unwanted = ['Bergen,2,2025-01-02', 'Oslo,5,2025-01-02', 'Oslo,12,2025-01-02', 'Oslo,3,2025-01-04'];
    const host = await startHost(t, {
        reports: {
            'orders.json': JSON.stringify(shipments),
            'shipments.csv': ['Port,Tons,Day', ...wanted, ...unwanted].join('\n'),
        },
    });
    const page = await openPage(t, host, 'parameters.asp');
    const [ports, weights, days] = await page.locator('.srparameter').all();
    const add = async (parameter, ...values) => {
        for (const [i, value] of values.entries()) await parameter.locator('.sreditor').nth(i).fill(value);
        await parameter.getByRole('button', {name: 'Add'}).click();
    };
    const listed = (parameter) => parameter.locator('li > span').allInnerTexts();

    for (const port of ['Oslo', 'Bergen', '', 'Oslo']) await add(ports, port);
    await ports.locator('.sreditor').fill('<b>Åre');
    await page.keyboard.press('Enter');
    await ports.locator('li', {hasText: 'Bergen'}).getByRole('button', {name: 'Remove'}).click();
    await ports.locator('.sreditor').fill('Riga');  // counts, though it is never added
    assert.deepEqual(await listed(ports), ['Oslo', '<b>Åre']);

    await add(weights, '', '20');  // refused: it reaches below the minimum
    await add(weights, '30', '');
    await add(weights, '10', '20');
    await weights.getByRole('button', {name: 'Remove'}).last().click();
    await weights.locator('.srincluded').last().uncheck();
    await add(weights, '1.5', '5');
    assert.deepEqual(await listed(weights), ['≥ 30', '≥ 1.5, < 5']);

    for (const day of ['2025-01-02', '2024-12-31', '2025-01-03']) await add(days, day);
    assert.deepEqual(await listed(days), ['2025-01-02', '2025-01-03']);
    await screenshot(page, 'parameter-lists');

    await postBack(page, () => page.getByRole('button', {name: 'Show report'}).click());
    const rows = [...(await page.innerText('body')).matchAll(/^(\S+)\s+([\d.]+)\s+01\/0\d\/2025/gm)];
    assert.deepEqual(rows.map(([, port, tons]) => `${port} ${tons}`), ['Oslo 1.5', '<b>Åre 30.0', 'Riga 99.0']);
});

test('the export control streams every format', async (t) => {
    const host = await startHost(t);
    for (const format of ['report', 'word', 'excel', 'rtf', 'pdf', 'records', 'text']) {
        const response = await fetch(`${host.url}export.asp?format=${format}`);
        assert.match(response.headers.get('content-disposition'), /filename=sales\./);
        const bytes = Buffer.from(await response.arrayBuffer());
        assert.match(format === 'pdf' ? pdfText(bytes) : bytes.toString(), /Middle East/, format);
        if (format === 'pdf') assert.match(pdfText(bytes), /喫茶こもれび[\s\S]*한울 식품/);
    }
});

test('the export control streams after its prompt', async (t) => {
    const page = await openPage(t, await startHost(t, {settings}), 'export.asp?format=rtf&report=payroll');
    const [download] = await Promise.all([page.waitForEvent('download'), logOn(page, 'sample')]);
    assert.equal(download.suggestedFilename(), 'payroll.rtf');
    assert.match(fs.readFileSync(await download.path(), 'latin1'), /^\{\\rtf1.*Salary/s);
});

test('a failure gives the error page and a log entry', async (t) => {
    const log = path.join(makeFolder(t), 'errors.log');
    const host = await startHost(t, {settings: {ErrorLogFile: log}, reports: {}});
    const response = await fetch(`${host.url}viewer.asp`);
    assert.equal(response.status, 500);
    assert.match(await response.text(), /srExceptionText/);
    assert.match(fs.readFileSync(log, 'utf16le'), /^\uFEFF\r\nError:.*sales/s);
});

test('hosts that share the key answer each other\'s post-backs', async (t) => {
    const [first, second, stranger] = await Promise.all(
        ['1', '1', '2'].map((digit) => startHost(t, {settings: {ViewStateKey: digit.repeat(64)}})));
    const next = async (host, page) => {
        const body = new URLSearchParams({
            SorvaneViewState: /name="SorvaneViewState" value="([^"]*)"/.exec(page)[1],
            SorvaneEventTarget: 'SorvaneViewer',
            SorvaneEventArgument: 'tb=next',
        });
        return (await fetch(`${host.url}viewer.asp`, {method: 'POST', body})).text();
    };
    const page = await (await fetch(`${first.url}viewer.asp`)).text();
    assert.match(await next(first, await next(second, page)), /Page 3 of/);
    assert.match(await next(stranger, page), /another key/);
});
