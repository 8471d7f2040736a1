// The schematics, inlined by the bundler as data: URLs, by the file name the descriptions give.
import image1 from "../../resources/schematics/Image1.svg";
import image2 from "../../resources/schematics/Image2.svg";
import image3 from "../../resources/schematics/Image3.svg";
import image4 from "../../resources/schematics/Image4.svg";
import image5 from "../../resources/schematics/Image5.svg";
import image6 from "../../resources/schematics/Image6.svg";
import image7 from "../../resources/schematics/Image7.svg";
import image8 from "../../resources/schematics/Image8.svg";
import image9 from "../../resources/schematics/Image9.svg";
import image10 from "../../resources/schematics/Image10.svg";
import image11 from "../../resources/schematics/Image11.svg";

const pictures: Readonly<Record<string, string>> = {
  "Image1.svg": image1,
  "Image2.svg": image2,
  "Image3.svg": image3,
  "Image4.svg": image4,
  "Image5.svg": image5,
  "Image6.svg": image6,
  "Image7.svg": image7,
  "Image8.svg": image8,
  "Image9.svg": image9,
  "Image10.svg": image10,
  "Image11.svg": image11,
};

// A resource is named as ":/schematics/Image8.svg" or just by its file.
export function pictureUrl(resource: string, name: string): string | undefined {
  const file = resource.split("/").pop() ?? "";
  return pictures[file] ?? pictures[`${name}.svg`];
}
