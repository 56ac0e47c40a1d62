#!/usr/bin/env python3
"""Writes a CSV of turning jobs for toch-calc --csv: a varied, valid mix of
cutters, grades, lathes, materials and modes. Same rows for the same seed.

Usage: generate-jobs.py [ROWS] > jobs.csv   (default 1000000 rows)
"""
import random
import sys

COLUMNS = ["cutterType", "toolGrade", "machineModel", "workMaterial", "materialStrength",
           "machiningMode", "blankType", "roughness", "partDiameter", "blankDiameter", "extent",
           "rakeAngle", "clearanceAngle", "inclinationAngle", "approachAngle",
           "minorApproachAngle", "noseRadius"]
CUTTERS = ["проходной", "подрезной", "расточной", "отрезной", "прорезной"]
STEEL_GRADES = ["Т5К10", "Т15К6", "Т30К4", "Р6М5", "Р18"]
CAST_IRON_GRADES = ["Р6М5", "Р18", "ВК3", "ВК4", "ВК6", "ВК8"]
LATHES = ["16К20", "16Б16П", "1Г340"]
MATERIALS = ["CarbonSteel", "ChromiumSteel", "GreyCastIron", "MalleableCastIron"]
ROUGHNESS = ["0.63", "1.25", "2.5", "3.2", "6.3", "12.5"]
BLANKS = ["прокат", "поковка", "нормальная отливка"]
NOSE_RADII = ["0.4", "0.5", "0.8", "1", "1.2", "1.5", "2", "2.4", "3"]


def job(rng):
    cutter = rng.choice(CUTTERS)
    material = rng.choice(MATERIALS)
    steel = material in ("CarbonSteel", "ChromiumSteel")
    grade = rng.choice(STEEL_GRADES if steel else CAST_IRON_GRADES)
    strength = rng.randrange(450, 1000, 10) if steel else rng.randrange(150, 260, 5)
    mode = rng.choice(["Roughing", "Finishing"])
    part = rng.randrange(10, 400)
    allowance = rng.choice([1, 2, 3, 4, 5, 6, 8, 10])
    if cutter == "расточной":
        blank = part - 2 * allowance
    else:
        blank = part + 2 * allowance
    if cutter in ("отрезной", "прорезной"):
        extent = rng.choice(["3", "4", "5", "6", "8", "10"])
    elif cutter == "подрезной":
        extent = str(rng.choice([1, 1.5, 2, 2.5, 3]))
    else:
        extent = str(rng.randrange(20, 500))
    return [cutter, grade, rng.choice(LATHES), material, str(strength), mode,
            rng.choice(BLANKS) if mode == "Roughing" else "",
            rng.choice(ROUGHNESS) if mode == "Finishing" else "",
            "%d.%d" % (part, rng.randrange(10)), str(blank), extent,
            str(rng.choice([-10, -5, 0, 5, 10, 15, 20])), "8", str(rng.choice([-5, 0, 5])),
            str(rng.choice([30, 45, 60, 75, 90])), str(rng.choice([5, 10, 15, 20, 30, 45])),
            rng.choice(NOSE_RADII)]


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    rng = random.Random(20261231)
    out = sys.stdout
    out.write(",".join(COLUMNS) + "\n")
    # A pool of distinct jobs, written in random order, keeps generation quick.
    pool = [",".join(job(rng)) + "\n" for _ in range(min(rows, 50000))]
    for i in range(rows):
        out.write(pool[rng.randrange(len(pool))] if i >= len(pool) else pool[i])


if __name__ == "__main__":
    main()
