// A field whose text goes through the core's number rules in WebAssembly: parsed as a page's field
// is, then written back as a field shows a number. It proves the module is loaded and answers.
import type { OpampCore } from "./opamp_core.js";

export function describe(core: OpampCore, text: string): string {
  const parsed = core.parseReal(text);
  if (parsed.code !== 0) return `не число: знак ${parsed.code}`;
  return core.realToText(parsed.value);
}

export function attachNumberCheck(host: HTMLElement, core: OpampCore): void {
  const input = host.querySelector<HTMLInputElement>("[data-name=NumberCheckInput]")!;
  const output = host.querySelector<HTMLOutputElement>("[data-name=NumberCheckOutput]")!;
  const update = (): void => {
    output.value = describe(core, input.value);
  };
  input.addEventListener("input", update);
  input.disabled = false;
  update();
}
