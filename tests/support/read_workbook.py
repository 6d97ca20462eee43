#!/usr/bin/python3
# Prints what python3-xlrd reads from a workbook (.xls): a first line "biff <version> <encoding>
# <rows> <columns>", then one line per cell that is not empty, "row<TAB>column<TAB>kind<TAB>value"
# with rows and columns counted from 1. Numbers are printed in their shortest exact form, so that
# they read back as the same double; texts are printed in UTF-8.
import sys

import xlrd

KINDS = {
    xlrd.XL_CELL_TEXT: "text",
    xlrd.XL_CELL_NUMBER: "number",
    xlrd.XL_CELL_DATE: "date",
    xlrd.XL_CELL_BOOLEAN: "boolean",
    xlrd.XL_CELL_ERROR: "error",
    xlrd.XL_CELL_BLANK: "blank",
}

sys.stdout.reconfigure(encoding="utf-8")
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
print("biff", book.biff_version, book.encoding, sheet.nrows, sheet.ncols)
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        value = repr(cell.value) if isinstance(cell.value, float) else str(cell.value)
        print(f"{r + 1}\t{c + 1}\t{KINDS[cell.ctype]}\t{value}")
