// opamp-lab-script.mjs: plays a scripted session on the WebAssembly model, as the desktop's
// opamp-lab-headless plays it on the native one: same output, exit status 2 refuses the script.
import { accessSync, constants } from "node:fs";
import createHeadlessModule from "opamp-wasm-headless";

const usage = "usage: node opamp-lab-script.mjs FILE.script";

// WebAssembly's environment starts empty; the player reads the decimal point from these.
const localeVariables = ["LC_ALL", "LC_NUMERIC", "LANG"] as const;

async function main(argv: readonly string[]): Promise<number> {
  if (argv.length !== 1) {
    process.stderr.write(`${usage}\n`);
    return 2;
  }
  const file = argv[0]!;
  try {
    accessSync(file, constants.R_OK);
  } catch (error) {
    process.stderr.write(`opamp-lab-script: cannot read ${file}: ${(error as Error).message}\n`);
    return 2;
  }
  // main() runs as the module starts and its exit ends the process with the player's status.
  await createHeadlessModule({
    arguments: [file],
    preRun: [
      (module: { ENV: Record<string, string> }) => {
        for (const name of localeVariables) {
          const value = process.env[name];
          if (value !== undefined) module.ENV[name] = value;
        }
      },
    ],
  });
  return 0;
}

process.exitCode = await main(process.argv.slice(2));
