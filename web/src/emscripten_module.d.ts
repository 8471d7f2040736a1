// The module that emscripten writes for the C interface in web/abi: one factory per environment,
// resolved by the bundler to build-web/wasm/web/opamp_web.js and opamp_node.js; and the headless
// script player for node, build-web/wasm/script/opamp-lab-headless.js, which runs its main().
// Strings go in as addresses of UTF-8 bytes; the lab's answers come back as addresses of JSON.
// Its functions, `OpampAbi`, are declared by the build from web/abi's headers (opamp_abi.d.ts
// beside the module); here are the runtime's own helpers it exports as well.
interface OpampModule extends OpampAbi {
  HEAPF64: Float64Array;
  HEAP32: Int32Array;
  HEAPU8: Uint8Array;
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
