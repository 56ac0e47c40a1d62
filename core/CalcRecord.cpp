#include "CalcRecord.h"
#include "ListTexts.h"
#include "TextNumber.h"
#include "text/Cp1251.h"

void ParseNoseRadius(JobInputs& in)
{
    in.noseRadius = ParseDecimal(in.noseRadiusText);
}

// Cutter types in the order the page adds them
const char* const CutterTypeList[CutterTypeCount] = {
    "проходной"_cp1251, "подрезной"_cp1251, "расточной"_cp1251, "отрезной"_cp1251, "прорезной"_cp1251
};

// Tool grades: 0 to 4 are offered for steels, 3 to 8 for cast irons
const char* const ToolGradeList[ToolGradeCount] = {
    "Т5К10"_cp1251, "Т15К6"_cp1251, "Т30К4"_cp1251, "Р6М5"_cp1251, "Р18"_cp1251, "ВК3"_cp1251, "ВК4"_cp1251, "ВК6"_cp1251, "ВК8"_cp1251
};

// The built-in lathes; a passport file may add more (machine/LathesFile.h)
const char* const MachineModelList[MachineModelCount] = { "16К20"_cp1251, "16Б16П"_cp1251, "1Г340"_cp1251 };

// Roughness Ra, micrometres (finishing)
const char* const RoughnessList[RoughnessCount] = { "0.63", "1.25", "2.5", "3.2", "6.3", "12.5" };

// Kinds of blank (roughing)
const char* const BlankTypeList[BlankTypeCount] = { "прокат"_cp1251, "поковка"_cp1251, "нормальная отливка"_cp1251 };

const ExtentMeaning ExtentMeanings[CutterTypeCount] = {
    { "Длина обрабатываемой поверхности:"_cp1251, "Длина обрабатываемой поверхности"_cp1251 },  // through-turning
    { "Припуск на обработку(h):"_cp1251,          "Припуск на обработку"_cp1251 },              // facing
    { "Длина обрабатываемой поверхности:"_cp1251, "Длина обрабатываемой поверхности"_cp1251 },  // boring
    { "Ширина резца(канавки)(b):"_cp1251,         "Ширина резца(канавки)"_cp1251 },             // parting-off
    { "Ширина резца(канавки)(b):"_cp1251,         "Ширина резца(канавки)"_cp1251 },             // grooving
};

const char* const WorkMaterialButtonText[5] = {
    "", "Углеродистая сталь"_cp1251, "Хромистая сталь"_cp1251, "Серый чугун"_cp1251, "Ковкий чугун"_cp1251
};
const char* const WorkMaterialReportText[5] = {
    "", "углеродистая сталь"_cp1251, "хромистая сталь"_cp1251, "серый чугун"_cp1251, "ковкий чугун"_cp1251
};
const char* const RoughingButtonText = "Черновая"_cp1251;
const char* const FinishingButtonText = "Чистовая"_cp1251;
