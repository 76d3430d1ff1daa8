// Starts the host that $ORVELLINE_HOST names, and opens its pages in Chromium:
//
//     test('shows the report', async (t) => {
//         const host = await startHost(t, {settings: {ViewStateKey: KEY}});
//         const page = await openPage(t, host, 'viewer.asp');
//         await screenshot(page, 'viewer');
//     });
//
// Both end with the test, and fail it for a script error, a missing resource or a host that does not exit cleanly.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const projectRoot = fileURLToPath(new URL('../..', import.meta.url));
export const hostProgram = process.env.ORVELLINE_HOST;
assert.ok(hostProgram, 'ORVELLINE_HOST must name the host program');

const endings = new WeakMap();

// The runner skips a test's later hooks when one fails. These steps all run, the last one first.
function atEnd(t, step) {
    if (!endings.has(t)) {
        endings.set(t, []);
        t.after(async () => {
            const failures = [];
            for (const each of endings.get(t)) await each().catch((failure) => failures.push(failure));
            if (failures.length > 0) throw failures[0];
        });
    }
    endings.get(t).unshift(step);
}

// A folder of the test's own, filled from {'name': 'content'}.
export function makeFolder(t, files = {}) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orvelline-'));
    atEnd(t, () => fs.promises.rm(folder, {recursive: true}));
    for (const [name, content] of Object.entries(files)) {
        fs.mkdirSync(path.dirname(path.join(folder, name)), {recursive: true});
        fs.writeFileSync(path.join(folder, name), content);
    }
    return folder;
}

// `pages` and `reports` are files as makeFolder takes them; without them the host serves the samples.
export async function startHost(t, {settings = {}, pages, reports} = {}) {
    const imageFolder = makeFolder(t);
    const lines = Object.entries({SorvaneImageDir: imageFolder, ...settings}).map((pair) => `${pair.join('=')}\n`);
    const options = ['--port', '0', '--settings', path.join(makeFolder(t, {settings: lines.join('')}), 'settings')];
    if (pages) options.push('--root', makeFolder(t, pages));
    if (reports) options.push('--reports', makeFolder(t, reports));

    const child = spawn(hostProgram, options, {stdio: ['ignore', 'pipe', 'pipe']});
    const closed = once(child, 'close');
    const host = {
        imageFolder,
        log: '',
        async stop(signal = 'SIGTERM') {
            child.kill(signal);
            assert.deepEqual(await closed, [0, null], `the host did not exit cleanly:\n${host.log}`);
        },
    };
    child.stderr.setEncoding('utf8').on('data', (text) => (host.log += text));
    atEnd(t, () => host.stop());

    const [greeting] = await Promise.race([once(child.stdout, 'data'), closed]);
    host.url = /^listening on (http:\S+\/)\n$/.exec(greeting)?.[1];
    assert.ok(host.url, `the host did not start:\n${host.log}`);
    return host;
}

// `options` are those of a Playwright context, such as locale and userAgent. Faults of pop-ups count too. A test that
// provokes a fault takes it out of `page.faults`.
export async function openPage(t, host, address, options = {}) {
    const browser = await chromium.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium'});
    const faults = [];
    atEnd(t, async () => {
        await browser.close();
        assert.deepEqual(faults, [], `${faults.join('\n')}\n${host.log}`);
    });

    const context = await browser.newContext({baseURL: host.url, viewport: {width: 1280, height: 900}, ...options});
    context.setDefaultTimeout(15_000);
    context.on('weberror', (error) => faults.push(`script error: ${error.error().message}`));
    context.on('response', (response) => {
        if (response.status() >= 400) faults.push(`${response.status()} ${response.url()}`);
    });
    context.on('requestfailed', (request) => {
        // A download, and leaving a page early, both abort requests.
        const reason = request.failure().errorText;
        if (reason !== 'net::ERR_ABORTED') faults.push(`${reason} ${request.url()}`);
    });

    const page = Object.assign(await context.newPage(), {faults});
    await page.goto(address);
    return page;
}

// Does something that posts back, and waits until the new page has loaded.
export async function postBack(page, action) {
    await Promise.all([page.waitForEvent('load'), action()]);
}

export async function screenshot(page, name) {
    await page.screenshot({path: path.join(projectRoot, 'build/screenshots', `${name}.png`), fullPage: true});
}
