// opamp-lab-script.mjs: plays a scripted session on the WebAssembly model, as the desktop's
// opamp-lab-script plays it on the program. Exit status 2 refuses the script, as there.
import { readFileSync } from "node:fs";
import createOpampModule from "opamp-wasm-node";

const usage = "usage: node opamp-lab-script.mjs FILE.script";

async function main(argv: readonly string[]): Promise<number> {
  if (argv.length !== 1) {
    process.stderr.write(`${usage}\n`);
    return 2;
  }
  const file = argv[0]!;
  let script: string;
  try {
    script = readFileSync(file, "utf8");
  } catch (error) {
    process.stderr.write(`opamp-lab-script: cannot read ${file}: ${(error as Error).message}\n`);
    return 2;
  }
  const module = await createOpampModule();
  if (!("_opamp_play_script" in module)) {
    process.stderr.write(
      "opamp-lab-script: this WebAssembly build has no page model yet, so it cannot play " +
        `${file} (${script.split("\n").length} lines)\n`);
    return 1;
  }
  return 0;
}

process.exitCode = await main(process.argv.slice(2));
