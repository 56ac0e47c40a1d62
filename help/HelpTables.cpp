// The handbook tables as the calculation holds them, the lathes, the inputs
// and their limits, and the message texts of the window.
#include "HelpFragments.h"
#include "trace/HtmlText.h"

#include "cli/JobColumns.h"
#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/ToolClass.h"
#include "feed/FeedTables.h"
#include "machine/MachinePassport.h"
#include "machine/SpeedTables.h"
#include "pass/CalculationPass.h"
#include "power/PowerTables.h"
#include "report/ReportWriter.h"
#include "ui/MessageTexts.h"

#include <cmath>

// Builds the named HTML parts that the help template asks for, reading the same tables and texts
// the calculation uses. AddTableFragments runs one builder per table: each takes the rows, words
// their bounds, fills an HtmlTable and lets TableHtml render it. Rows store just an upper bound,
// so the lower one is read from the row before, and row order is part of a table's meaning.
// InputOf words the input limits from these tables too, so a changed bound reaches both places.
// Cells are HTML already, which is why "&lt;" and tags are written by hand. The dash marks a cell
// with nothing to show.
const char NoValue[] = "—";

// Both ends of the range are included, and a plain counter walks it, so the materials of one table
// row must be neighbours in the enum. The first name is read from WorkMaterialButtonText and the
// later ones from WorkMaterialReportText; a range of one material uses the button text alone.
static std::string MaterialNames(WorkMaterial first, WorkMaterial last)
{
    std::string names;
    for (int material = first; material <= last; ++material) {
        if (!names.empty()) names += ", ";
        names += ProgramText(material == first ? WorkMaterialButtonText[material] : WorkMaterialReportText[material]);
    }
    return names;
}

// The high-speed steel text names its two grades from ToolGradeList, so a renamed grade follows by
// itself, while a third grade would have to be added here by hand.
static std::string ToolClassName(ToolClass toolClass)
{
    switch (toolClass) {
    case HighSpeedSteelTool:
        return "быстрорежущая сталь (" + ProgramText(ToolGradeList[R6M5]) + ", " + ProgramText(ToolGradeList[R18]) + ")";
    case HardAlloyTool: return "твёрдый сплав";
    // Leaves the switch for the shared return below, where a value outside the enum would end up
    // as well.
    case AnyToolClass: break;
    }
    return "любой";
}

// Steels are rated by tensile strength and cast irons by hardness, so tables that mix them ask for
// the symbol row by row. The result holds tags and must not be escaped again.
static std::string StrengthSymbol(WorkMaterial material) { return IsSteel(material) ? "σ<sub>в</sub>" : "HB"; }

// NoFeed is a mark rather than a quantity, so it is caught before TableNumber could print it as a
// feed.
static std::string FeedCell(double feed) { return feed == NoFeed ? NoValue : TableNumber(feed); }

// A stepless series is joined by dashes to read as a range, a stepped one by spaces to read as a
// list: values 10 and 2000 give "10 – 2000" when stepless and "10 2000" when stepped. An empty
// series gives an empty cell.
static std::string SeriesText(const Series& series)
{
    std::string text;
    for (int i = 0; i < series.count; ++i) {
        if (!text.empty()) text += series.stepless ? " – " : " ";
        text += TableNumber(series.values[i]);
    }
    return text;
}

// The bands of a table by the upper bounds of its rows, the first without a lower bound
template <class Row, class Bound>
static std::vector<std::string> Bands(std::span<const Row> rows, Bound Row::*upperBound, const char* symbol)
{
    // Rows must rise by their bound, with the open one last, because each lower bound is the upper
    // bound of the row before. For the depth bands 3, 5, 8, 12 and Unbounded, the second text
    // covers above 3 up to 5, and the fifth covers above 12 with no upper end. The result has one
    // text per row, under the same index, and callers rely on that.
    std::vector<std::string> bands;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double upper = rows[i].*upperBound;
        // Angle tables mark their open end with UnboundedAngle, other tables with Unbounded.
        // Turning the first into the second leaves BandText one mark to know; without this the
        // mark would be printed as if it were an angle.
        if (upper == UnboundedAngle) upper = Unbounded;
        // The 0 of the first row is a filler, not a bound: the flag i > 0 passed to BandText says
        // whether a lower bound exists. This matters for rake angles, which may be negative.
        double lower = i > 0 ? rows[i - 1].*upperBound : 0;
        bands.push_back(BandText(symbol, lower, i > 0, upper));
    }
    return bands;
}

// Feeds the handbook prints out of step with their neighbours in the column:
// the program takes them as printed, and the help says so beside them.
static const struct {
    // The same id that AddTableFragments passes to RoughingFeeds. An entry whose id matches no
    // table is passed over without any message.
    const char* tableId;
    // Names the row by its upper bound and is compared with ==, so it must be written exactly as
    // in the feed table. If that row's bound changes, this entry has to change with it or the
    // asterisk and the note vanish.
    double      partDiameterUpToMm;
    // Counted from 0 along feedMmPerRev, so DepthBandCount - 1 is the open band above 12 mm.
    int         depthBand;
} OddRoughingFeeds[] = {
    { "steel-roughing-feeds", 600, DepthBandCount - 1 },  // 0.1 between 0.4 and 0.7
};

// Words the footnote for one marked cell; row and column index the feeds as well as the two lists
// of band texts, so these must come from the same tables. For the steel row up to 600 mm and the
// last depth band it quotes 0.1 and then the neighbours 0.4 and 0.7.
static std::string OddFeedNote(std::span<const RoughingFeedRow> rows, std::size_t row, int column,
                               const std::vector<std::string>& bands, const std::vector<std::string>& depthBands)
{
    std::string note = "<p class=\"note\">* Так в справочнике: при " + bands[row] + " мм и " + depthBands[column]
                     + " мм подача " + TableNumber(rows[row].feedMmPerRev[column]) + " мм/об";
    // The neighbours are quoted just for a row that has one on both sides; the first and last rows
    // get the shorter note. This test also keeps row - 1 and row + 1 inside the table. A neighbour
    // without a feed shows as a dash, through FeedCell.
    if (row > 0 && row + 1 < rows.size())
        note += ", хотя строкой выше — " + FeedCell(rows[row - 1].feedMmPerRev[column]) + ", строкой ниже — "
              + FeedCell(rows[row + 1].feedMmPerRev[column]) + " мм/об";
    return note + ". Программа берёт её, как напечатано.</p>\n";
}

// The id does three jobs: it is the id of the HTML table, the fragment name after "table:", and
// the key looked up in OddRoughingFeeds. Renaming it therefore means changing that list and the
// template marker too.
static Fragment RoughingFeeds(const char* id, std::span<const RoughingFeedRow> rows)
{
    HtmlTable table{ id, { "Диаметр детали D, мм" }, {} };
    std::vector<std::string> depthBands = Bands(RoughingDepthBandTable(), &DepthBand::depthUpToMm, "t");
    for (const std::string& band : depthBands) table.head.push_back("S при " + band + " мм");
    std::vector<std::string> bands = Bands(rows, &RoughingFeedRow::partDiameterUpToMm, "D");
    std::string notes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> cells{ bands[i] };
        for (int column = 0; column < DepthBandCount; ++column) {
            std::string cell = FeedCell(rows[i].feedMmPerRev[column]);
            // Each matching entry adds an asterisk to the cell and a paragraph to the notes, which
            // follow the finished table. The id is compared as a string_view so that the
            // characters are compared, not two pointers.
            for (const auto& odd : OddRoughingFeeds)
                if (odd.tableId == std::string_view(id) && odd.partDiameterUpToMm == rows[i].partDiameterUpToMm
                    && odd.depthBand == column) {
                    cell += "*";
                    notes += OddFeedNote(rows, i, column, bands, depthBands);
                }
            cells.push_back(cell);
        }
        table.rows.push_back(cells);
    }
    return { std::string("table:") + id, TableHtml(table) + notes };
}

// The headings come from the nose radius bands and the cells from feedMmPerRev, so the two must
// keep the same order and length. A roughness is stored as an index into RoughnessList, not as a
// value in micrometres.
static Fragment FinishingFeeds()
{
    HtmlTable table{ "finishing-feeds", { "Шероховатость Ra, мкм" }, {} };
    for (const std::string& band : Bands(FinishingNoseRadiusBandTable(), &NoseRadiusBand::noseRadiusUpToMm, "r"))
        table.head.push_back("S при " + band + " мм");
    for (const FinishingFeedRow& row : FinishingFeedTable()) {
        std::vector<std::string> cells{ ProgramText(RoughnessList[row.roughness]) };
        for (double feed : row.feedMmPerRev) cells.push_back(FeedCell(feed));
        table.rows.push_back(cells);
    }
    return { "table:finishing-feeds", TableHtml(table) };
}

// A width band carries both of its own bounds, unlike the rows that Bands handles, so no neighbour
// is consulted. An infinite widthAboveMm means there is no lower bound.
static std::string WidthBandText(const WidthBand& band)
{
    return BandText("b", band.widthAboveMm, std::isfinite(band.widthAboveMm), band.widthUpToMm);
}

// Each diameter row has its own cutter width band for steel and another for cast iron. The widths
// therefore stand in cells beside their feeds, not in the heading as the depth bands of the
// roughing tables do.
static Fragment CutOffFeeds()
{
    HtmlTable table{ "cut-off-feeds",
                     { "Диаметр детали D, мм", "Стали: ширина резца b, мм", "Стали: S, мм/об",
                       "Чугуны: ширина резца b, мм", "Чугуны: S, мм/об" },
                     {} };
    std::span<const CutOffFeedRow> rows = CutOffFeedTable();
    std::vector<std::string> bands = Bands(rows, &CutOffFeedRow::partDiameterUpToMm, "D");
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.rows.push_back({ bands[i], WidthBandText(rows[i].steel), TableNumber(rows[i].steel.feedMmPerRev),
                               WidthBandText(rows[i].castIron), TableNumber(rows[i].castIron.feedMmPerRev) });
    return { "table:cut-off-feeds", TableHtml(table) };
}

static Fragment Lathes()
{
    HtmlTable table{ "lathes",
                     { "Станок", "N<sub>дв</sub>, кВт", "η", "Продольные подачи, мм/об", "Поперечные подачи, мм/об",
                       "Частоты вращения, мин<sup>-1</sup>" },
                     {} };
    for (const MachinePassport& lathe : MachinePassports)
        table.rows.push_back({ ProgramText(lathe.model), TableNumber(lathe.motorPower),
                               TableNumber(lathe.driveEfficiency), SeriesText(lathe.longitudinalFeeds),
                               SeriesText(lathe.crossFeeds), SeriesText(lathe.spindleSpeeds) });
    return { "table:lathes", TableHtml(table) };
}

// The strength band of a row that takes strengths below its bound, after
// the rows before it for the same material and tool
static std::string StrengthBelowText(const std::string& symbol, double lower, bool hasLower, double upper)
{
    // The bound itself belongs to the next row here: with bounds 400 and 600 the second row reads
    // 400 ≤ σ < 600, and a strength of exactly 400 falls into it. BandText puts the bound in the
    // lower band instead, so it can't be used for this table.
    bool hasUpper = std::isfinite(upper);
    if (hasLower && hasUpper) return TableNumber(lower) + " ≤ " + symbol + " &lt; " + TableNumber(upper);
    if (hasUpper) return symbol + " &lt; " + TableNumber(upper);
    if (hasLower) return symbol + " ≥ " + TableNumber(lower);
    // Reached when a material and tool have a single row without bounds, so that row takes every
    // strength.
    return "любая";
}

static Fragment SpeedMaterialFactors()
{
    HtmlTable table{ "speed-material-factors",
                     { "Материал", "Инструмент", "Прочность или твёрдость", "K<sub>г</sub>", "n<sub>v</sub>",
                       "K<sub>mv</sub>" },
                     {} };
    std::span<const SpeedMaterialRow> rows = SpeedMaterialFactorTable();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpeedMaterialRow& row = rows[i];
        // The row before gives the lower bound only if it is for the same material and tool class;
        // otherwise a new group starts and its first band is open below. Rows of one group must
        // therefore stand together, in rising order of strength.
        bool hasLower = i > 0 && rows[i - 1].material == row.material && rows[i - 1].toolClass == row.toolClass;
        std::string symbol = StrengthSymbol(row.material);
        std::string ratio = IsSteel(row.material) ? TableNumber(row.referenceStrength) + "/" + symbol
                                                  : TableNumber(row.referenceStrength) + "/HB";
        // Spells out the formula of the row. A material with NoGroupFactor has no K<sub>г</sub> to
        // multiply by, so the symbol is left out here and its own cell gets a dash. The
        // std::string around the bracket is needed because two character pointers can't be added.
        std::string factor = (row.groupFactor == NoGroupFactor ? "" : "K<sub>г</sub>·") + std::string("(") + ratio
                           + ")<sup>n<sub>v</sub></sup>";
        table.rows.push_back({ MaterialNames(row.material, row.material), ToolClassName(row.toolClass),
                               StrengthBelowText(symbol, hasLower ? rows[i - 1].strengthBelow : 0, hasLower,
                                                 row.strengthBelow),
                               row.groupFactor == NoGroupFactor ? NoValue : TableNumber(row.groupFactor),
                               TableNumber(row.exponent), factor });
    }
    return { "table:speed-material-factors", TableHtml(table) };
}

static Fragment SpeedSurfaceFactors()
{
    HtmlTable table{ "speed-surface-factors", { "Заготовка", "K<sub>пv</sub>" }, {} };
    for (const SurfaceRow& row : SpeedSurfaceFactorTable())
        table.rows.push_back({ "черновая обработка, " + ProgramText(BlankTypeList[row.blankType]), TableNumber(row.factor) });
    // Finishing has one factor for every blank type, held as a constant outside the table, so its
    // row is added after the loop.
    table.rows.push_back({ "чистовая обработка", TableNumber(FinishingSurfaceFactor) });
    return { "table:speed-surface-factors", TableHtml(table) };
}

static Fragment SpeedToolGradeFactors()
{
    HtmlTable table{ "speed-tool-grade-factors", { "Марка", "K<sub>иv</sub>" }, {} };
    for (const GradeRow& row : SpeedToolGradeFactorTable())
        table.rows.push_back({ ProgramText(ToolGradeList[row.toolGrade]), TableNumber(row.factor) });
    return { "table:speed-tool-grade-factors", TableHtml(table) };
}

// Serves the tables that map one band to one factor: the rows' bound and factor are picked by
// member pointers, so the same code reads angles and radii. The id names both the HTML table and,
// after "table:", the fragment.
template <class Row, class Bound>
static Fragment BandFactors(const char* id, std::span<const Row> rows, Bound Row::*bound, double Row::*factor,
                            const char* bandHead, const char* symbol, const char* factorHead)
{
    HtmlTable table{ id, { bandHead, factorHead }, {} };
    std::vector<std::string> bands = Bands(rows, bound, symbol);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row may exist just to mark a gap. It keeps its band in the help, with a dash for the
        // factor, so the reader sees that the range has no value.
        double value = rows[i].*factor;
        table.rows.push_back({ bands[i], value == NoFactor ? NoValue : TableNumber(value) });
    }
    return { std::string("table:") + id, TableHtml(table) };
}

static Fragment TurningSpeedCoefficients()
{
    HtmlTable table{ "speed-turning-coefficients", { "Материал", "Подача S, мм/об", "C<sub>v</sub>", "x<sub>v</sub>", "y<sub>v</sub>", "m" }, {} };
    std::span<const TurningSpeedRow> rows = TurningSpeedCoefficientTable();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TurningSpeedRow& row = rows[i];
        // Rows of one material group share firstMaterial and stand together by rising feed. When
        // firstMaterial changes, the first feed band of the new group is open below instead of
        // continuing from the last bound of the other group.
        bool hasLower = i > 0 && rows[i - 1].firstMaterial == row.firstMaterial;
        table.rows.push_back({ MaterialNames(row.firstMaterial, row.lastMaterial),
                               BandText("S", hasLower ? rows[i - 1].feedUpToMmPerRev : 0, hasLower, row.feedUpToMmPerRev),
                               TableNumber(row.coefficient), TableNumber(row.depthExponent),
                               TableNumber(row.feedExponent), TableNumber(row.toolLifeExponent) });
    }
    return { "table:speed-turning-coefficients", TableHtml(table) };
}

// These coefficients depend on the tool class and not on the feed, so no bands are worked out, and
// there is no depth exponent to show.
static Fragment CutOffSpeedCoefficients()
{
    HtmlTable table{ "speed-cut-off-coefficients", { "Материал", "Инструмент", "C<sub>v</sub>", "y<sub>v</sub>", "m" }, {} };
    for (const CutOffSpeedRow& row : CutOffSpeedCoefficientTable())
        table.rows.push_back({ MaterialNames(row.firstMaterial, row.lastMaterial), ToolClassName(row.toolClass),
                               TableNumber(row.coefficient), TableNumber(row.feedExponent),
                               TableNumber(row.toolLifeExponent) });
    return { "table:speed-cut-off-coefficients", TableHtml(table) };
}

static Fragment ForceMaterialFactors()
{
    HtmlTable table{ "force-material-factors",
                     { "Материал", "Инструмент", "Прочность или твёрдость", "n<sub>σ</sub>", "K<sub>mp</sub>" }, {} };
    std::span<const ForceMaterialRow> rows = ForceMaterialFactorTable();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ForceMaterialRow& row = rows[i];
        // Three things decide whether a row continues the one before: it must exist, start with
        // the same material and have the same tool class. Only then is its strengthUpTo the lower
        // bound of this row.
        bool hasLower = i > 0 && rows[i - 1].firstMaterial == row.firstMaterial && rows[i - 1].toolClass == row.toolClass;
        std::string symbol = StrengthSymbol(row.firstMaterial);
        // Here the upper bound belongs to the row itself, unlike the speed table, so BandText
        // fits. Its word for a band without bounds is neuter, while the column heading needs the
        // feminine form, hence the replacement on the next line.
        std::string band = BandText(symbol.c_str(), hasLower ? rows[i - 1].strengthUpTo : 0, hasLower, row.strengthUpTo);
        if (band == "любое") band = "любая";
        // strengthScale is a multiplier, but the help shows a division, so its reciprocal is
        // printed: 0.004 becomes 250. Rounding removes the tail that 1 / scale can leave in binary
        // arithmetic, and it also means the reference strength has to be a whole number.
        table.rows.push_back({ MaterialNames(row.firstMaterial, row.lastMaterial), ToolClassName(row.toolClass), band,
                               TableNumber(row.exponent),
                               "(" + symbol + "/" + TableNumber(std::round(1 / row.strengthScale))
                                   + ")<sup>n<sub>σ</sub></sup>" });
    }
    return { "table:force-material-factors", TableHtml(table) };
}

// Both tool classes share one set of angle bands, so their factors stand side by side in one row.
static Fragment ForceApproachFactors()
{
    HtmlTable table{ "force-approach-factors",
                     { "Главный угол в плане φ, °", "K<sub>φp</sub>, твёрдый сплав", "K<sub>φp</sub>, быстрорежущая сталь" },
                     {} };
    std::span<const ForceApproachRow> rows = ForceApproachFactorTable();
    std::vector<std::string> bands = Bands(rows, &ForceApproachRow::angleUpToDeg, "φ");
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.rows.push_back({ bands[i], TableNumber(rows[i].hardAlloyFactor), TableNumber(rows[i].highSpeedSteelFactor) });
    return { "table:force-approach-factors", TableHtml(table) };
}

static std::string CutterNames(CutterGroup group)
{
    std::string names;
    for (int cutter = 0; cutter < CutterTypeCount; ++cutter) {
        // Skips a cutter when exactly one of the two conditions is true. For TurningCutters this
        // keeps the turning cutters; for another group it keeps the rest.
        if ((group == TurningCutters) != IsTurningCutter(cutter)) continue;
        if (!names.empty()) names += ", ";
        names += ProgramText(CutterTypeList[cutter]);
    }
    return names;
}

static Fragment ForceCoefficients()
{
    HtmlTable table{ "force-coefficients", { "Материал", "Инструмент", "Резцы", "C<sub>p</sub>", "x<sub>p</sub>", "y<sub>p</sub>", "n<sub>p</sub>" }, {} };
    for (const ForceCoefficientRow& row : ForceCoefficientTable())
        table.rows.push_back({ MaterialNames(row.firstMaterial, row.lastMaterial), ToolClassName(row.toolClass),
                               CutterNames(row.cutterGroup), TableNumber(row.coefficient), TableNumber(row.depthExponent),
                               TableNumber(row.feedExponent), TableNumber(row.speedExponent) });
    return { "table:force-coefficients", TableHtml(table) };
}

static Fragment ApproachAllowances()
{
    HtmlTable table{ "approach-allowances", { "Глубина резания t, мм" }, {} };
    // One column per angle, in the order of TurningAllowanceAnglesDeg; allowanceMm must follow the
    // same order, since the cells below are added without looking at the angle. The square
    // approach angle has no column: its allowances are separate parts made in AddTableFragments.
    for (int angle : TurningAllowanceAnglesDeg) table.head.push_back("y при φ = " + std::to_string(angle) + "°, мм");
    std::span<const AllowanceRow> rows = TurningApproachAllowanceTable();
    std::vector<std::string> bands = Bands(rows, &AllowanceRow::depthUpToMm, "t");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> cells{ bands[i] };
        for (double allowance : rows[i].allowanceMm) cells.push_back(TableNumber(allowance));
        table.rows.push_back(cells);
    }
    return { "table:approach-allowances", TableHtml(table) };
}

// The angles the allowance table has a row for: "45, 60, 75 и 90°"
static std::string TurningAllowanceAngles()
{
    std::string text;
    for (int angle : TurningAllowanceAnglesDeg) {
        if (!text.empty()) text += ", ";
        text += std::to_string(angle);
    }
    // The square angle is not in TurningAllowanceAnglesDeg, as its allowance is a constant and not
    // a table column, so it is joined on at the end.
    return text + " и " + std::to_string(SquareApproachAngleDeg) + "°";
}

// The last finite bound of a band table: what it covers
template <class Row, class Bound>
static std::string TopBound(std::span<const Row> rows, Bound Row::*upperBound)
{
    // Goes from the last row back and stops at the first closed bound. The steel roughing table
    // gives 2500 at once, while the depth bands skip the open one and give 12. Writing i-- > 0 as
    // the condition keeps the unsigned index from wrapping below zero.
    for (std::size_t i = rows.size(); i-- > 0;) {
        double bound = rows[i].*upperBound;
        // Both marks of an open end are tested, as UnboundedAngle is a mark of its own. The factor
        // is not looked at, so a closed row without a value would still count as covered.
        if (bound != UnboundedAngle && std::isfinite(bound)) return TableNumber(bound);
    }
    return "";
}

// One place of the field is kept for the terminating null, so a field of 16 characters is
// described as taking 15. The size must come from sizeof on the array itself; a pointer would give
// the wrong number.
static std::string Characters(std::size_t fieldSize) { return "не более " + std::to_string(fieldSize - 1) + " знаков"; }

static std::string ListTexts(JobColumn column) { return Html(AcceptedTexts(column)); }

// Both ends are included, and the numbers index ToolGradeList, so the grades of one material group
// must be neighbours in that list.
static std::string Grades(int first, int last)
{
    std::string grades;
    for (int grade = first; grade <= last; ++grade) {
        if (!grades.empty()) grades += ", ";
        grades += ProgramText(ToolGradeList[grade]);
    }
    return grades;
}

static const char DecimalRule[] = "число с точкой (12.5, не 12,5)";
static const char DigitsRule[] = "любое целое, только цифры";
static const char SignedRule[] = "любое целое, может быть отрицательным";
static const char NotCalculated[] = "в расчёт не входит";
// What a pass does with a value no row of a table takes (the text above the
// table says it in full)
static const char NoRowThen[] = "вне их — ошибка расчёта";

// The bands of a table that give a value, by the upper bounds of its rows:
// "γ ≤ 15, 19 &lt; γ ≤ 25" for a table with gaps
template <class Row, class Bound>
static std::string CoveredBands(std::span<const Row> rows, Bound Row::*upperBound, double Row::*factor,
                                const char* symbol)
{
    // The bands are worked out over all rows, those without a factor included, before any are
    // dropped. With bounds 15, 19 and 25 and no factor in the second row, the third still starts
    // above 19; dropping the gap first would make it start above 15.
    std::vector<std::string> bands = Bands(rows, upperBound, symbol);
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].*factor == NoFactor) continue;
        if (!text.empty()) text += ", ";
        text += bands[i];
    }
    return text;
}

// The finite strength bounds of a material table: "σ<sub>в</sub> = 450 МПа"
template <class Row>
static std::string StrengthBounds(std::span<const Row> rows, WorkMaterial Row::*material, double Row::*bound)
{
    std::string text;
    for (const Row& row : rows) {
        // An open last band has no bound to name and is skipped.
        if (!std::isfinite(row.*bound)) continue;
        if (!text.empty()) text += ", ";
        // Only steels get the unit МПа; the HB symbol needs none after the number.
        bool steel = IsSteel(row.*material);
        text += StrengthSymbol(row.*material) + " = " + TableNumber(row.*bound) + (steel ? " МПа" : "");
    }
    return text;
}

// The inputs of a job, in the order of toch-calc's columns: name, unit, what
// the window takes, and what the handbook tables cover with what the pass
// does outside them
struct InputRow {
    // All four are HTML. An empty unit means the input has none, and InputUnit turns it into the
    // dash.
    std::string name, unit, window, tables;
};

// One case per column. A column added to JobColumn without a case here falls through to the empty
// row at the end and would show in the help as a line with no name or limits.
static InputRow InputOf(JobColumn column)
{
    // Stays null on purpose: it is used only inside sizeof, which takes the size from the type and
    // never reads through the pointer.
    const JobInputs* in = nullptr;
    switch (column) {
    case CutterTypeColumn: return { "Тип резца", "", ListTexts(column), "все" };
    case ToolGradeColumn:
        return { "Марка инструментального материала", "",
                 "для сталей " + Grades(SteelGradeFirst, SteelGradeLast) + "; для чугунов "
                     + Grades(CastIronGradeFirst, CastIronGradeLast),
                 "все марки списка" };
    case MachineModelColumn:
        return { "Модель станка", "", ListTexts(column) + " и станки из файла lathes.txt", NoValue };
    case WorkMaterialColumn:
        return { "Обрабатываемый материал", "", MaterialNames(CarbonSteel, MalleableCastIron), "все" };
    // The two tables split strengths at different bounds, so both lists are given. They are drawn
    // from the rows and follow a change in either table.
    case MaterialStrengthColumn:
        return { "Sigma или HB", "МПа или HB", std::string(DigitsRule),
                 "K<sub>mv</sub> и K<sub>mp</sub> — любое значение больше нуля, с границами полос "
                     + StrengthBounds(SpeedMaterialFactorTable(), &SpeedMaterialRow::material, &SpeedMaterialRow::strengthBelow) + " и "
                     + StrengthBounds(ForceMaterialFactorTable(), &ForceMaterialRow::firstMaterial, &ForceMaterialRow::strengthUpTo)
                     + "; 0 — ошибка расчёта" };
    case MachiningModeColumn:
        return { "Характер обработки", "", ProgramText(RoughingButtonText) + ", " + ProgramText(FinishingButtonText),
                 "оба" };
    case BlankTypeColumn: return { "Вид заготовки (черновая)", "", ListTexts(column), "все (K<sub>пv</sub>)" };
    case RoughnessColumn:
        return { "Шероховатость Ra (чистовая)", "мкм", ListTexts(column), "все (таблица чистовых подач)" };
    // The upper limit comes from the steel table and is stated for both materials, so the two
    // tables must end at the same diameter. The lower limit for cast iron is the bound of its
    // first row, 20 mm, because that row has no feed at any depth; it would be wrong if the first
    // row gained one.
    case PartDiameterColumn:
        return { "Диаметр детали D", "мм", std::string(DecimalRule) + ", " + Characters(sizeof in->partDiameterText),
                 "черновые подачи — до D = " + TopBound(SteelRoughingFeedTable(), &RoughingFeedRow::partDiameterUpToMm)
                     + " мм, чугуны — от D &gt; " + TableNumber(CastIronRoughingFeedTable()[0].partDiameterUpToMm)
                     + " мм; подачи отрезных резцов — любой D; " + NoRowThen };
    case BlankDiameterColumn:
        return { "Диаметр заготовки D<sub>0</sub>", "мм",
                 std::string(DecimalRule) + ", " + Characters(sizeof in->blankDiameterText),
                 "через глубину t: черновые подачи — любая t, где в таблице есть число (прочерк — ошибка); врезание и "
                 "перебег — до t = "
                     + TopBound(TurningApproachAllowanceTable(), &AllowanceRow::depthUpToMm)
                     + " мм, при большей y = 0" };
    // This one input means a length, an allowance or a cutter width, depending on the cutter, so
    // the text covers all three. The largest b is read from the steel band of the last row, which
    // relies on no other band reaching further.
    case ExtentColumn:
        return { "Длина, припуск h или ширина резца b", "мм",
                 std::string(DecimalRule) + ", " + Characters(sizeof in->extentText),
                 "длина — любая; h — как глубина t (см. выше); b — в полосе строки диаметра в таблице подач отрезных "
                 "резцов, до b = "
                     + TableNumber(CutOffFeedTable().back().steel.widthUpToMm) + " мм; " + NoRowThen };
    // The high-speed steel ranges are drawn from the table, gaps included. The words for hard
    // alloy are fixed, so a gap put into HardAlloyRakeFactorTable would need this text changed as
    // well.
    case RakeAngleColumn:
        return { "Передний угол γ", "°", std::string(SignedRule),
                 "K<sub>γp</sub>: твёрдый сплав — любой γ; быстрорежущая сталь — "
                     + CoveredBands(HighSpeedSteelRakeFactorTable(), &RakeRow::angleUpToDeg, &RakeRow::factor, "γ") + "; "
                     + NoRowThen };
    case ClearanceAngleColumn: return { "Задний угол α", "°", std::string(DigitsRule), NotCalculated };
    case InclinationAngleColumn:
        return { "Угол наклона главной режущей кромки λ", "°", std::string(SignedRule), NotCalculated };
    // One limit is stated for two factors but read from the speed table alone, so the force
    // approach table must end at the same angle.
    case ApproachAngleColumn:
        return { "Главный угол в плане φ", "°", std::string(DigitsRule),
                 "K<sub>φv</sub> и K<sub>φp</sub> — до φ = "
                     + TopBound(SpeedApproachFactorTable(), &ApproachRow::angleUpToDeg) + "°, " + NoRowThen
                     + "; врезание и перебег — при φ = " + TurningAllowanceAngles()
                     + ", при других y = 0" };
    case MinorApproachAngleColumn:
        return { "Вспомогательный угол в плане φ<sub>1</sub>", "°", std::string(DigitsRule),
                 "K<sub>φ1v</sub> — до φ<sub>1</sub> = "
                     + TopBound(SpeedMinorApproachFactorTable(), &ApproachRow::angleUpToDeg) + "°; " + NoRowThen };
    // Three tables take the nose radius and may end at different values, so each limit is named
    // apart.
    case NoseRadiusColumn:
        return { "Радиус вершины r", "мм", std::string(DecimalRule) + ", " + Characters(sizeof in->noseRadiusText),
                 "чистовые подачи — до r = "
                     + TopBound(FinishingNoseRadiusBandTable(), &NoseRadiusBand::noseRadiusUpToMm) + " мм, K<sub>rv</sub> — до "
                     + TopBound(SpeedNoseRadiusFactorTable(), &NoseRadiusRow::noseRadiusUpToMm) + " мм, K<sub>rp</sub> — до "
                     + TopBound(ForceNoseRadiusFactorTable(), &ForceNoseRadiusRow::noseRadiusUpToMm) + " мм; " + NoRowThen };
    // The count is an enumerator but not an input; the case is there so that the switch names it
    // without a default.
    case JobColumnCount: break;
    }
    return {};
}

// Builds the whole row, limits and lists included, and keeps just the name, so the worked example
// and the inputs table can't name an input differently.
std::string InputName(JobColumn column) { return InputOf(column).name; }

std::string InputUnit(JobColumn column)
{
    std::string unit = InputOf(column).unit;
    return unit.empty() ? NoValue : unit;
}

static Fragment Inputs()
{
    HtmlTable table{ "inputs", { "Поле", "Единица", "Окно принимает", "Таблицы справочника охватывают", "toch-calc" }, {} };
    // Walks the columns by number, which keeps the rows in the order of JobColumns; the same
    // number picks the option name for the last cell.
    for (int column = 0; column < JobColumnCount; ++column) {
        InputRow input = InputOf(static_cast<JobColumn>(column));
        table.rows.push_back({ input.name, InputUnit(static_cast<JobColumn>(column)), input.window, input.tables,
                               std::string("--") + JobColumns[column].optionName });
    }
    return { "table:inputs", TableHtml(table) };
}

void AddTableFragments(std::vector<Fragment>& fragments)
{
    // Must stay ahead of Inputs, which reads JobColumns and, through ListTexts, the accepted texts
    // of the columns.
    PrepareJobColumns();
    // The order of these calls doesn't decide the place of a part, since the template finds parts
    // by name. A part added here needs its marker in the template and a removed one must lose it,
    // or FillTemplate fails.
    fragments.push_back(Inputs());
    fragments.push_back(RoughingFeeds("steel-roughing-feeds", SteelRoughingFeedTable()));
    fragments.push_back(RoughingFeeds("cast-iron-roughing-feeds", CastIronRoughingFeedTable()));
    fragments.push_back(FinishingFeeds());
    fragments.push_back(CutOffFeeds());
    fragments.push_back(Lathes());
    fragments.push_back(SpeedMaterialFactors());
    fragments.push_back(SpeedSurfaceFactors());
    fragments.push_back(SpeedToolGradeFactors());
    fragments.push_back(BandFactors("speed-approach-factors", SpeedApproachFactorTable(), &ApproachRow::angleUpToDeg,
                                    &ApproachRow::factor, "Главный угол в плане φ, °", "φ", "K<sub>φv</sub>"));
    fragments.push_back(BandFactors("speed-minor-approach-factors", SpeedMinorApproachFactorTable(),
                                    &ApproachRow::angleUpToDeg, &ApproachRow::factor,
                                    "Вспомогательный угол в плане φ<sub>1</sub>, °", "φ<sub>1</sub>", "K<sub>φ1v</sub>"));
    fragments.push_back(BandFactors("speed-nose-radius-factors", SpeedNoseRadiusFactorTable(),
                                    &NoseRadiusRow::noseRadiusUpToMm, &NoseRadiusRow::factor, "Радиус вершины r, мм", "r",
                                    "K<sub>rv</sub>"));
    fragments.push_back(TurningSpeedCoefficients());
    fragments.push_back(CutOffSpeedCoefficients());
    fragments.push_back(ForceMaterialFactors());
    fragments.push_back(ForceApproachFactors());
    fragments.push_back(BandFactors("force-rake-hard-alloy", HardAlloyRakeFactorTable(), &RakeRow::angleUpToDeg,
                                    &RakeRow::factor, "Передний угол γ, °", "γ", "K<sub>γp</sub>, твёрдый сплав"));
    fragments.push_back(BandFactors("force-rake-high-speed-steel", HighSpeedSteelRakeFactorTable(), &RakeRow::angleUpToDeg,
                                    &RakeRow::factor, "Передний угол γ, °", "γ", "K<sub>γp</sub>, быстрорежущая сталь"));
    fragments.push_back(BandFactors("force-nose-radius-factors", ForceNoseRadiusFactorTable(),
                                    &ForceNoseRadiusRow::noseRadiusUpToMm, &ForceNoseRadiusRow::factor,
                                    "Радиус вершины r, мм", "r", "K<sub>rp</sub>"));
    fragments.push_back(ForceCoefficients());
    fragments.push_back(ApproachAllowances());
    // From here on the parts are single values meant to stand inside sentences of the template, so
    // their names have no "table:" prefix.
    fragments.push_back({ "allowance-angles", TurningAllowanceAngles() });
    fragments.push_back({ "allowance-angle-cut-off", std::to_string(SquareApproachAngleDeg) + "°" });
    fragments.push_back({ "allowance-square-turning", TableNumber(TurningSquareAllowanceMm) });
    fragments.push_back({ "allowance-square-cut-off", TableNumber(CutOffSquareAllowanceMm) });
    fragments.push_back({ "drive-overload", TableNumber(DriveOverloadAllowance) });
    fragments.push_back({ "tool-life", TableNumber(ToolLifeMin) });
}

// A message with a field's name in it: the name left out
static std::string WithoutFieldName(const char* text)
{
    std::string message = ProgramText(text);
    std::size_t at = message.find("%s");
    // Replaces the two characters of the first "%s" only; a text without one comes back unchanged.
    // The ellipsis shows the reader that a field name appears there.
    if (at != std::string::npos) message.replace(at, 2, "…");
    return message;
}

// The names get the prefix "message:", so they can't clash with the tables or single values added
// by AddTableFragments.
void AddMessageFragments(std::vector<Fragment>& fragments)
{
    // Texts that the program puts together from pieces are joined here in the same order, with the
    // file name in its place. Where the last piece varies, as with the lathes file, the help ends
    // the text with an ellipsis.
    const struct { const char* name; std::string text; } messages[] = {
        { "CommaWarning", ProgramText(CommaWarningText) },
        { "WholeNumberWarning", WithoutFieldName(WholeNumberWarning) },
        { "DecimalWarning", WithoutFieldName(DecimalWarning) },
        { "CalculationError", ProgramText(CalculationErrorBoxText) },
        { "SaveQuestion", ProgramText(SaveQuestionText) },
        { "Saved", ProgramText(SavedText) },
        { "ReportFailed", ProgramText(std::string(ReportFailedTextBefore) + ReportFileName + ReportFailedTextAfter) },
        { "NoResults", ProgramText(NoResultsText) },
        { "PrintQuestion", ProgramText(PrintQuestionText) },
        { "PrintFailed", ProgramText(PrintFailedText) },
        { "HelpFailed", ProgramText(HelpFailedText) },
        { "NewQuestion", ProgramText(NewQuestionText) },
        { "ExitQuestion", ProgramText(ExitQuestionText) },
        { "SecondInstance", ProgramText(SecondInstanceText) },
        { "RefusedLathes", ProgramText(std::string(RefusedLathesTextBefore) + "lathes.txt" + RefusedLathesTextBetween)
                               + " …" },
        { "UnreadLathes", ProgramText(std::string(UnreadLathesTextBefore) + "lathes.txt" + UnreadLathesTextBetween)
                              + " …" },
    };
    for (const auto& message : messages) fragments.push_back({ std::string("message:") + message.name, message.text });
}
