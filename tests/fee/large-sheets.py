#!/usr/bin/env python3
"""The sheets past 10^15 in tst_recalculate.cpp's chains table, made again.

Past 10^15 a box shows the sixteenth digit, so the last bit of a double
shows, and a sheet tells a step from the same step done another way: x / 0.8
from x * 1.25, (a + b) + c from a + (b + c), or the steps in another order.
This models the program's arithmetic exactly: a box text is read as the
nearest double, each step is one IEEE double operation (Python's float),
and the result is written as the program writes it, from its exact binary
value (Python's Decimal): 15 significant digits, ties to even, then the
hundredths with halves away from zero.

    tests/fee/large-sheets.py            # prints the rows for the table
    tests/fee/large-sheets.py --check    # exits 1 unless the table holds them
    tests/fee/large-sheets.py --variants # what each sheet tells apart

When a rate or a step changes, change CHAINS (as fee/Chains.cpp) and the
inputs below, check with --variants that each sheet still tells apart what
its row says, and paste the printed rows into the table.
"""

import decimal
import pathlib
import re
import sys

FIELDS = ["net", "brut", "stopaj", "ajans", "toplam", "kdv", "geneltoplam"]

# Each step: (target, operation, operands, constant), as in fee/Chains.cpp.
def times(a, k): return ("times", (a,), k)
def over(a, k): return ("over", (a,), k)
def minus(a, b): return ("minus", (a, b), None)
def total(a, b, c): return ("sum", (a, b, c), None)
def plus(a, b): return ("plus", (a, b), None)

CHAINS = {
    "net": [("brut", over("net", 0.8)), ("stopaj", minus("brut", "net")),
            ("ajans", times("net", 0.2)), ("toplam", total("net", "stopaj", "ajans")),
            ("kdv", times("toplam", 0.18)), ("geneltoplam", plus("toplam", "kdv"))],
    "brut": [("net", times("brut", 0.8)), ("stopaj", minus("brut", "net")),
             ("ajans", times("net", 0.2)), ("toplam", total("net", "stopaj", "ajans")),
             ("kdv", times("toplam", 0.18)), ("geneltoplam", plus("toplam", "kdv"))],
    "stopaj": [("net", over("stopaj", 0.25)), ("brut", over("net", 0.8)),
               ("ajans", times("net", 0.2)), ("toplam", total("net", "stopaj", "ajans")),
               ("kdv", times("toplam", 0.18)), ("geneltoplam", plus("toplam", "kdv"))],
    "ajans": [("net", times("ajans", 5)), ("brut", over("net", 0.8)),
              ("stopaj", minus("brut", "net")), ("toplam", total("net", "stopaj", "ajans")),
              ("kdv", times("toplam", 0.18)), ("geneltoplam", plus("toplam", "kdv"))],
    "toplam": [("net", over("toplam", 1.45)), ("brut", over("net", 0.8)),
               ("stopaj", minus("brut", "net")), ("ajans", times("net", 0.2)),
               ("kdv", times("toplam", 0.18)), ("geneltoplam", plus("toplam", "kdv"))],
    "kdv": [("toplam", over("kdv", 0.18)), ("net", over("toplam", 1.45)),
            ("brut", over("net", 0.8)), ("stopaj", minus("brut", "net")),
            ("ajans", times("net", 0.2)), ("geneltoplam", plus("toplam", "kdv"))],
    "geneltoplam": [("toplam", over("geneltoplam", 1.18)), ("net", over("toplam", 1.45)),
                    ("brut", over("net", 0.8)), ("stopaj", minus("brut", "net")),
                    ("ajans", times("net", 0.2)), ("kdv", times("toplam", 0.18))],
}

# (row name, separators, typed field, typed text), in the table's order.
ENGLISH = ("en", ".", ",")
TURKISH = ("kTurkish", ",", ".")
ROWS = [
    ("a large net takes ajans as net x 0.2 and sums (net + stopaj) + ajans",
     ENGLISH, "net", "480767190589921244"),
    ("a large net takes brut as net / 0.8 and kdv as toplam x 0.18",
     ENGLISH, "net", "26859738285477082"),
    ("a large brut sums (net + stopaj) + ajans and takes kdv as toplam x 0.18",
     ENGLISH, "brut", "40642788302960124"),
    ("a large brut takes net as brut x 0.8", ENGLISH, "brut", "42143692595583933"),
    ("a large stopaj keeps brut, the subtotal and kdv in the table's order",
     ENGLISH, "stopaj", "8989518998840748"),
    ("a large turkish ajans takes net as ajans x 5 and adds ajans last",
     TURKISH, "ajans", "3889204675863750"),
    ("a large ajans keeps brut, the subtotal and kdv in the table's order",
     ENGLISH, "ajans", "5001609197327953"),
    ("a large toplam takes brut as net / 0.8 and kdv as toplam x 0.18",
     ENGLISH, "toplam", "27855982939364365"),
    ("a large toplam takes net as toplam / 1.45", ENGLISH, "toplam", "42531206427801615"),
    ("a large turkish kdv takes toplam, net and brut as the table's quotients",
     TURKISH, "kdv", "935599980683709973"),
    ("a large geneltoplam keeps toplam, brut and kdv in the table's order",
     ENGLISH, "geneltoplam", "47311137454709768"),
    ("a large geneltoplam takes net as toplam / 1.45",
     ENGLISH, "geneltoplam", "605128291876852417"),
]


def read_amount(text, decimal_mark, group):
    """The double a box text stands for, or None (only the program's own
    texts and plain digits occur here)."""
    if not text:
        return None
    return float(text.replace(group, "").replace(decimal_mark, "."))


def format_amount(value, decimal_mark, group):
    exact = decimal.Decimal(value)
    magnitude = abs(exact)
    fifteen = decimal.Context(prec=15, rounding=decimal.ROUND_HALF_EVEN)
    if magnitude < decimal.Decimal("0.001"):
        cents = 0
    else:
        rounded = fifteen.plus(magnitude)
        cents = int(rounded.scaleb(2).quantize(decimal.Decimal(1), decimal.ROUND_HALF_UP))
    digits = str(cents) if cents else ""
    integer, hundredths = digits[:-2], digits[-2:].rjust(2, "0")
    groups = []
    while len(integer) > 3:
        groups.insert(0, integer[-3:])
        integer = integer[:-3]
    if integer:
        groups.insert(0, integer)
    sign = "-" if value < 0 and cents else ""
    return sign + group.join(groups) + decimal_mark + hundredths


def compute(operation, values, constant):
    if operation == "times":
        return values[0] * constant
    if operation == "over":
        return values[0] / constant
    if operation == "minus":
        return values[0] - values[1]
    if operation == "plus":
        return values[0] + values[1]
    return (values[0] + values[1]) + values[2]


def recalculate(chain, separators, field, typed):
    _, decimal_mark, group = separators
    texts = {name: "" for name in FIELDS}
    texts[field] = typed
    for target, (operation, operands, constant) in chain:
        values = [read_amount(texts[name], decimal_mark, group) for name in operands]
        if None in values:
            continue
        result = compute(operation, values, constant)
        if result == result and abs(result) != float("inf"):
            texts[target] = format_amount(result, decimal_mark, group)
    return [texts[name] for name in FIELDS]


def variants(chain):
    """Each chain that does one step of `chain` another way, with its name."""
    for i, (target, (operation, operands, constant)) in enumerate(chain):
        others = []
        if operation == "times":
            others.append((f"{target} as {operands[0]} / {1 / constant:g}",
                           ("over", operands, 1 / constant)))
        elif operation == "over":
            others.append((f"{target} as {operands[0]} x {1 / constant:g}",
                           ("times", operands, 1 / constant)))
        elif operation == "sum":
            a, b, c = operands
            for order in ((b, c, a), (a, c, b)):
                others.append((f"{target} as ({order[0]} + {order[1]}) + {order[2]}",
                               ("sum", order, None)))
        for name, step in others:
            yield name, chain[:i] + [(target, step)] + chain[i + 1:]
        if i + 1 < len(chain):
            swapped = chain[:i] + [chain[i + 1], chain[i]] + chain[i + 2:]
            yield f"{target} after {chain[i + 1][0]}", swapped


def cpp_row(name, separators, field, typed, texts):
    quoted = [f'"{text}"' for text in texts]
    width = max(len(text) for text in quoted[:-1]) + 1
    pairs = [quoted[i:i + 2] for i in range(0, len(quoted), 2)]
    lines = [f"{pair[0] + ',':<{width + 1}}{pair[1]}" if len(pair) == 2 else pair[0]
             for pair in pairs]
    body = ",\n                 ".join(lines)
    return (f'    QTest::newRow("{name}")\n'
            f'        << {separators[0]} << typed({field}, "{typed}") << {field}\n'
            f'        << Texts{{{body}}};')


def table_rows(path):
    """The rows past 10^15 that the test holds: name -> list of texts."""
    source = path.read_text(encoding="utf-8")
    source = source[source.index("Past 10^15"):]
    found = {}
    for name, texts in re.findall(r'QTest::newRow\("(a large [^"]*)"\)[^;]*?Texts\{([^}]*)\}',
                                  source, re.S):
        found[name] = re.findall(r'"([^"]*)"', texts)
    return found


def main(argv):
    sheets = [(name, separators, field, typed,
               recalculate(CHAINS[field], separators, field, typed))
              for name, separators, field, typed in ROWS]
    if "--check" in argv:
        held = table_rows(pathlib.Path(__file__).with_name("tst_recalculate.cpp"))
        faults = 0
        for name, _, _, _, texts in sheets:
            if held.get(name) != texts:
                print(f"{name}:\n  table {held.get(name)}\n  model {texts}")
                faults += 1
        missing = set(held) - {sheet[0] for sheet in sheets}
        for name in sorted(missing):
            print(f"{name}: in the table, not here")
        print(f"{len(sheets) - faults} of {len(sheets)} rows as the table has them")
        return 1 if faults or missing else 0
    if "--variants" in argv:
        for name, separators, field, typed, texts in sheets:
            told = [variant for variant, chain in variants(CHAINS[field])
                    if recalculate(chain, separators, field, typed) != texts]
            print(f"{name}\n  tells apart: {'; '.join(told) or 'nothing'}")
        return 0
    print("\n".join(cpp_row(*sheet) for sheet in sheets))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
