#include "CalcRecord.h"
#include "ListTexts.h"

CalcRecord calcRecord;

// Cutter types in the order the page adds them
const char CutterTypeList[CutterTypeCount][10] = {
    "проходной", "подрезной", "расточной", "отрезной", "прорезной"
};

// Tool grades: 0 to 4 are offered for steels, 3 to 8 for cast irons
const char ToolGradeList[ToolGradeCount][6] = {
    "Т5К10", "Т15К6", "Т30К4", "Р6М5", "Р18", "ВК3", "ВК4", "ВК6", "ВК8"
};

// The built-in lathes; a passport file may add more (machine/LathesFile.h)
const char MachineModelList[MachineModelCount][16] = { "16К20", "16Б16П", "1Г340" };

// Roughness Ra, micrometres (finishing)
const char RoughnessList[RoughnessCount][5] = { "0.63", "1.25", "2.5", "3.2", "6.3", "12.5" };

// Kinds of blank (roughing)
const char BlankTypeList[BlankTypeCount][30] = { "прокат", "поковка", "нормальная отливка" };

const ExtentMeaning ExtentMeanings[CutterTypeCount] = {
    { "Длина обрабатываемой поверхности:", "Длина обрабатываемой поверхности" },  // through-turning
    { "Припуск на обработку(h):",          "Припуск на обработку" },              // facing
    { "Длина обрабатываемой поверхности:", "Длина обрабатываемой поверхности" },  // boring
    { "Ширина резца(канавки)(b):",         "Ширина резца(канавки)" },             // parting-off
    { "Ширина резца(канавки)(b):",         "Ширина резца(канавки)" },             // grooving
};

const char WorkMaterialButtonText[5][19] = {
    "", "Углеродистая сталь", "Хромистая сталь", "Серый чугун", "Ковкий чугун"
};
const char WorkMaterialReportText[5][19] = {
    "", "углеродистая сталь", "хромистая сталь", "серый чугун", "ковкий чугун"
};
const char RoughingButtonText[]  = "Черновая";
const char FinishingButtonText[] = "Чистовая";
