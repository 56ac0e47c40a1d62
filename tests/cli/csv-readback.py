#!/usr/bin/env python3
"""toch-calc's CSV read back as a spreadsheet program would, by Python's csv
module: in every format toch-calc writes (separator, decimal comma, byte
order mark) and reads (Windows-1251), the same rows, the same texts and the
same numbers as in the default format; and a planner's sheet as LibreOffice
exports it, read with no option, one row out for each row in, in order.

Usage: csv-readback.py TOCH_CALC
"""
import csv
import io
import os
import subprocess
import sys
import tempfile

COLUMNS = ["cutterType", "toolGrade", "machineModel", "workMaterial", "materialStrength",
           "machiningMode", "blankType", "roughness", "partDiameter", "blankDiameter", "extent",
           "rakeAngle", "clearanceAngle", "inclinationAngle", "approachAngle",
           "minorApproachAngle", "noseRadius"]
DECIMAL_COLUMNS = {"partDiameter", "blankDiameter", "extent", "noseRadius", "roughness"}
NUMBER_COLUMNS = {"depthOfCut", "feed", "cuttingSpeed", "spindleSpeed", "actualSpeed",
                  "cuttingForce", "cuttingPower", "mainTime"}
THROUGH = ["проходной", "Т15К6", "16К20", "CarbonSteel", "600", "Roughing", "прокат", "",
           "50", "55", "100", "10", "8", "0", "45", "15", "1"]
PARTING = ["отрезной", "Т15К6", "16К20", "CarbonSteel", "600", "Roughing", "прокат", "",
           "50", "55", "4", "10", "8", "0", "45", "15", "0.5"]
FINISHING = ["проходной", "Т15К6", "16К20", "ChromiumSteel", "750", "Finishing", "", "1.25",
             "40", "42.5", "80.5", "12", "10", "0", "60", "15", "1.2"]
INFINITE = THROUGH[:4] + ["0"] + THROUGH[5:]
JOBS = [THROUGH, PARTING, FINISHING, INFINITE]
# Texts a spreadsheet user keeps beside the jobs: every character a CSV
# field may have to be quoted for.
NOTES = ["вал; левый конец", 'фаска "1x45", торец', "две\nстроки", "обычная"]
HEADER = COLUMNS[:5] + ["заметка"] + COLUMNS[5:]

FORMATS = [
    # name, options, separator, decimal comma, byte order mark, input encoding
    ("default", [], ",", False, False, "utf-8"),
    ("excel", ["--excel"], ";", True, True, "utf-8"),
    ("excel from Windows-1251", ["--excel", "--encoding", "cp1251"], ";", True, True, "cp1251"),
    ("decimal comma, comma separated", ["--decimal-comma"], ",", True, False, "utf-8"),
    ("tabs", ["--separator", "\t"], "\t", False, False, "utf-8"),
    ("semicolons and a byte order mark", ["--separator", ";", "--bom"], ";", False, True, "utf-8"),
]

# Every separator toch-calc takes, and some it refuses: a letter, a digit, a
# blank, or a mark numbers hold could be taken for data.
ALLOWED_SEPARATORS = "\t!#$%&'()*,/:;<=>?@[\\]^_`{|}~"
REFUSED_SEPARATORS = ["e", "a", "l", "n", "0", "1", " ", ".", "-", "+", "\x7f", "\x01"]
# The format options beside each separator: decimal comma, byte order mark,
# the spreadsheet's preset, the input's character set.
SEPARATOR_FORMATS = [
    ("plain", [], False, False, "utf-8"),
    ("decimal comma", ["--decimal-comma"], True, False, "utf-8"),
    ("byte order mark", ["--bom"], False, True, "utf-8"),
    ("excel", ["--excel"], True, True, "utf-8"),
    ("Windows-1251", ["--encoding", "cp1251", "--decimal-comma", "--explain"], True, False, "cp1251"),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def input_csv(separator, decimal_comma, encoding):
    text = io.StringIO()
    writer = csv.writer(text, delimiter=separator, lineterminator="\r\n")
    writer.writerow(HEADER)
    for job, note in zip(JOBS, NOTES):
        values = [v.replace(".", ",") if decimal_comma and c in DECIMAL_COLUMNS else v
                  for c, v in zip(COLUMNS, job)]
        writer.writerow(values[:5] + [note] + values[5:])
    return text.getvalue().encode(encoding)


def run(tool, options, data, folder):
    path = os.path.join(folder, "задания.csv")
    with open(path, "wb") as f:
        f.write(data)
    done = subprocess.run([tool, "--csv", path] + options, capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode("utf-8")


def check_every_separator(tool, folder, default):
    """Each separator with each format: as many fields in every row as in the
    header, and the texts of the default format."""
    for separator in ALLOWED_SEPARATORS:
        for name, options, decimal_comma, bom, encoding in SEPARATOR_FORMATS:
            what = f"separator {separator!r}, {name}"
            status, out, err = run(tool, ["--input-separator", separator, "--separator", separator] + options,
                                   input_csv(separator, decimal_comma, encoding), folder)
            check(status == 3 and err == "", f"{what}: exit status {status}, messages {err!r}")
            check(out.startswith(b"\xef\xbb\xbf") == bom, f"{what}: byte order mark")
            rows = list(csv.reader(io.StringIO(out.decode("utf-8-sig"), newline=""), delimiter=separator))
            check(len(rows) == len(JOBS) + 1, f"{what}: {len(rows)} records")
            if not rows:
                continue
            for number, row in enumerate(rows[1:]):
                check(len(row) == len(rows[0]), f"{what}: row {number + 1} has {len(row)} fields, the header {len(rows[0])}")
            read = [dict(zip(rows[0], row)) for row in rows[1:]]
            for number, (row, expected) in enumerate(zip(read, default)):
                for column in ("заметка", "operationKind", "cuttingSpeed", "valid", "partDiameter"):
                    got = row.get(column, "")
                    if decimal_comma:
                        got = got.replace(",", ".") if column != "заметка" and column != "operationKind" else got
                    check(got == expected[column], f"{what}: row {number + 1}, {column}: {got!r}, not {expected[column]!r}")
    for separator in REFUSED_SEPARATORS:
        status, out, err = run(tool, ["--separator", separator], input_csv(",", False, "utf-8"), folder)
        check(status == 2 and out == b"" and "--separator takes a tab or one of" in err,
              f"separator {separator!r}: exit status {status}, messages {err!r}")


# A planner's sheet: the part first, then the job's columns; the fourth row's
# grade is one no list has.
SHEET_PARTS = ["Вал 1", "Вал 2", "Втулка", "Фланец", "Ось", "Вал 3"]
SHEET_BAD_ROW = 3
SHEET_BAD_GRADE = "Т99К9"


def libreoffice_export(encoding):
    """The sheet as LibreOffice Calc with Russian settings saves it as CSV:
    ';' between the fields, every text cell quoted, numbers with a decimal
    comma and no quotes."""
    def cell(column, value):
        number = column in DECIMAL_COLUMNS or column in {"materialStrength", "rakeAngle", "clearanceAngle",
                                                         "inclinationAngle", "approachAngle", "minorApproachAngle"}
        if value == "" or number:
            return value.replace(".", ",")
        return '"' + value.replace('"', '""') + '"'
    lines = [";".join(cell("Деталь", name) for name in ["Деталь"] + COLUMNS)]
    jobs = [THROUGH, FINISHING, THROUGH, THROUGH[:8] + ["40.5", "45.5"] + THROUGH[10:], FINISHING, THROUGH]
    for number, (part, job) in enumerate(zip(SHEET_PARTS, jobs)):
        if number == SHEET_BAD_ROW:
            job = job[:1] + [SHEET_BAD_GRADE] + job[2:]
        lines.append(";".join([cell("Деталь", part)] + [cell(c, v) for c, v in zip(COLUMNS, job)]))
    return ("\r\n".join(lines) + "\r\n").encode(encoding)


def check_libreoffice_sheet(tool, folder):
    for encoding in ("utf-8", "cp1251"):
        what = f"LibreOffice's export in {encoding}"
        status, out, err = run(tool, [], libreoffice_export(encoding), folder)
        check(status == 1, f"{what}: exit status {status}")
        check(f":{SHEET_BAD_ROW + 2}: column toolGrade: unknown text \"{SHEET_BAD_GRADE}\"" in err,
              f"{what}: messages {err!r}")
        check(("read as Windows-1251" in err) == (encoding == "cp1251"), f"{what}: encoding told {err!r}")
        rows = list(csv.reader(io.StringIO(out.decode("utf-8"), newline="")))
        check(len(rows) == len(SHEET_PARTS) + 1, f"{what}: {len(rows)} records")
        if not rows:
            continue
        check(rows[0][:len(COLUMNS) + 1] == ["Деталь"] + COLUMNS, f"{what}: header {rows[0]!r}")
        read = [dict(zip(rows[0], row)) for row in rows[1:]]
        check([row["Деталь"] for row in read] == SHEET_PARTS, f"{what}: parts {[row['Деталь'] for row in read]!r}")
        for number, row in enumerate(read):
            check(len(rows[number + 1]) == len(rows[0]), f"{what}: row {number + 1} has {len(rows[number + 1])} fields")
            bad = number == SHEET_BAD_ROW
            check((row["valid"] == "1") != bad, f"{what}: row {number + 1} valid {row['valid']!r}")
            check(row["error"].startswith("столбец toolGrade: неизвестный текст") == bad,
                  f"{what}: row {number + 1} error {row['error']!r}")
            check((row["cuttingSpeed"] == "") == bad, f"{what}: row {number + 1} cutting speed {row['cuttingSpeed']!r}")
        check(read[3]["partDiameter"] == "40,5", f"{what}: the decimal comma as it came: {read[3]['partDiameter']!r}")
        check(read[0]["cuttingSpeed"] == "175.857", f"{what}: cutting speed {read[0]['cuttingSpeed']!r}")


def main():
    tool = sys.argv[1]
    rows_of = {}
    with tempfile.TemporaryDirectory() as folder:
        for name, options, separator, decimal_comma, bom, encoding in FORMATS:
            status, out, err = run(tool, options, input_csv(separator, decimal_comma, encoding), folder)
            # The infinite speed fails the final check: exit status 3, no message.
            check(status == 3 and err == "", f"{name}: exit status {status}, messages {err!r}")
            check(out.startswith(b"\xef\xbb\xbf") == bom, f"{name}: byte order mark {'missing' if bom else 'written'}")
            text = out.decode("utf-8-sig")
            rows_of[name] = list(csv.DictReader(io.StringIO(text, newline=""), delimiter=separator))
            check(len(rows_of[name]) == len(JOBS), f"{name}: {len(rows_of[name])} rows")
            for row, note in zip(rows_of[name], NOTES):
                check(row["заметка"] == note, f"{name}: note {row['заметка']!r} read back as {note!r}")
                for column in NUMBER_COLUMNS:
                    value = row[column]
                    if value == "бесконечность":
                        continue
                    check(("." if decimal_comma else ",") not in value, f"{name}: {column} {value!r}")

        check_every_separator(tool, folder, rows_of["default"])
        check_libreoffice_sheet(tool, folder)

    default = rows_of["default"]
    check(default[0]["cuttingSpeed"] == "175.857", f"default: cutting speed {default[0]['cuttingSpeed']!r}")
    check(default[1]["operationKind"] == "Отрезание детали, прорезание канавки", "default: the parting job's operation")
    for name, _, _, decimal_comma, _, _ in FORMATS[1:]:
        for number, (row, expected) in enumerate(zip(rows_of[name], default)):
            for column, value in expected.items():
                got = row[column]
                if decimal_comma and (column in NUMBER_COLUMNS or column in DECIMAL_COLUMNS):
                    got = got.replace(",", ".")
                check(got == value, f"{name}: row {number + 1}, {column}: {got!r} where the default has {value!r}")

    for failure in failures:
        print("csv-readback:", failure)
    print(f"csv-readback: {len(FORMATS)} formats and {len(ALLOWED_SEPARATORS)} separators in {len(SEPARATOR_FORMATS)}"
          f" formats, {len(JOBS)} jobs each, and LibreOffice's export of a sheet, read back by Python's csv module")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
