#!/usr/bin/python3
"""Reads a quadro's spreadsheet with openpyxl and holds it to the quadro's CSV.

    confere_planilha.py QUADRO.xlsx QUADRO.csv

Every sheet is a dataset of the CSV with as many rows; every column of the
sheet is one field of the CSV, equal on every row (a blank cell is a value the
print hides); amounts and percentages are numbers with the print's format,
never text. Prints what differs and exits 1.
"""
import csv
import re
import sys

import openpyxl

AMOUNT = re.compile(r"^-?\d{1,3}(\.\d{3})*,\d{2}( ?%)?$|^-?\d+,\d{2}( ?%)?$")
FORMATS = {"#,##0.00", '0.00" %"', "General"}


def number(text):
    """The number a CSV cell or a printed text holds, or None."""
    text = text.strip()
    if not AMOUNT.match(text):
        return None
    return float(text.rstrip("%").strip().replace(".", "").replace(",", "."))


def read_csv(path):
    datasets = {}
    with open(path, encoding="utf-8", newline="") as f:
        fields = None
        for row in csv.reader(f, delimiter=";"):
            if row and row[0] == "DATASET":
                fields = row[1:]
                continue
            if fields is None or not row or row[0] not in datasets and len(row) != len(fields) + 1:
                continue
            datasets.setdefault(row[0], (fields, []))[1].append(
                [c[1:] if c.startswith("'") else c for c in row[1:]])
    return datasets


def same(cell, text):
    if cell is None:
        return True
    if isinstance(cell, (int, float)):
        value = number(text) if not re.match(r"^-?\d+$", text) else float(text)
        return value is not None and abs(round(cell, 2) - round(value, 2)) < 0.005
    return str(cell).strip() == text.strip()


def main(xlsx, csv_path):
    datasets = read_csv(csv_path)
    failures = []
    amounts = 0
    book = openpyxl.load_workbook(xlsx)
    for sheet in book.worksheets:
        if sheet.title not in datasets:
            failures.append(f"{sheet.title}: a folha não é um dataset do CSV")
            continue
        fields, rows = datasets[sheet.title]
        heads = sheet.freeze_panes and int(re.sub(r"\D", "", sheet.freeze_panes)) - 1
        if not heads:
            failures.append(f"{sheet.title}: sem linhas de cabeçalho congeladas")
            continue
        body = list(sheet.iter_rows(min_row=heads + 1))
        if len(body) != len(rows):
            failures.append(f"{sheet.title}: {len(body)} linhas, o CSV tem {len(rows)}")
            continue
        for c, head in enumerate(next(sheet.iter_rows(min_row=heads, max_row=heads))):
            cells = [row[c] if c < len(row) else None for row in body]
            for cell in cells:
                if cell is None or cell.value is None:
                    continue
                if cell.data_type == "n":
                    amounts += 1
                    if cell.number_format not in FORMATS:
                        failures.append(f"{sheet.title}!{cell.coordinate}: formato {cell.number_format!r}")
                elif number(str(cell.value)) is not None:
                    failures.append(f"{sheet.title}!{cell.coordinate}: valor em texto {cell.value!r}")
            values = [cell.value if cell is not None else None for cell in cells]
            if all(v is None for v in values):
                continue
            if not any(all(same(v, row[f]) for v, row in zip(values, rows)) for f in range(len(fields))):
                failures.append(f"{sheet.title}: a coluna {head.value!r} não é igual a nenhum campo do CSV")
    for failure in failures:
        print(failure)
    print(f"{xlsx}: {len(book.worksheets)} folhas, {amounts} números conferidos")
    return 1 if failures or amounts == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
