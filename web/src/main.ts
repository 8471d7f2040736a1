// The page's start: the WebAssembly lab, which SINGLE_FILE keeps inside this script so that nothing
// is fetched, then the window built from the lab's description.
import createOpampModule from "opamp-wasm-web";
import { decimalPointFor, Lab } from "./lab.js";
import { Shell } from "./shell.js";

createOpampModule()
  .then((module) => {
    const lab = Lab.start(module, decimalPointFor(module, navigator.language));
    const description = lab.description();
    document.title = description.caption;
    const shell = new Shell(lab, description,
      document.querySelector<HTMLElement>("[data-name=Form1]")!,
      document.querySelector<HTMLElement>("[data-name=PageControl1]")!);
    // A teacher's link: the address's fragment carries the lesson file's text in base64url.
    const openLink = (): void => {
      const link = lab.lessonOfAddress(location.hash);
      if (link !== null) shell.openLessonLink(link);
    };
    openLink();
    globalThis.addEventListener("hashchange", openLink);
    document.body.dataset["core"] = "ready";
  })
  .catch((error: unknown) => {
    document.body.dataset["core"] = "failed";
    console.error(error);
  });
