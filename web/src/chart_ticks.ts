// Where an axis puts its ticks, as the desktop's chart library chooses them: about five labelled
// ticks at a readable step (1, 2, 2.5 or 5 times a power of ten, never below the chart's smallest
// label step), four minor ticks between two labelled ones; a logarithmic axis by decades.
export interface Ticks {
  major: number[];
  minor: number[];
}

const kTickCount = 5;
const kMinorTicks = 4;
const kLogMinorTicks = 8;
const kReadableMantissas = [1, 2, 2.5, 5, 10];

function cleanStep(exact: number): number {
  if (!(exact > 0) || !Number.isFinite(exact)) return 1;
  const magnitude = 10 ** Math.floor(Math.log10(exact));
  const mantissa = exact / magnitude;
  let best = kReadableMantissas[0]!;
  for (const candidate of kReadableMantissas) {
    if (Math.abs(candidate - mantissa) < Math.abs(best - mantissa)) best = candidate;
  }
  return best * magnitude;
}

// Ticks from `step`, with one beyond each end so that minor ticks reach the edges.
function linearMajors(lower: number, upper: number, step: number): number[] {
  const first = Math.floor(lower / step);
  const last = Math.ceil(upper / step);
  const ticks: number[] = [];
  if (!Number.isFinite(first) || !Number.isFinite(last) || last - first > 1000) return ticks;
  for (let i = first; i <= last; ++i) ticks.push(i * step);
  return ticks;
}

function minorsBetween(majors: readonly number[], count: number): number[] {
  const minors: number[] = [];
  for (let i = 1; i < majors.length; ++i) {
    const from = majors[i - 1]!;
    const step = (majors[i]! - from) / (count + 1);
    for (let k = 1; k <= count; ++k) minors.push(from + k * step);
  }
  return minors;
}

function inRange(lower: number, upper: number): (value: number) => boolean {
  const low = Math.min(lower, upper);
  const high = Math.max(lower, upper);
  return (value) => value >= low && value <= high;
}

export function linearTicks(lower: number, upper: number, minimumStep = 0): Ticks {
  const step = Math.max(cleanStep((upper - lower) / (kTickCount + 1e-10)), minimumStep);
  const majors = linearMajors(lower, upper, step);
  const visible = inRange(lower, upper);
  return {
    major: majors.filter(visible),
    minor: minorsBetween(majors, kMinorTicks).filter(visible),
  };
}

export function logarithmicTicks(lower: number, upper: number): Ticks {
  if (!(lower > 0 && upper > 0)) return { major: [], minor: [] };
  const decades = Math.log10(upper / lower);
  if (decades < 1.6) return linearTicks(lower, upper);
  const base = 10 ** Math.max(Math.trunc(cleanStep(decades / (kTickCount + 1e-10))), 1);
  const majors: number[] = [];
  let tick = base ** Math.floor(Math.log(lower) / Math.log(base));
  majors.push(tick);
  while (tick < upper && tick > 0 && majors.length < 400) {
    tick *= base;
    majors.push(tick);
  }
  const visible = inRange(lower, upper);
  return {
    major: majors.filter(visible),
    minor: minorsBetween(majors, kLogMinorTicks).filter(visible),
  };
}
