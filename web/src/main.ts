// The page's start: the page control at once, then the WebAssembly core, which SINGLE_FILE keeps
// inside this script, so that nothing is fetched.
import createOpampModule from "opamp-wasm-web";
import { attachNumberCheck } from "./number_check.js";
import { wrapCore } from "./opamp_core.js";
import { buildPageControl } from "./page_control.js";
import { pages, startPage } from "./pages.js";

buildPageControl(document.querySelector<HTMLElement>("[data-name=PageControl1]")!, pages, startPage);

createOpampModule()
  .then((module) => {
    attachNumberCheck(document.querySelector<HTMLElement>("[data-name=NumberCheck]")!,
      wrapCore(module));
    document.body.dataset["core"] = "ready";
  })
  .catch((error: unknown) => {
    document.body.dataset["core"] = "failed";
    console.error(error);
  });
