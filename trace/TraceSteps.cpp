// The stages of one pass, step by step: each formula with the numbers the
// stages put in and the result they worked out, each table with the band
// the job's inputs fell in.
#include "Trace.h"

#include "HtmlText.h"

#include "core/ListTexts.h"
#include "feed/FeedTables.h"
#include "machine/MachinePassport.h"
#include "machine/SpeedTables.h"
#include "power/PowerTables.h"

#include <span>
#include <string>

// The band of a table that value falls in, as the help's tables name it
template <class Row, class Bound>
static std::string BandOf(std::span<const Row> rows, Bound Row::*upperBound, double value, const char* symbol)
{
    // Bounds are inclusive and must rise from row to row, since the first row that reaches value
    // wins. With bounds 20 and 40, a value of 20 falls in the first band and 20.5 in the second,
    // whose lower bound is the 20 of the row before. The first band has no lower bound, so the 0
    // passed there only fills the place.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (value <= rows[i].*upperBound)
            return BandText(symbol, i > 0 ? rows[i - 1].*upperBound : 0, i > 0, rows[i].*upperBound);
    // The value lies above the last bound or the table is empty; the caller's sentence then goes
    // out with no band in it.
    return "";
}

// The band of row of a table whose rows go by material groups, each group
// with its own bands
template <class Row, class Bound>
static std::string BandOfRow(std::span<const Row> rows, Bound Row::*upperBound, int row, const char* symbol)
{
    // RowOf hands over NoRow when the stage noted no lookup, so the row is checked against the
    // table before anything is indexed.
    if (row < 0 || row >= static_cast<int>(rows.size())) return "";
    // The row before gives the lower bound only within the same material group. At the first row
    // of a group it belongs to another material, and its bound would be a false lower limit.
    // Testing row > 0 first keeps row - 1 inside the table.
    bool hasLower = row > 0 && rows[row - 1].firstMaterial == rows[row].firstMaterial;
    return BandText(symbol, hasLower ? rows[row - 1].*upperBound : 0, hasLower, rows[row].*upperBound);
}

// A power as HTML, left unevaluated. The format applies to the base alone, so that a base can be
// printed just as an earlier step showed it; the exponent keeps WorkingNumber.
static std::string Power(double base, double exponent, std::string (*format)(double) = WorkingNumber)
{
    return format(base) + "<sup>" + WorkingNumber(exponent) + "</sup>";
}

// The text goes in as it is, so callers can pass sub and sup tags. Texts taken from the record
// therefore go through ProgramText before they get here.
static std::string Line(const std::string& text) { return "<p class=\"formula\">" + text + "</p>\n"; }

// The row the stage itself noted for the table, so the trace names the row used in the calculation
// instead of searching again. NoRow if the stage looked nothing up there.
static int RowOf(const CalcRecord& r, HandbookTable table)
{
    const TableLookup* lookup = FindLookup(r.lookups, table);
    return lookup ? lookup->row : NoRow;
}

// Empty when the index has no passport, which spares the callers a null check inside their
// sentences.
static std::string LatheName(const CalcRecord& r)
{
    const MachinePassport* lathe = PassportOf(r.machineModelIndex);
    return lathe ? ProgramText(lathe->model) : std::string();
}

// Only the wording of the formula depends on the cutter; the result is the record's depth and is
// not worked out again here. Turning from 50 to 46 mm, for example, reads (50 − 46) / 2, followed
// by the stored t.
static std::string DepthStep(const CalcRecord& r)
{
    std::string html = "<li><b>Глубина резания и длина хода.</b> ";
    // The tail shared by every cutter but the facing one, which writes out its own formula for L.
    std::string travel = ", L = " + TableNumber(r.travelLength) + " мм";
    switch (r.cutterTypeIndex) {
    case ThroughTurningCutter:
        html += "Проходной резец снимает припуск за один проход:\n";
        html += Line("t = (D<sub>0</sub> − D) / 2 = (" + TableNumber(r.blankDiameter) + " − " + TableNumber(r.partDiameter)
                     + ") / 2 = " + ResultNumber(r.depthOfCut) + " мм" + travel);
        break;
    case BoringCutter:
        html += "Расточной резец снимает припуск за один проход:\n";
        html += Line("t = (D − D<sub>0</sub>) / 2 = (" + TableNumber(r.partDiameter) + " − " + TableNumber(r.blankDiameter)
                     + ") / 2 = " + ResultNumber(r.depthOfCut) + " мм" + travel);
        break;
    case FacingCutter:
        html += "Подрезной резец снимает припуск на подрезку h; ход — от диаметра заготовки до диаметра детали:\n";
        // Facing swaps the roles of the inputs: the allowance is the depth, and the diameters give
        // the travel. From 60 to 20 mm the tool travels (60 − 20) / 2 = 20 mm.
        html += Line("t = h = " + ResultNumber(r.depthOfCut) + " мм, L = (D<sub>0</sub> − D) / 2 = ("
                     + TableNumber(r.blankDiameter) + " − " + TableNumber(r.partDiameter) + ") / 2 = "
                     + TableNumber(r.travelLength) + " мм");
        break;
    case PartingOffCutter:
    case GroovingCutter:
        html += "Глубина резания отрезного и прорезного резцов — ширина резца b:\n";
        // For these cutters depthOfCut holds the cutter's width, which is why FeedStep prints the
        // same field as b.
        html += Line("t = b = " + ResultNumber(r.depthOfCut) + " мм" + travel);
        break;
    default:
        html += "Тип резца не задан:\n";
        html += Line("t = " + ResultNumber(r.depthOfCut) + " мм" + travel);
    }
    return html + "</li>\n";
}

// Two feeds appear here: the handbook's and the one finally set. The lookups noted in the record,
// not the cutter or the machining mode, decide which table is named, so the text follows what the
// stages really did.
static std::string FeedStep(const CalcRecord& r)
{
    std::string html = "<li><b>Подача.</b> ";
    // Either roughing table leads here, and the second search tells which. The row and column are
    // found again from the part diameter and the depth, so these must be the values the stage
    // looked up with.
    if (FindLookup(r.lookups, HandbookTable::SteelRoughingFeeds) || FindLookup(r.lookups, HandbookTable::CastIronRoughingFeeds)) {
        bool steel = FindLookup(r.lookups, HandbookTable::SteelRoughingFeeds) != nullptr;
        html += std::string(steel ? "Таблица подач для сталей" : "Таблица подач для чугунов") + ", строка "
              + BandOf(steel ? SteelRoughingFeedTable() : CastIronRoughingFeedTable(), &RoughingFeedRow::partDiameterUpToMm,
                       r.partDiameter, "D")
              + " мм, столбец " + BandOf(RoughingDepthBandTable(), &DepthBand::depthUpToMm, r.depthOfCut, "t") + " мм: S = ";
    } else if (FindLookup(r.lookups, HandbookTable::FinishingFeeds)) {
        html += "Таблица подач для чистовой обработки, Ra = " + ProgramText(r.roughnessText) + " мкм, столбец "
              + BandOf(FinishingNoseRadiusBandTable(), &NoseRadiusBand::noseRadiusUpToMm, r.noseRadius, "r") + " мм: S = ";
    } else if (FindLookup(r.lookups, HandbookTable::CutOffFeeds)) {
        html += "Таблица подач для отрезания и прорезания, D<sub>0</sub> = " + TableNumber(r.blankDiameter) + " мм, b = "
              + TableNumber(r.depthOfCut) + " мм: S = ";
    } else {
        html += "Справочная подача не выбрана: S = ";
    }
    html += TableNumber(r.handbookFeed) + " мм/об. ";
    // The lathe's series is a separate lookup and may be absent whichever handbook table was used;
    // the text then says that the feed was not fitted.
    if (FindLookup(r.lookups, HandbookTable::LatheFeeds)) {
        html += std::string("Из ряда ") + (FeedsAcrossAxis(r.cutterTypeIndex) ? "поперечных" : "продольных")
              + " подач станка " + LatheName(r) + " берётся наибольшая, не больше справочной:\n";
    } else {
        html += "По ряду подач станка она не подбиралась:\n";
    }
    html += Line("S = " + ResultNumber(r.feed) + " мм/об");
    return html + "</li>\n";
}

// The material's factor for speed. materialStrength carries the hardness HB for cast irons and the
// tensile strength for steels, so the material must be tested before the field is named. At the
// base value the fraction is 1: grey iron of HB 190 gives a factor of 1 whatever the exponent.
// Steels have a group factor besides.
static std::string SpeedMaterialLine(const CalcRecord& r)
{
    if (IsCastIron(r.workMaterial)) {
        const char* base = r.workMaterial == GreyCastIron ? "190" : "150";
        return Line(std::string("K<sub>mv</sub> = (") + base + " / HB)<sup>n<sub>v</sub></sup> = (" + base + " / "
                    + TableNumber(r.materialStrength) + ")<sup>" + WorkingNumber(r.speedMaterialExponent) + "</sup> = "
                    + WorkingNumber(r.speedMaterialFactor));
    }
    return Line("K<sub>mv</sub> = K<sub>г</sub> · (750 / σ<sub>в</sub>)<sup>n<sub>v</sub></sup> = "
                + WorkingNumber(r.speedMaterialGroupFactor) + " · (750 / " + TableNumber(r.materialStrength) + ")<sup>"
                + WorkingNumber(r.speedMaterialExponent) + "</sup> = " + WorkingNumber(r.speedMaterialFactor));
}

// Correction factors come first, then their product, then the speed formula that uses it. The
// formula has two forms, chosen by the lookup the stage noted.
static std::string SpeedStep(const CalcRecord& r)
{
    std::string html = "<li><b>Скорость резания.</b> Поправочные коэффициенты:\n";
    html += SpeedMaterialLine(r);
    html += Line("K<sub>пv</sub> = " + WorkingNumber(r.speedSurfaceFactor) + " (" + ProgramText(r.blankType)
                 + "), K<sub>иv</sub> = " + WorkingNumber(r.speedToolGradeFactor) + " (" + ProgramText(r.toolGrade)
                 + "), K<sub>φv</sub> = " + WorkingNumber(r.speedApproachFactor) + " (φ = " + std::to_string(r.approachAngle)
                 + "°), K<sub>φ1v</sub> = " + WorkingNumber(r.speedMinorApproachFactor) + " (φ<sub>1</sub> = "
                 + std::to_string(r.minorApproachAngle) + "°), K<sub>rv</sub> = " + WorkingNumber(r.speedNoseRadiusFactor)
                 + " (r = " + TableNumber(r.noseRadius) + " мм)");
    // The product lists the six factors in the order they were introduced above; a factor added to
    // the calculation has to appear in both places and in the stored speedCorrection.
    html += Line("K<sub>v</sub> = " + WorkingNumber(r.speedMaterialFactor) + " · " + WorkingNumber(r.speedSurfaceFactor)
                 + " · " + WorkingNumber(r.speedToolGradeFactor) + " · " + WorkingNumber(r.speedApproachFactor) + " · "
                 + WorkingNumber(r.speedMinorApproachFactor) + " · " + WorkingNumber(r.speedNoseRadiusFactor) + " = "
                 + WorkingNumber(r.speedCorrection));
    const char* materials = IsCastIron(r.workMaterial) ? "для чугунов" : "для сталей";
    // Parting off and grooving use a formula without a depth term, so this branch prints no
    // exponent for t, closes the list item itself and returns.
    if (FindLookup(r.lookups, HandbookTable::CutOffSpeedCoefficients)) {
        html += std::string("Коэффициенты формулы отрезания и прорезания ") + materials + ": C<sub>v</sub> = "
              + WorkingNumber(r.speedCoefficient) + ", y<sub>v</sub> = " + WorkingNumber(r.speedFeedExponent) + ", m = "
              + WorkingNumber(r.toolLifeExponent) + ":\n";
        html += Line("V = C<sub>v</sub> · K<sub>v</sub> / (S<sup>y<sub>v</sub></sup> · T<sup>m</sup>) = " + WorkingNumber(r.speedCoefficient)
                     + " · " + WorkingNumber(r.speedCorrection) + " / (" + Power(r.feed, r.speedFeedExponent) + " · "
                     + Power(ToolLifeMin, r.toolLifeExponent) + ") = " + ResultNumber(r.cuttingSpeed) + " м/мин");
        return html + "</li>\n";
    }
    // The rows of this table go by material groups, so the band comes from the noted row through
    // BandOfRow; a plain search by feed would stop in the first group that fits.
    html += std::string("Коэффициенты формулы ") + materials + " при "
          + BandOfRow(TurningSpeedCoefficientTable(), &TurningSpeedRow::feedUpToMmPerRev,
                      RowOf(r, HandbookTable::TurningSpeedCoefficients), "S")
          + " мм/об: C<sub>v</sub> = " + WorkingNumber(r.speedCoefficient) + ", x<sub>v</sub> = " + WorkingNumber(r.speedDepthExponent)
          + ", y<sub>v</sub> = " + WorkingNumber(r.speedFeedExponent) + ", m = " + WorkingNumber(r.toolLifeExponent) + ":\n";
    html += Line("V = C<sub>v</sub> · K<sub>v</sub> / (S<sup>y<sub>v</sub></sup> · t<sup>x<sub>v</sub></sup> · "
                 "T<sup>m</sup>) = "
                 + WorkingNumber(r.speedCoefficient) + " · " + WorkingNumber(r.speedCorrection) + " / ("
                 + Power(r.feed, r.speedFeedExponent) + " · " + Power(r.depthOfCut, r.speedDepthExponent) + " · "
                 + Power(ToolLifeMin, r.toolLifeExponent) + ") = " + ResultNumber(r.cuttingSpeed) + " м/мин");
    return html + "</li>\n";
}

// The spindle speed before the lathe's series: the one the fitting noted
static double ComputedSpindleSpeed(const CalcRecord& r)
{
    // The first key of the lookup is the speed that was sought, before it was replaced by one of
    // the lathe's. Without a lookup or a key nothing was replaced, and the record's speed is the
    // computed one.
    const TableLookup* lookup = FindLookup(r.lookups, HandbookTable::LatheSpindleSpeeds);
    return lookup && lookup->keyCount > 0 ? lookup->keys[0].value : r.spindleSpeed;
}

// Fitting to the lathe lowers the speed, so the step shows it before and after. With V = 157 m/min
// and a blank of 50 mm, n comes to about 999.5; if the lathe offers 800, the actual speed is π ·
// 50 · 800 / 1000, about 125.7 m/min.
static std::string SpindleStep(const CalcRecord& r)
{
    std::string html = "<li><b>Частота вращения и действительная скорость.</b>\n";
    html += Line("n = 1000 · V / (π · D<sub>0</sub>) = 1000 · " + ResultNumber(r.cuttingSpeed) + " / (π · "
                 + TableNumber(r.blankDiameter) + ") = " + ResultNumber(ComputedSpindleSpeed(r)) + " мин<sup>-1</sup>");
    if (FindLookup(r.lookups, HandbookTable::LatheSpindleSpeeds))
        html += "Ближайшая меньшая частота станка " + LatheName(r) + ":\n";
    else
        html += "По ряду частот станка она не подбиралась:\n";
    // The force and power steps take this actual speed, not the V of the step before.
    html += Line("n = " + ResultNumber(r.spindleSpeed) + " мин<sup>-1</sup>, V<sub>д</sub> = π · D<sub>0</sub> · n / 1000 = π · "
                 + TableNumber(r.blankDiameter) + " · " + TableNumber(r.spindleSpeed) + " / 1000 = "
                 + ResultNumber(r.actualSpeed) + " м/мин");
    return html + "</li>\n";
}

// Built like the speed step: factors, their product, coefficients, formula. The material's
// fraction is turned over against the one for speed, with the strength or hardness on top.
static std::string ForceStep(const CalcRecord& r)
{
    std::string html = "<li><b>Сила резания.</b> Поправочные коэффициенты:\n";
    std::string material;
    if (IsCastIron(r.workMaterial)) {
        const char* base = r.workMaterial == GreyCastIron ? "190" : "150";
        // Both branches stop inside an open sup tag; the shared line below adds the exponent and
        // closes it.
        material = std::string("K<sub>mp</sub> = (HB / ") + base + ")<sup>n<sub>σ</sub></sup> = ("
                 + TableNumber(r.materialStrength) + " / " + base + ")<sup>";
    } else {
        material = "K<sub>mp</sub> = (σ<sub>в</sub> / 750)<sup>n<sub>σ</sub></sup> = (" + TableNumber(r.materialStrength)
                 + " / 750)<sup>";
    }
    html += Line(material + WorkingNumber(r.forceMaterialExponent) + "</sup> = " + WorkingNumber(r.forceMaterialFactor)
                 + ", K<sub>φp</sub> = " + WorkingNumber(r.forceApproachFactor) + ", K<sub>γp</sub> = "
                 + WorkingNumber(r.forceRakeFactor) + " (γ = " + std::to_string(r.rakeAngle) + "°), K<sub>rp</sub> = "
                 + WorkingNumber(r.forceNoseRadiusFactor));
    html += Line("K<sub>p</sub> = " + WorkingNumber(r.forceMaterialFactor) + " · " + WorkingNumber(r.forceApproachFactor)
                 + " · " + WorkingNumber(r.forceRakeFactor) + " · " + WorkingNumber(r.forceNoseRadiusFactor) + " = "
                 + WorkingNumber(r.forceCorrection));
    html += "Коэффициенты формулы: C<sub>p</sub> = " + WorkingNumber(r.forceCoefficient) + ", x<sub>p</sub> = "
          + WorkingNumber(r.forceDepthExponent) + ", y<sub>p</sub> = " + WorkingNumber(r.forceFeedExponent) + ", n<sub>p</sub> = "
          + WorkingNumber(r.forceSpeedExponent) + ":\n";
    // The actual speed is printed with ResultNumber, as the spindle step shows it, so the reader
    // meets the same figure in both places.
    html += Line("P<sub>z</sub> = 10 · C<sub>p</sub> · t<sup>x<sub>p</sub></sup> · S<sup>y<sub>p</sub></sup> · "
                 "V<sub>д</sub><sup>n<sub>p</sub></sup> · K<sub>p</sub> = 10 · "
                 + WorkingNumber(r.forceCoefficient) + " · " + Power(r.depthOfCut, r.forceDepthExponent) + " · "
                 + Power(r.feed, r.forceFeedExponent) + " · " + Power(r.actualSpeed, r.forceSpeedExponent, ResultNumber)
                 + " · " + WorkingNumber(r.forceCorrection) + " = " + ResultNumber(r.cuttingForce) + " Н");
    return html + "</li>\n";
}

// The divisor 61200 is 1020 · 60 multiplied out: 2040 N at 60 m/min gives 122400 / 61200 = 2 kW.
static std::string PowerStep(const CalcRecord& r)
{
    std::string html = "<li><b>Мощность.</b>\n";
    html += Line("N = P<sub>z</sub> · V<sub>д</sub> / (1020 · 60) = " + ResultNumber(r.cuttingForce) + " · "
                 + ResultNumber(r.actualSpeed) + " / 61200 = " + ResultNumber(r.cuttingPower) + " кВт");
    // The verdict may be null or empty, so the pointer is tested before its first character is
    // read.
    std::string verdict = r.verdict && *r.verdict ? "«" + ProgramText(r.verdict) + "»" : "заключения нет";
    // The verdict is quoted from the record; nothing is compared here. The permitted power is
    // multiplied out on the spot from the same three numbers the line prints, and needs a lathe
    // for its motor and efficiency.
    if (PassportOf(r.machineModelIndex)) {
        html += "Станок " + LatheName(r) + " допускает " + TableNumber(DriveOverloadAllowance) + " · N<sub>дв</sub> · η = "
              + TableNumber(DriveOverloadAllowance) + " · " + TableNumber(r.motorPower) + " · " + TableNumber(r.driveEfficiency)
              + " = " + WorkingNumber(DriveOverloadAllowance * r.motorPower * r.driveEfficiency) + " кВт: " + verdict + ".\n";
    } else {
        html += "Станок не выбран, его мощность неизвестна: " + verdict + ".\n";
    }
    return html + "</li>\n";
}

// The allowance y is added to the travel before dividing by the feed per minute. With y = 2, L =
// 98, n = 500 and S = 0.4 the time is 100 / 200 = 0.5 min. The n and S are the fitted ones, not
// those first computed.
static std::string TimeStep(const CalcRecord& r)
{
    std::string html = "<li><b>Основное время.</b> Врезание и перебег по таблице при φ = " + std::to_string(r.approachAngle)
                     + "°, " + BandOf(TurningApproachAllowanceTable(), &AllowanceRow::depthUpToMm, r.depthOfCut, "t")
                     + " мм: y = " + TableNumber(r.approachAllowance) + " мм.\n";
    html += Line("T<sub>0</sub> = (y + L) / (n · S) = (" + TableNumber(r.approachAllowance) + " + "
                 + TableNumber(r.travelLength) + ") / (" + TableNumber(r.spindleSpeed) + " · " + TableNumber(r.feed)
                 + ") = " + ResultNumber(r.mainTime) + " мин");
    return html + "</li>\n";
}

// The steps follow the calculation, each showing results that later ones put into their formulas.
// Every step returns one closed list item, and the ordered list numbers them, so a step can be
// added without renumbering. The record is only read and must already hold the results of the
// stages.
std::string TraceSteps(const CalcRecord& r)
{
    return "<ol class=\"example\">\n" + DepthStep(r) + FeedStep(r) + SpeedStep(r) + SpindleStep(r) + ForceStep(r)
         + PowerStep(r) + TimeStep(r) + "</ol>\n";
}
