// Lays out the assets for the page's preloaded package, each content once:
//
//   node package_assets.mjs ASSETS_DIR PACKAGE_DIR LINKS_JS
//
// The game opens some files under several names (an animation's bitmaps are the same in every
// language's folder), and the package would carry each copy whole: over half a megabyte of the
// download, which gzip cannot fold away, the copies lying too far apart. So PACKAGE_DIR gets the
// first name of each content (in sorted order) and LINKS_JS, a script that runs before the
// program, makes every other name a symbolic link to it in the page's file system, where opening
// one reads the other. The program still finds every file under the name it has always used.
//
// PACKAGE_DIR is laid out afresh on every run, so a file removed from ASSETS_DIR leaves it too.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [assetsDir, packageDir, linksJs] = process.argv.slice(2);
if (!assetsDir || !packageDir || !linksJs) {
  console.error('package_assets: ASSETS_DIR PACKAGE_DIR LINKS_JS are required');
  process.exit(2);
}
if (!fs.statSync(assetsDir, {throwIfNoEntry: false})?.isDirectory()) {
  console.error(`package_assets: ${assetsDir} is not a folder`);
  process.exit(1);
}

// Every file under dir, as paths relative to it with "/" between parts, in sorted order.
function filesUnder(dir, prefix = '') {
  const out = [];
  const entries = fs.readdirSync(path.join(dir, prefix), {withFileTypes: true})
                    .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  for (const entry of entries) {
    const rel = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...filesUnder(dir, rel));
    else if (entry.isFile()) out.push(rel);
    else throw new Error(`package_assets: ${path.join(dir, rel)} is neither a file nor a folder`);
  }
  return out;
}

const firstWithContent = new Map(); // content hash -> the name packaged
const links = [];                   // [name, the packaged name it reads]
fs.rmSync(packageDir, {recursive: true, force: true});
for (const rel of filesUnder(assetsDir)) {
  const bytes = fs.readFileSync(path.join(assetsDir, rel));
  const hash = crypto.createHash('sha256').update(bytes).digest('hex');
  const first = firstWithContent.get(hash);
  if (first !== undefined) {
    links.push([`/assets/${rel}`, `/assets/${first}`]);
    continue;
  }
  firstWithContent.set(hash, rel);
  fs.mkdirSync(path.dirname(path.join(packageDir, rel)), {recursive: true});
  fs.writeFileSync(path.join(packageDir, rel), bytes);
}

// The links are made before the package's files arrive: a link needs only its own folder, and
// the package's loader accepts folders that are there already.
const script = `// Written by package_assets.mjs: the asset names whose content the package carries under
// another name, made links to it before the program starts.
var Module = typeof Module != "undefined" ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  var links = ${JSON.stringify(links)};
  for (var i = 0; i < links.length; i++) {
    FS.mkdirTree(links[i][0].slice(0, links[i][0].lastIndexOf("/")));
    FS.symlink(links[i][1], links[i][0]);
  }
});
`;
fs.mkdirSync(path.dirname(linksJs), {recursive: true});
fs.writeFileSync(linksJs, script);
const saved = links.reduce((sum, [name]) => sum + fs.statSync(path.join(assetsDir, name.slice('/assets/'.length))).size, 0);
console.log(`package_assets: ${firstWithContent.size} files packaged, ${links.length} more names linked to them (${saved} bytes not carried twice)`);
