// Curves as strong as the desktop's: the summator's red output drawn in solid red screen pixels,
// with no half-strength pink beside them, at one and at two screen pixels per page pixel.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, clickCentre, openPage } from "./browser.mjs";

// The plotting area's inside, away from the titles and labels, whose type is smoothed.
function curveColours(page, selector) {
  return page.$eval(selector, (canvas) => {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const left = Math.round(canvas.width * 0.25);
    const top = Math.round(canvas.height * 0.08);
    const width = Math.round(canvas.width * 0.7);
    const height = Math.round(canvas.height * 0.65);
    const { data } = context.getImageData(left, top, width, height);
    let solid = 0;
    const pale = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      if (r - Math.max(g, b) < 24) continue;
      if (r >= 250 && g <= 5 && b <= 5) solid += 1;
      else pale.set(`rgb(${r},${g},${b})`, (pale.get(`rgb(${r},${g},${b})`) ?? 0) + 1);
    }
    return { solid, pale: [...pale].sort((a, b) => b[1] - a[1]).slice(0, 5) };
  });
}

for (const deviceScaleFactor of [1, 2]) {
  describe(`at ${deviceScaleFactor} screen pixel(s) per page pixel`, () => {
    let opened;
    before(async () => {
      opened = await openPage();
      // The window's own size, so that one page pixel is one pixel of the canvas times the ratio.
      await opened.page.setViewport({ width: 798, height: 558, deviceScaleFactor });
      await afterRedraw(opened.page);
      await clickCentre(opened.page, '[data-name="UpDown5"] [data-arrow="up"]');
      await afterRedraw(opened.page);
    });
    after(async () => {
      await opened?.browser.close();
    });

    test("the red curves are solid red", async () => {
      for (const chart of ["Chart11", "Chart10"]) {
        const colours = await curveColours(opened.page, `[data-name="${chart}"] canvas`);
        assert.ok(colours.solid > 150 * deviceScaleFactor, `${chart}: ${colours.solid} red pixels`);
        assert.deepEqual(colours.pale, [], `${chart}: pale pixels beside the curve`);
      }
    });
  });
}
