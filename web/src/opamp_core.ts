// The core's number rules, called through the module's C interface.
export interface ParsedReal {
  value: number;
  code: number;
}

export interface OpampCore {
  realToText(value: number): string;
  parseReal(text: string): ParsedReal;
}

export function wrapCore(module: OpampModule): OpampCore {
  return {
    realToText(value) {
      return module.UTF8ToString(module._opamp_real_to_text(value));
    },
    parseReal(text) {
      const bytes = module.lengthBytesUTF8(text) + 1;
      const textPointer = module._malloc(bytes);
      const codePointer = module._malloc(4);
      try {
        module.stringToUTF8(text, textPointer, bytes);
        const value = module._opamp_parse_real(textPointer, codePointer);
        return { value, code: module.getValue(codePointer, "i32") };
      } finally {
        module._free(codePointer);
        module._free(textPointer);
      }
    },
  };
}
