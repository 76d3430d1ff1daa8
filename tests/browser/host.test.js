import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import net from 'node:net';
import test from 'node:test';
import {hostProgram, makeFolder, openPage, postBack, screenshot, startHost} from './harness.js';

const FORM = {'Content-Type': 'application/x-www-form-urlencoded'};
const LARGEST_BODY = 16 * 1024 * 1024;

// Sends bytes that fetch would tidy up, and gives all that comes back until the host closes the connection.
async function sendRaw(host, bytes) {
    const socket = net.connect(new URL(host.url).port, '127.0.0.1');
    socket.write(bytes);
    return (await socket.toArray()).join('');
}

test('the echo sample shows query, form and session values as text', async (t) => {
    const page = await openPage(t, await startHost(t), '/');
    await screenshot(page, 'index');
    await postBack(page, () => page.click('a[href^="echo.asp"]'));
    const note = '<b>Zoë</b> & 100%25 + 日本 😀';
    await page.fill('[name=note]', note);
    await postBack(page, () => page.click('button'));
    await screenshot(page, 'echo');
    assert.deepEqual(await page.locator('td').allTextContents(), ['hello', note, '2', note]);

    await page.goto('echo.asp');
    assert.deepEqual(await page.locator('#session td').allTextContents(), ['3', note]);
    assert.equal(await page.evaluate('document.cookie'), '');
});

test('script errors and missing resources are noticed', async (t) => {
    const host = await startHost(t, {pages: {'index.html': '<img src="gone.gif"><script>broken()</script>'}});
    const page = await openPage(t, host, '/');
    assert.deepEqual(page.faults.splice(0).sort(), [`404 ${host.url}gone.gif`, 'script error: broken is not defined']);
});

test('a body is taken up to the limit and refused beyond it', async (t) => {
    const host = await startHost(t, {pages: {'index.asp': '<%= String(Request.Form("v")).length %>'}});
    const post = (size) => fetch(host.url, {method: 'POST', headers: FORM, body: 'v='.padEnd(size, 'x')});
    assert.equal(await (await post(LARGEST_BODY)).text(), `${LARGEST_BODY - 2}`);
    assert.equal((await post(LARGEST_BODY + 1)).status, 413);
});

test('an answer goes out as the page made it', async (t) => {
    const source = `<% Response.ContentType = "text/vnd.wap.wml"; Response.AddHeader("Content-Length", "1");
        Response.AddHeader("X-Seen", Request.ServerVariables("REMOTE_ADDR") + " " + Request("QUERY_STRING")) %>whole`;
    const host = await startHost(t, {pages: {'a b.ssp': source}});
    const response = await fetch(`${host.url}a%20b.ssp?q=%41+`, {headers: {Range: 'bytes=1-2', REMOTE_ADDR: '1.2.3.4'}});
    assert.equal(await response.text(), 'whole');
    assert.equal(response.headers.get('Content-Type'), 'text/vnd.wap.wml');
    assert.equal(response.headers.get('X-Seen'), '127.0.0.1 q=%41+');
    for (const name of ['Cache-Control', 'Content-Encoding']) assert.equal(response.headers.get(name), null, name);
});

test('no encoding of a path leaves the root, and no body passes for a request', async (t) => {
    const host = await startHost(t);
    for (const target of ['/../reports/sales.csv', '/%2e%2e/reports/sales.csv', '/..%2freports%2fsales.csv',
        '/%252e%252e/reports/sales.csv', '/sorvanereportviewers/../../CMakeLists.txt', '/echo.asp%00.css']) {
        assert.match(await sendRaw(host, `GET ${target} HTTP/1.1\r\nConnection: close\r\n\r\n`), /^HTTP\/1.1 404/, target);
    }
    const inner = 'GET /site.css HTTP/1.1\r\n\r\n'.repeat(400);
    const answer = await sendRaw(host, `PUT / HTTP/1.1\r\nContent-Length: ${inner.length}\r\n\r\n${inner}`);
    assert.deepEqual(answer.match(/HTTP\/1.1 \d+/g), ['HTTP/1.1 405']);
});

test('a script error is logged with its place and without the request, and SIGINT stops the host', async (t) => {
    const host = await startHost(t, {pages: {'bad.asp': 'so far\n<% missing() %>'}});
    const response = await fetch(`${host.url}bad.asp?pw=secret`, {method: 'POST', headers: FORM, body: 'pw=secret'});
    assert.deepEqual([response.status, await response.text()], [500, 'so far\n']);
    await host.stop('SIGINT');
    assert.match(host.log, /^\S+bad\.asp:2: ReferenceError.*missing.*\n$/);
    assert.doesNotMatch(host.log, /secret/);
});

test('a bad start gives one line that says what and where', async (t) => {
    const folder = makeFolder(t, {line: '# a\nA=1\nsecret\n', key: 'ViewStateKey=secret', twice: 'A=1\r\na = 2'});
    const takenPort = new URL((await startHost(t)).url).port;
    for (const [options, expected] of [
        [['--colour'], /--colour/],
        [['--port', '70000'], /--port.*70000/],
        [['--port', takenPort], /cannot listen on 127.0.0.1, port \d+/],
        [['--root', `${folder}/none`], /none: not a readable folder/],
        [['--reports', `${folder}/key`], /key: not a readable folder/],
        [['--settings', `${folder}/none`], /none: not a readable file/],
        [['--settings', `${folder}/line`], /line:3: expected Name=value/],
        [['--settings', `${folder}/key`], /key:1: ViewStateKey must be 64/],
        [['--settings', `${folder}/twice`], /twice:2: a is set twice/],
    ]) {
        const {status, stdout, stderr} = spawnSync(hostProgram, options, {encoding: 'utf8', timeout: 30_000});
        assert.deepEqual([status, stdout, stderr.split('\n').length], [1, '', 2], stderr);
        assert.match(stderr, expected);
        assert.doesNotMatch(stderr, /secret/);
    }
});
