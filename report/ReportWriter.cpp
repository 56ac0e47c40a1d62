/*
 * Builds the report as one string in memory, then writes it out. The Append helpers each add
 * complete lines to the string they are handed, so the order of calls in ComposeReport is the
 * layout. WriteReportFile chooses between SaveWhole, which goes through a second file, and a
 * direct write to the path. Both routes end in WriteAndClose and return false on failure.
 */
#include "ReportWriter.h"

#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "text/Cp1251.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

// The extern declaration in the header gives this array external linkage; a const at namespace
// scope would otherwise be private to this file.
const char ReportFileName[] = "Result.txt";
static const char LineEnd[] = "\r\n";

// Labels stand in a field of this width, so the hyphens line up.
const std::size_t LabelWidth = 35;
const std::size_t SeparatorLength = 51;

static void AppendLineEnd(std::string& out) { out += LineEnd; }

static void AppendHeading(std::string& out, const char* heading)
{
    out += heading;
    AppendLineEnd(out);
    AppendLineEnd(out);
}

static void AppendSeparator(std::string& out, char mark)
{
    out.append(SeparatorLength, mark);
    AppendLineEnd(out);
}

// "label<blanks to 35> -  value[ unit]"
static void AppendItem(std::string& out, const char* label, const char* value, const char* unit = nullptr)
{
    // The length is in bytes, which equals characters here because the labels are Windows-1251.
    // "Подача" counts 6 and gets 29 blanks; in UTF-8 it would count 12 and the hyphens would
    // shift.
    std::size_t labelLength = std::strlen(label);
    out += label;
    // The lengths are unsigned, so without this test a label longer than 35 would wrap the
    // subtraction to a huge count. "Угол наклона главной режущей кромки" fills the field exactly.
    if (labelLength < LabelWidth) out.append(LabelWidth - labelLength, ' ');
    out += " -  ";
    out += value;
    if (unit) {
        out += ' ';
        out += unit;
    }
    AppendLineEnd(out);
}

static void AppendNumber(std::string& out, const char* label, double value, int decimals, const char* unit = nullptr)
{
    char text[NumberTextSize];
    FormatFixed(value, decimals, text);
    AppendItem(out, label, text, unit);
}

static void AppendAngle(std::string& out, const char* label, int degrees)
{
    // to_chars writes no terminator, so one byte is held back for it; a 32-bit int needs at most
    // 11 characters with its sign.
    char text[16];
    *std::to_chars(text, text + sizeof text - 1, degrees).ptr = '\0';
    AppendItem(out, label, text);
}

static void AppendWorkMaterial(std::string& out, const CalcRecord& r)
{
    // A material that is neither steel nor cast iron gets no lines at all, neither the name nor
    // the strength.
    if (IsSteel(r.workMaterial) || IsCastIron(r.workMaterial)) {
        AppendItem(out, "Обрабатываемый материал"_cp1251, WorkMaterialReportText[r.workMaterial]);
        if (IsSteel(r.workMaterial))
            AppendNumber(out, "Sigma", r.materialStrength, 1, "МПа"_cp1251);
        else
            AppendNumber(out, "Твёрдость"_cp1251, r.materialStrength, 1, "HB");
    }
}

static void AppendMachiningMode(std::string& out, const CalcRecord& r)
{
    if (r.machiningMode == Roughing) {
        AppendItem(out, "Обработка"_cp1251, "черновая"_cp1251);
        AppendItem(out, "Заготовка"_cp1251, r.blankType);
    } else if (r.machiningMode == Finishing) {
        AppendItem(out, "Обработка"_cp1251, "чистовая"_cp1251);
        AppendItem(out, "Шероховатость"_cp1251, r.roughnessText);
    }
}

// The third dimension, under the caption of what it means for this cutter
static void AppendExtent(std::string& out, const CalcRecord& r)
{
    // The position found in CutterTypeList also indexes ExtentMeanings, so the two must keep the
    // same order. A cutter text not in the list leaves the line out.
    int cutter = FindListEntry(CutterTypeList, r.cutterType);
    if (cutter != NoListEntry) AppendItem(out, ExtentMeanings[cutter].reportCaption, r.extentText, "мм"_cp1251);
}

std::string ComposeReport(const CalcRecord& r)
{
    std::string out;
    out.reserve(2048);

    AppendHeading(out, "Исходные данные:"_cp1251);
    AppendSeparator(out, '*');
    AppendItem(out, "Тип резца"_cp1251, r.cutterType);
    AppendItem(out, "Марка инструментального материала"_cp1251, r.toolGrade);
    AppendItem(out, "Модель станка"_cp1251, r.machineModel);
    AppendWorkMaterial(out, r);
    AppendMachiningMode(out, r);
    AppendExtent(out, r);
    AppendNumber(out, "Диаметр детали"_cp1251, r.partDiameter, 3, "мм"_cp1251);
    AppendNumber(out, "Диаметр заготовки"_cp1251, r.blankDiameter, 3, "мм"_cp1251);
    AppendLineEnd(out);

    AppendHeading(out, "ГЕОМЕТРИЧЕСКИЕ ПАРАМЕТРЫ РЕЗЦА"_cp1251);
    AppendSeparator(out, '-');
    AppendAngle(out, "Передний угол"_cp1251, r.rakeAngle);
    AppendAngle(out, "Задний угол"_cp1251, r.clearanceAngle);
    AppendAngle(out, "Угол наклона главной режущей кромки"_cp1251, r.inclinationAngle);
    AppendAngle(out, "Главный угол в плане"_cp1251, r.approachAngle);
    AppendAngle(out, "Вспомогательный угол в плане"_cp1251, r.minorApproachAngle);
    AppendNumber(out, "Радиус вершины"_cp1251, r.noseRadius, 3);
    AppendSeparator(out, '-');
    AppendSeparator(out, '*');
    AppendLineEnd(out);

    AppendHeading(out, "Результаты:"_cp1251);
    AppendSeparator(out, '_');
    AppendNumber(out, "Глубина резания"_cp1251, r.depthOfCut, 3, "мм"_cp1251);
    AppendNumber(out, "Подача"_cp1251, r.feed, 3, "мм/об"_cp1251);
    AppendNumber(out, "Частота вращения шпинделя"_cp1251, r.spindleSpeed, 3, "мин-1"_cp1251);
    AppendNumber(out, "Действительная скорость резания"_cp1251, r.actualSpeed, 3, "м/мин"_cp1251);
    AppendNumber(out, "Основное время"_cp1251, r.mainTime, 3, "мин"_cp1251);
    AppendSeparator(out, '_');
    return out;
}

// Binary mode: the bytes are written as they are, CR LF included.
static bool WriteAndClose(const std::string& bytes, std::FILE* file)
{
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before "&& written" so that it runs even after a short write; in the same
    // way fclose below releases the file whatever failed earlier.
    written = std::fflush(file) == 0 && written;
    return std::fclose(file) == 0 && written;
}

bool SaveWhole(const std::string& bytes, const char* path, const FileCalls& calls)
{
    // The suffix keeps the new file in the directory of path, so the move does not have to cross
    // file systems.
    const std::string newPath = std::string(path) + ".tmp";
    std::FILE* file = calls.open(newPath.c_str(), "wb");
    if (!file) return false;
    if (WriteAndClose(bytes, file) && calls.moveOver(newPath.c_str(), path)) return true;
    // The removal may set errno itself, so the value of the failed step is kept and put back for
    // the caller.
    int error = errno;
    calls.remove(newPath.c_str());
    errno = error;
    return false;
}

bool WriteReportFile(const CalcRecord& r, const char* path, const FileCalls& calls)
{
    // A null writtenInPlace means that the path is treated as an ordinary file.
    if (!calls.writtenInPlace || !calls.writtenInPlace(path)) return SaveWhole(ComposeReport(r), path, calls);
    std::FILE* file = calls.open(path, "wb");
    return file && WriteAndClose(ComposeReport(r), file);
}

bool ReportWriter(const CalcRecord& r, const FileCalls& calls)
{
    return WriteReportFile(r, ReportFileName, calls);
}
