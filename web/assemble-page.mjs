// Writes the one self-contained page: the template with the styles and the bundled script inlined.
// usage: node web/assemble-page.mjs TEMPLATE STYLES SCRIPT OUTPUT
import { readFileSync, writeFileSync } from "node:fs";

const [templateFile, stylesFile, scriptFile, outputFile] = process.argv.slice(2);
if (!outputFile) {
  console.error("usage: node web/assemble-page.mjs TEMPLATE STYLES SCRIPT OUTPUT");
  process.exit(2);
}

const styles = readFileSync(stylesFile, "utf8");
// A "</script" inside the code would end the element early; "<\/script" means the same in
// JavaScript strings and regular expressions.
const script = readFileSync(scriptFile, "utf8").replace(/<\/script/gi, "<\\/script");
if (/<\/style/i.test(styles)) throw new Error(`${stylesFile} holds "</style"`);

const template = readFileSync(templateFile, "utf8");
for (const marker of ["/*STYLES*/", "/*SCRIPT*/"]) {
  if (template.split(marker).length !== 2) throw new Error(`${templateFile} needs one ${marker}`);
}
const page = template.replace("/*STYLES*/", () => styles).replace("/*SCRIPT*/", () => script);
writeFileSync(outputFile, page);
