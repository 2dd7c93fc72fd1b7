// The browser build played in headless Chromium: the page reaches the map, which looks like
// the desktop's golden map picture at the same size; the hero walks, the game is saved, and
// after a reload of the page the save loads the hero back where he stood.
//
//   QUENLIT_WEB_DIR=build-web node --test tests/web/
//
// Needs Debian's chromium (/usr/bin/chromium) and ImageMagick's convert.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { Browser, goldenFolder, pixels } from './support.mjs';

// The golden pictures' own tolerance, a mean channel difference of at most 1, and at most 1 %
// of pixels with a channel more than 24 apart: the page draws on a graphics processor, whose
// crisp stretch puts the sprites' sharp edges a fraction of a pixel away from where the
// desktop's software stretch puts them (the golden pictures themselves allow 0.5 %).
const kChannelSlack = 24;
const kMaxMeanChannel = 1.0;
const kMaxChangedShare = 0.01;
// The live page animates while the golden picture shows one moment, half a second into a new
// game: the sprites in their phase "_1" (the two phases alternate three times a second), and
// the hint "F1 帮助" on or off (both are within the tolerance). A photograph takes a while, and
// how long depends on the machine: shots at a fixed pace can fall in the same wrong phase
// every time. So each shot waits for the sprites to turn to the golden picture's phase, then
// for a delay that walks through a whole cycle of both phases, and the closest shot counts.
const kGoldenSpritePhase = true;
const kShots = 16;
const kCycle = 667; // ms: both sprite phases
const kDelayStep = 97; // ms: prime to the cycle, so the delays cover it evenly
// The golden picture of the map fitted to an output of this size, drawn with the config.ini
// the page carries (the shipped one).
const kGolden = join(goldenFolder, 'fit_map_1366x768_shipped.png');
const kWidth = 1366;
const kHeight = 768;

const browser = new Browser({ viewport: { width: 1400, height: 900 } });
before(() => browser.open());
after(() => browser.close());

// How far a picture is from the golden one, measured as the golden tests measure it.
function differenceFromGolden(file) {
  const drawn = pixels(file);
  const expected = pixels(kGolden);
  assert.equal(drawn.length, expected.length, 'the canvas is not the golden picture\'s size');
  let total = 0;
  let changed = 0;
  for (let i = 0; i < drawn.length; i += 3) {
    let largest = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(drawn[i + c] - expected[i + c]);
      total += d;
      largest = Math.max(largest, d);
    }
    if (largest > kChannelSlack) ++changed;
  }
  const count = drawn.length / 3;
  return { meanChannel: total / (3 * count), changedShare: changed / count };
}

function withinTolerance({ meanChannel, changedShare }) {
  return meanChannel <= kMaxMeanChannel && changedShare <= kMaxChangedShare;
}

// Waits for the moment the two-phase sprites turn to the given phase.
async function spritesTurnTo(phase) {
  const inPhase = (wanted) => Module.quenlitState().spritePhase === wanted;
  await browser.page.waitForFunction(inPhase, !phase, { polling: 'raf' });
  await browser.page.waitForFunction(inPhase, phase, { polling: 'raf' });
}

// The first photograph of the canvas, given the golden picture's size, that matches it, or the
// closest of them all.
async function closestToGolden() {
  await browser.page.addStyleTag({
    content: `#scene { flex: none !important; width: ${kWidth}px !important; ` +
      `height: ${kHeight}px !important; }`,
  });
  await browser.page.waitForFunction(([width, height]) => {
    const canvas = document.getElementById('canvas');
    return canvas.width === width && canvas.height === height;
  }, [kWidth, kHeight]);
  // A loaded machine may take a few frames to show the scene at its new size.
  await browser.page.waitForTimeout(1000);
  let best;
  for (let shot = 0; shot < kShots; ++shot) {
    await spritesTurnTo(kGoldenSpritePhase);
    await browser.page.waitForTimeout((shot * kDelayStep) % kCycle);
    const file = join(browser.scratch, `map-${shot}.png`);
    await browser.page.locator('#canvas').screenshot({ path: file });
    const difference = differenceFromGolden(file);
    if (!best || difference.meanChannel < best.meanChannel) best = difference;
    if (withinTolerance(best)) break;
  }
  return best;
}

test('the page reaches the map, which matches the golden picture', async () => {
  const seconds = await browser.openToMap();
  console.log(`web: from opening the page to the map: ${seconds.toFixed(2)} s`);
  const start = await browser.state();
  assert.deepEqual([start.floor, start.row, start.column], [1, 12, 7]);
  const { meanChannel, changedShare } = await closestToGolden();
  const figures = `mean channel difference ${meanChannel.toFixed(3)}, ` +
    `pixels changed ${(100 * changedShare).toFixed(3)} %`;
  console.log(`web: the map against the golden picture: ${figures}`);
  assert.ok(withinTolerance({ meanChannel, changedShare }),
    `the map is not the golden picture: ${figures}`);
});

test('the hero walks, the save survives a reload of the page and loads', async () => {
  await browser.press('ArrowLeft');
  await browser.press('ArrowUp');
  const walked = await browser.state();
  assert.deepEqual([walked.row, walked.column], [11, 6], 'the hero did not walk left then up');

  assert.equal(await browser.save(), '保存游戏成功');
  await browser.backToMap();

  await browser.openToMap({ reload: true });
  const fresh = await browser.state();
  assert.deepEqual([fresh.row, fresh.column], [12, 7], 'a reload starts a new game');

  await browser.press('a');
  const loaded = await browser.waitForState((s) => s.screen === 'Message', 'the load message', 5);
  assert.equal(loaded.message, '读取游戏成功');
  assert.deepEqual([loaded.floor, loaded.row, loaded.column], [1, 11, 6]);
});
