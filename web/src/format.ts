// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the desktop program writes them, character for character, so a
// readout on the page can be compared with the window's.

// QString::number(x, 'f', decimals): the exact binary value rounded to the
// decimals, a tie away from zero ("0.063" for 1/16). toFixed rounds the same
// way; the two differ only past 1e21, which no readout reaches.
export function fixed(value: number, decimals: number): string {
  return value.toFixed(decimals);
}

// QString::number(x, 'e', decimals): one digit before the point, the
// exponent with a sign and at least two digits ("1.23e-05", "4.00e+00").
export function scientific(value: number, decimals: number): string {
  if (!Number.isFinite(value)) return Number.isNaN(value) ? 'nan' : value > 0 ? 'inf' : '-inf';
  const [mantissa, exponent] = value.toExponential(decimals).split('e');
  const e = Number(exponent);
  return `${mantissa}e${e < 0 ? '-' : '+'}${String(Math.abs(e)).padStart(2, '0')}`;
}

// QString::number(x, 'g', QLocale::FloatingPointShortest), the CSV's numbers:
// the shortest digits that read back to the same double, written plainly or
// with an exponent of at least two digits ("1e-07", "1e+06"), whichever is
// shorter, as Qt chooses: the exponent below 10^-4, or where the plain form
// would need more characters than the digits and the exponent's four or five.
export function shortest(value: number): string {
  if (value === 0) return '0'; // -0 too: Qt writes no sign for it
  if (!Number.isFinite(value)) return Number.isNaN(value) ? 'nan' : value > 0 ? 'inf' : '-inf';
  const sign = value < 0 ? '-' : '';
  const [mantissa, exponentText] = Math.abs(value).toExponential().split('e');
  const digits = mantissa.replace('.', '');
  const exponent = Number(exponentText);
  const pointAt = exponent + 1; // digits before the decimal point
  let cutoff = 6;
  if (pointAt > 0) cutoff = digits.length + 4 + (pointAt <= 10 ? 1 : 2);
  if (exponent < -4 || exponent >= cutoff) {
    const magnitude = String(Math.abs(exponent)).padStart(2, '0');
    const head = digits.length > 1 ? digits[0] + '.' + digits.slice(1) : digits;
    return `${sign}${head}e${exponent < 0 ? '-' : '+'}${magnitude}`;
  }
  if (pointAt <= 0) return `${sign}0.${'0'.repeat(-pointAt)}${digits}`;
  if (pointAt >= digits.length) return sign + digits + '0'.repeat(pointAt - digits.length);
  return `${sign}${digits.slice(0, pointAt)}.${digits.slice(pointAt)}`;
}

// A decimal as the desktop writes a setting's number (decimalText): at most
// `decimals` places, trailing zeros and a bare point dropped ("0.125",
// "0.25", "0.1"), never "-0".
export function decimalText(value: number, decimals: number): string {
  let text = fixed(value, decimals);
  if (text.includes('.')) text = text.replace(/0+$/, '').replace(/\.$/, '');
  return text === '-0' ? '0' : text;
}

// A number as the desktop reads a setting's decimal (decimalValues): digits
// with a point and a sign only (no exponent, no "inf"), taken when it is a
// value the box shows exactly: zeros after the last place are fine
// ("0.12500" is 0.125), any other digit is not ("0.125000000001"). Read from
// the digits, so no tolerance lets a near value through; null otherwise.
export function plainDecimal(text: string, decimals: number): number | null {
  const word = text.trim();
  const match = /^[+-]?(\d+\.?(\d*)|\.(\d+))$/.exec(word);
  if (!match) return null;
  const places = (match[2] ?? match[3] ?? '').replace(/0+$/, '').length;
  return places > decimals ? null : Number(word) + 0; // + 0: no -0
}

// z with three decimals, as the window shows z = λΔt: "-0.500", "0.500i",
// "1.000 - 2.000i".
export function complexText(re: number, im: number): string {
  if (im === 0) return fixed(re, 3);
  if (re === 0) return fixed(im, 3) + 'i';
  return `${fixed(re, 3)} ${im < 0 ? '-' : '+'} ${fixed(Math.abs(im), 3)}i`;
}

// QString::number(x, 'g', precision), as the desktop's hover values write a
// number: `precision` significant digits, trailing zeros dropped, with an
// exponent of at least two digits below 10^-4 or from 10^precision up
// ("20.1", "0.6065", "1.5e-05").
export function significant(value: number, precision: number): string {
  if (value === 0) return '0';
  if (!Number.isFinite(value)) return Number.isNaN(value) ? 'nan' : value > 0 ? 'inf' : '-inf';
  const [mantissa, exponentText] = value.toExponential(precision - 1).split('e');
  const exponent = Number(exponentText);
  const trim = (text: string) => (text.includes('.') ? text.replace(/0+$/, '').replace(/\.$/, '') : text);
  if (exponent < -4 || exponent >= precision) {
    const magnitude = String(Math.abs(exponent)).padStart(2, '0');
    return `${trim(mantissa)}e${exponent < 0 ? '-' : '+'}${magnitude}`;
  }
  return trim(value.toFixed(Math.max(0, precision - 1 - exponent)));
}
