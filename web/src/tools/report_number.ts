// Numbers as the desktop's readout, cursors and measurements write them.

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
