// The module that emscripten writes for the C interface in web/abi: one factory per environment,
// resolved by the bundler to build-web/wasm/web/opamp_web.js and opamp_node.js; and the headless
// script player for node, build-web/wasm/script/opamp-lab-headless.js, which runs its main().
interface OpampModule {
  _malloc(bytes: number): number;
  _free(pointer: number): void;
  _opamp_real_to_text(value: number): number;
  _opamp_parse_real(text: number, code: number): number;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, maxBytes: number): void;
  lengthBytesUTF8(text: string): number;
  getValue(pointer: number, type: "i32"): number;
}

type OpampModuleFactory = (overrides?: Record<string, unknown>) => Promise<OpampModule>;

declare module "opamp-wasm-web" {
  const createOpampModule: OpampModuleFactory;
  export default createOpampModule;
}

declare module "opamp-wasm-node" {
  const createOpampModule: OpampModuleFactory;
  export default createOpampModule;
}

declare module "opamp-wasm-headless" {
  const createHeadlessModule: (overrides: Record<string, unknown>) => Promise<unknown>;
  export default createHeadlessModule;
}
