// Numbers and axis readings as the desktop's readout, cursors and measurements write them.

// printf's "%.6g" in the C locale, then plain digits for magnitudes from 1e-4 up to 1e15, never
// "-0".
export function reportNumber(value: number): string {
  if (value === 0) value = 0;
  if (!Number.isFinite(value)) return Number.isNaN(value) ? "nan" : value > 0 ? "inf" : "-inf";
  const [mantissa = "0", exponentText = "0"] = value.toExponential(5).split("e");
  const exponent = Number(exponentText);
  const magnitude = Math.abs(value);
  if (exponent < -4 || exponent >= 6) {
    if (magnitude >= 1e-4 && magnitude < 1e15) {
      const unit = 10 ** Math.max(0, exponent - 5);
      return (Math.round(value / unit) * unit).toFixed(Math.max(0, 5 - exponent));
    }
    const digits = trimZeros(mantissa);
    const sign = exponent < 0 ? "-" : "+";
    return `${digits}e${sign}${String(Math.abs(exponent)).padStart(2, "0")}`;
  }
  return trimZeros(value.toFixed(Math.max(0, 5 - exponent)));
}

function trimZeros(text: string): string {
  if (!text.includes(".")) return text;
  return text.replace(/0+$/, "").replace(/\.$/, "");
}

export interface TitleParts {
  quantity: string;
  unit: string;
}

// "t, мкс" is the quantity t in microseconds; the unit follows the last ", ".
export function splitAxisTitle(title: string): TitleParts {
  const comma = title.lastIndexOf(", ");
  if (comma < 0) return { quantity: title, unit: "" };
  return { quantity: title.slice(0, comma), unit: title.slice(comma + 2) };
}

// "t, мкс" and 12.5 read "t = 12.5 мкс": the axis title names the quantity, then its unit.
export function axisReading(title: string, value: number): string {
  const number = reportNumber(value);
  const comma = title.indexOf(", ");
  if (comma < 0) return title ? `${title} = ${number}` : number;
  return `${title.slice(0, comma)} = ${number} ${title.slice(comma + 2)}`;
}

// The unit in which a frequency read off a time axis is written.
export function frequencyText(hertz: number, timeUnit: string): string {
  const [scale, name] = timeUnit === "с" ? [1, "Гц"] : timeUnit === "нс" ? [1e6, "МГц"] : [1e3, "кГц"];
  return `${reportNumber(hertz / scale)} ${name}`;
}
