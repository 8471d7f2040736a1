// The ten pages in tab order, with their captions, and the schematic pictures each shows: position
// and size on the page, in pixels at 96 dots per inch.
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

export interface Picture {
  name: string;
  left: number;
  top: number;
  width: number;
  height: number;
  url: string;
}

export interface PageEntry {
  name: string;
  caption: string;
  pictures: Picture[];
}

function picture(name: string, left: number, top: number, width: number, height: number,
  url: string): Picture {
  return { name, left, top, width, height, url };
}

export const pages: readonly PageEntry[] = [
  {
    name: "TabSheet4",
    caption: " Генератор стабильного тока",
    pictures: [picture("Image1", 496, 360, 225, 89, image1), picture("Image7", 280, 368, 153, 73, image7)],
  },
  { name: "TabSheet5", caption: "Логарифматор", pictures: [picture("Image2", 568, 88, 217, 137, image2)] },
  { name: "TabSheet6", caption: "Антилогарифматор", pictures: [picture("Image3", 576, 96, 209, 137, image3)] },
  {
    name: "TabSheet7",
    caption: "Преобразователь напряжения",
    pictures: [picture("Image5", 392, 312, 393, 193, image5)],
  },
  {
    name: "TabSheet9",
    caption: "Преобразователь проводимости",
    pictures: [picture("Image6", 48, 336, 337, 153, image6)],
  },
  {
    name: "TabSheet2",
    caption: "Инвертирующий сумматор",
    pictures: [picture("Image8", 80, 352, 225, 121, image8)],
  },
  { name: "TabSheet3", caption: "Компаратор", pictures: [picture("Image9", 504, 344, 209, 73, image9)] },
  { name: "TabSheet8", caption: "Экстрематор", pictures: [picture("Image4", 424, 328, 353, 169, image4)] },
  {
    name: "TabSheet10",
    caption: "Амплитудный модулятор",
    pictures: [picture("Image10", 96, 320, 273, 185, image10)],
  },
  {
    name: "TabSheet11",
    caption: "Балансный модулятор",
    pictures: [picture("Image11", 32, 320, 393, 185, image11)],
  },
];

export const startPage = "TabSheet2";
