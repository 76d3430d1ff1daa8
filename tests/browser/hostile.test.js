import assert from 'node:assert/strict';
import {once} from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import test from 'node:test';
import {openPage, postBack, projectRoot, screenshot, startHost} from './harness.js';
import {addCondition, addField, conditions, exportTable, marked, openTab, openWizard, resultRows} from './wizard.js';

const folder = path.join(projectRoot, 'tests/reports');
const read = (name) => fs.readFileSync(path.join(folder, name));
const reports = Object.fromEntries(fs.readdirSync(folder).map((name) => [name, read(name)]));

// The report has one record in each group: r1 in the first, r2 in the second, and so on.
const GROUPS = [
    '"><img src=x onerror=alert(1)>',
    '%27);alert(4);%2527',
    "');alert(5);('",
    '</script><script>alert(6)</script>',
    "\\');alert(7)//",
    'a&tb=last+%41 $x é日',
    'javascript:alert(8)\u2028" onfocus="alert(9)',
];
// The note of r7, which is alone on the second page.
const PAYLOAD = `'"></script></textarea><img src=x onerror=alert(10)>%27&a+é日\\`;

const OPEN_DOCUMENT = `var report = Server.CreateObject("SorvaneReports.ReportDocument");
    report.Open("hostile");
    viewer.ReportDocument = report;`;

const viewerPage = (className) => `<%@ Language=JScript %><%
    var viewer = Server.CreateObject("SorvaneReports.${className}");
    ${className === 'SorvaneReportGridViewer' ? OPEN_DOCUMENT : 'viewer.ReportSource = "hostile";'}
    viewer.IsOwnPage = true;
    if (${className === 'SorvaneReportInteractiveViewer'}) {
        var report = Server.CreateObject("SorvaneReports.ReportDocument");
        report.Open("hostile");
        var wizard = Server.CreateObject("SorvaneReports.BooleanSearchControl");
        wizard.ReportDocument = report;
        viewer.BooleanSearchControl = wizard;
    }
    viewer.URI = "page.asp?back=" + Request.QueryString("back");
    if (String(Request.QueryString("formula"))) viewer.SelectionFormula = String(Request.QueryString("formula"));
    try {
        viewer.ProcessHttpRequest(Request, Response, Session);
    } catch (error) {
        // The viewer has written its error page.
    }
%>`;

const sheet = (page) => page.locator('.srsheet');
const records = async (page) => (await sheet(page).innerText()).match(/\br\d\b/g);
const follow = (page, locator) => postBack(page, () => locator.click());
const link = (scope, name) => scope.getByRole('link', {name, exact: true});

// Each step starts on the first page.
const PAGE_STEPS = {
    async 'each group opens from the page'(page, restart) {
        for (const [index, name] of GROUPS.entries()) {
            await restart();
            if (index === 6) await follow(page, page.locator('a[title="Go to Next Page"]').first());
            await follow(page, link(sheet(page), name).first());
            assert.deepEqual(await records(page), [`r${index + 1}`], name);
        }
    },
    async 'each group is found through the tree'(page) {
        for (const name of GROUPS) {
            await follow(page, link(page.locator('.srtree'), name).first());
            assert.ok((await page.locator('.srmarked').first().textContent()).includes(name), name);
        }
    },
    async 'the chart, the subreport and the bookmark lead on'(page, restart) {
        await follow(page, page.locator('.srchart a').nth(2));
        assert.deepEqual(await records(page), ['r3']);
        await restart();
        await follow(page, sheet(page).getByRole('link', {name: /^Subreport%27/}));
        assert.equal(await sheet(page).getByRole('link', {name: /^Subreport/}).count(), 0);
        await restart();
        await follow(page, sheet(page).getByRole('link', {name: /^Link</}));
        assert.deepEqual(await records(page), ['r7']);
    },
    async 'a search finds its text and shows it again'(page) {
        await page.fill('[name=searchtext]', PAYLOAD);
        await postBack(page, () => page.press('[name=searchtext]', 'Enter'));
        assert.equal(await page.locator('.srmarked').innerText(), PAYLOAD);
        assert.equal(await page.inputValue('[name=searchtext]'), PAYLOAD);
    },
    async 'the prompts of a linked report take any answer'(page) {
        await follow(page, sheet(page).getByRole('link', {name: 'Locked'}));
        await page.fill('[name^=User-]', PAYLOAD);
        await postBack(page, () => page.press('[name^=Password-]', 'Enter'));
        assert.equal(await page.inputValue('[name^=User-]'), PAYLOAD);
    },
    async 'a formula selects, or is quoted in the error'(page, restart) {
        await restart({formula: `{T.Id} = r2 or {T.Id} = '${PAYLOAD.replaceAll("'", "''")}'`});
        assert.deepEqual(await records(page), ['r2']);
        await restart({formula: '{T.<img src=x onerror=alert(11)>} = 1'});
        assert.equal(await sheet(page).count(), 0);
    },
};

const NOTE_FIELD = `{T.Note')-alert(2)-('"<img src=x onerror=alert(1)>}`;
const pressInWizard = (page, name) => page.locator('.srwizard').getByRole('button', {name, exact: true}).click();

async function chooseAllFields(page) {
    await openWizard(page);
    await pressInWizard(page, '>>');
    await openTab(page, 'formulabuild');
}

const WIZARD_STEPS = {
    async 'each result leads to its record, also from the exported table'(page) {
        await chooseAllFields(page);
        await addCondition(page, '{T.Amount}', '>', '0');
        await openTab(page, 'results');
        assert.deepEqual((await resultRows(page)).map(([group]) => group), GROUPS);
        for (const index of GROUPS.keys()) {
            const table = await exportTable(page);
            for (const each of [table, page]) {
                await follow(each, each.locator('.srgrid td a').nth(index));
                assert.deepEqual(await marked(each), [`r${index + 1}`]);
            }
            await table.close();
        }
    },
    async 'a condition finds its text, and shows it again in either form'(page) {
        await chooseAllFields(page);
        await addCondition(page, NOTE_FIELD, '=', PAYLOAD);
        await openTab(page, 'results');
        assert.deepEqual((await resultRows(page)).map((row) => row.slice(1, 3)), [['r7', PAYLOAD]]);

        await openTab(page, 'formulabuild');
        const formula = `${NOTE_FIELD} = "${PAYLOAD.replaceAll('"', '""')}"`;
        assert.equal(await page.inputValue('#FormulaText'), formula);
        await page.fill('#FormulaText', '');
        await addField(page, NOTE_FIELD);
        await page.keyboard.type(` = "${GROUPS[3]}"`);
        await postBack(page, () => pressInWizard(page, 'Expert'));
        assert.deepEqual(await conditions(page), [[NOTE_FIELD, 'is equal to', `"${GROUPS[3]}"`]]);
    },
};

const parts = (page) => page.locator('.srparts');
const showParts = (page, names) =>
    postBack(page, () => page.evaluate((name) => SorvaneEvent('SorvaneViewer', `navbookmark=&name=${name}`), names));

const PARTS_STEPS = {
    async 'each group opens'(page, restart) {
        for (const name of GROUPS) {
            await restart();
            await follow(page, link(parts(page), name));
            assert.deepEqual(await parts(page).locator('td').allTextContents(), [name]);
        }
    },
    async 'the chart and the bookmark lead on'(page) {
        await showParts(page, 'Chart');
        await follow(page, page.locator('.srchart a').nth(2));
        await showParts(page, 'Link');
        await follow(page, parts(page).getByRole('link', {name: /^Link</}));
        assert.deepEqual(await parts(page).locator('td').allTextContents(), [PAYLOAD]);
    },
    async 'a phone gets a well-formed deck'(page) {
        const response = await page.request.get(page.url(), {headers: {'user-agent': 'UP.Browser/4.1'}});
        const links = await page.evaluate((text) => {
            const deck = new DOMParser().parseFromString(text, 'text/xml');
            return [...deck.querySelectorAll('a, img, script, parsererror')].map((element) => element.textContent);
        }, await response.text());
        assert.deepEqual(links, GROUPS.map((name) => name.split('$').join('$$')));
    },
};

const grid = (page) => page.locator('.srgrid');
const toggleView = (page) => follow(page, link(grid(page), 'Toggle Flat/Selected View'));
const gridRecords = async (page) => (await grid(page).innerText()).match(/\br\d\b/g);

const GRID_STEPS = {
    async 'each group opens from its row'(page, restart) {
        for (const [index, name] of GROUPS.entries()) {
            await restart();
            await follow(page, link(grid(page), name));
            await toggleView(page);
            assert.deepEqual(await gridRecords(page), [`r${index + 1}`], name);
        }
        assert.ok((await grid(page).locator('td').allTextContents()).includes(PAYLOAD));
    },
    async 'each group opens from the tree, whose title leads back'(page) {
        await toggleView(page);
        for (const [index, name] of GROUPS.entries()) {
            await follow(page, link(page.locator('.srtree'), name));
            assert.deepEqual(await gridRecords(page), [`r${index + 1}`], name);
        }
        await follow(page, page.locator('.srtree b a'));
        assert.equal((await gridRecords(page)).length, GROUPS.length);
    },
    async 'the record box takes any text'(page) {
        await page.fill('[name=gotorecord]', `3${PAYLOAD}&tb=firstbatch`);
        await postBack(page, () => page.press('[name=gotorecord]', 'Enter'));
        assert.equal(await page.inputValue('[name=gotorecord]'), '3');
    },
};

const VIEWERS = {
    SorvaneReportViewer: PAGE_STEPS,
    SorvaneReportInteractiveViewer: {...PAGE_STEPS, ...WIZARD_STEPS},
    SorvaneReportPartsViewer: PARTS_STEPS,
    SorvaneReportGridViewer: GRID_STEPS,
};

for (const [className, steps] of Object.entries(VIEWERS)) {
    test(`${className} runs no script from a hostile report, request or address`, async (t) => {
        const settings = {LockedPassword: 'secret', ErrorInfo: 'long'};
        const host = await startHost(t, {reports, settings, pages: {'page.asp': viewerPage(className)}});
        const page = await openPage(t, host, 'about:blank');
        // An injected image counts as a fault too, since it is not found.
        page.context().on('dialog', (dialog) => {
            page.faults.push(`a script ran: ${dialog.message()}`);
            return dialog.dismiss();
        });
        const restart = (query) => page.goto(`page.asp?${new URLSearchParams({back: PAYLOAD, ...query})}`);

        await restart();
        await screenshot(page, `hostile-${className}`);
        for (const [name, step] of Object.entries(steps)) {
            await t.test(name, async () => {
                await restart();
                await step(page, restart);
            });
        }
    });
}

test('clients that hang up leave the host serving', async (t) => {
    const pages = {
        'page.asp': viewerPage('SorvaneReportViewer'),
        'large.asp': '<%@ Language=JScript %><% Session("seen") = 1; Response.Write(new Array(4000000).join("x")); %>',
    };
    const host = await startHost(t, {reports, pages});
    const cookie = (await fetch(`${host.url}large.asp`)).headers.get('set-cookie').split(';')[0];
    const head = (line) => `${line} HTTP/1.1\r\nHost: localhost\r\nCookie: ${cookie}\r\n`;
    const clients = [
        {sends: 'GET /page.a'},
        {sends: `${head('POST /page.asp')}Content-Length: 1000\r\n\r\nSorvaneEventArgument=`},
        {sends: `${head('GET /page.asp')}\r\n`},
        {sends: `${head('GET /large.asp')}\r\n`, readsSome: true},
    ];
    for (const {sends, readsSome} of clients) {
        for (const hangUp of ['destroy', 'resetAndDestroy']) {
            const socket = net.connect(new URL(host.url).port, '127.0.0.1');
            await new Promise((resolve) => socket.write(sends, resolve));
            if (readsSome) await once(socket, 'data');
            socket[hangUp]();

            // In the same session, which the lost request must have let go of.
            const next = await fetch(`${host.url}page.asp`, {headers: {cookie, 'user-agent': 'Mozilla/5.0'}});
            assert.match(await next.text(), /srsheet/, sends);
        }
    }
});
