// How many pages the lab has, read from its page table (one row a page), so that a test checks
// the browser's pages and tabs against it rather than against a number written in the test.
import { readFileSync } from "node:fs";

const table = readFileSync(new URL("../../model/pages/page_table.cpp", import.meta.url), "utf8");
export const pageCount = table.match(/&Create<\w+>/g)?.length ?? 0;
