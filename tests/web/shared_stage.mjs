// A stage code in the web build's address (#stage=CODE) in the system's headless Chromium: a player
// who has played before opens a friend's code; the game goes straight to the stage, it is cleared
// with its hint, and the player's own progress in IndexedDB is as it was. A damaged code is said on
// the console and the game starts as usual.
//
//   node shared_stage.mjs --url URL --code CODE --hint LETTERS --out DIR
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import {execFileSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, word, i, all) => {
  if (word.startsWith('--')) pairs.push([word.slice(2), all[i + 1]]);
  return pairs;
}, []));
fs.mkdirSync(args.out, {recursive: true});
const sleep = ms => new Promise(r => setTimeout(r, ms));
let failures = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}
async function status(page) {
  return page.evaluate(() => (window.Module && Module.calledRun)
    ? JSON.parse(Module.UTF8ToString(Module._corvalisse_web_status())) : null);
}
async function waitFor(page, what, test, timeoutMs = 90000) {
  const start = Date.now();
  for (;;) {
    const s = await status(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}; last ${JSON.stringify(s)?.slice(0, 200)}`);
    await sleep(50);
  }
}
async function progress(page, folder = '/data') {
  if (folder === '/data') {
    await page.waitForFunction(() => Module.corvalisseStorage && Module.corvalisseStorage.ready &&
      !Module.corvalisseStorage.writing && !Module.corvalisseStorage.again, {timeout: 20000});
  }
  const base64 = await page.evaluate(file => {
    try { const b = FS.readFile(file); let s = ''; for (const x of b) s += String.fromCharCode(x); return btoa(s); }
    catch (e) { return null; }
  }, folder + '/corvalisse.db');
  if (base64 === null) return 'no database';
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'corvalisse-web-')), 'corvalisse.db');
  fs.writeFileSync(file, Buffer.from(base64, 'base64'));
  return execFileSync('sqlite3', [file, "select group_concat(stage_id || ':' || status) || ' of ' || " +
    "(select count(*) from stage) from stage_user"], {encoding: 'utf8'}).trim();
}
const keys = {U: 'ArrowUp', D: 'ArrowDown', R: 'ArrowRight', L: 'ArrowLeft'};

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=450,800'],
});
const log = [];
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 450, height: 800, deviceScaleFactor: 1});
  page.on('console', m => log.push(`console.${m.type()}: ${m.text()}`));
  page.on('pageerror', e => log.push(`pageerror: ${e.message}`));
  // The player's own visit first: the database in IndexedDB.
  await page.goto(args.url + '?lang=en', {waitUntil: 'load'});
  await waitFor(page, 'the title', s => s.scene === 'SceneTitle' && s.pending === 0 && s.sceneTime > 0.5);
  const before = await progress(page);
  // The friend's code.
  await page.goto(args.url + '?lang=en&shared=1#stage=' + args.code, {waitUntil: 'load'});
  const game = await waitFor(page, 'the shared stage', s => s.scene === 'SceneGameMain' && s.sceneTime > 1.5);
  check('the code opens the game straight on its stage', true, `scene ${game.scene}`);
  await page.screenshot({path: path.join(args.out, 'web_shared_start.png')});
  for (const letter of args.hint) {
    await page.keyboard.press(keys[letter]);
    await sleep(1500);
  }
  await sleep(3000);
  await page.screenshot({path: path.join(args.out, 'web_shared_clear.png')});
  const shared = await page.evaluate(() => {
    try { return FS.readdir('/shared-stage').join(' '); } catch (e) { return 'none'; }
  });
  check('the shared stage plays on a folder of its own', shared.includes('corvalisse.db'), shared);
  // Cleared there: its own database holds the clear (status 2 or 3: cleared, perfect).
  const sharedRows = await progress(page, '/shared-stage');
  check('the shared stage is cleared with its hint', /:[23]\b/.test(sharedRows), sharedRows);
  const after = await progress(page);
  check("the player's progress in IndexedDB is as it was", after === before, `${before} -> ${after}`);
  // A damaged code: said, and the game as usual.
  await page.goto(args.url + '?lang=en&shared=2#stage=' + args.code.slice(0, -4), {waitUntil: 'load'});
  await waitFor(page, 'the title', s => s.scene === 'SceneTitle' && s.pending === 0 && s.sceneTime > 0.5);
  check('a damaged code is said on the console', log.some(l => l.includes('#stage=: ') && l.includes('damaged')),
    log.filter(l => l.includes('#stage')).join(' | '));
} catch (e) {
  check('the run', false, String(e));
} finally {
  fs.writeFileSync(path.join(args.out, 'console.txt'), log.join('\n') + '\n');
  await browser.close();
}
process.exit(failures === 0 ? 0 : 1);
