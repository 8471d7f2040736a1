// The schematics, inlined by the bundler as data: URLs: every SVG file of the folder, found by the
// file the description names, so a new page's picture needs no line here.
function schematic(file: string): string | undefined {
  try {
    return require(`../../resources/schematics/${file}.svg`) as string;
  } catch {
    return undefined;
  }
}

// A resource is named as ":/schematics/Image8.svg" or just by its file.
export function pictureUrl(resource: string, name: string): string | undefined {
  const file = resource.split("/").pop()?.replace(/\.svg$/, "") ?? "";
  return schematic(file) ?? schematic(name);
}
