/*
 * Pins down the fixed list texts kept in calculation records and the lookup that turns a text back
 * into its list entry. Texts are compared as raw Windows-1251 bytes, printed as hex where a
 * mismatch has to be readable. The entry constants serve as indexes into the lists, so a text
 * moved without its constant fails here. Other tests check the field widths and the grouping of
 * cutters and tool grades.
 */
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Bytes of a text as spaced hex, for comparison with Windows-1251 fixtures.
static std::string Hex(const char* text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char* p = text; *p; ++p) {
        // A plain char may be signed, so a byte such as ef could become negative and index before
        // the digits. As unsigned it splits into 14 and 15, which gives "ef".
        unsigned char byte = static_cast<unsigned char>(*p);
        if (!hex.empty()) hex += ' ';
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

TEST(ListTexts, AreTheWindows1251Bytes)
{
    struct Case { const char* text; const char* hex; } cases[] = {
        { CutterTypeList[ThroughTurningCutter], "ef f0 ee f5 ee e4 ed ee e9" },
        { CutterTypeList[FacingCutter],         "ef ee e4 f0 e5 e7 ed ee e9" },
        { CutterTypeList[BoringCutter],         "f0 e0 f1 f2 ee f7 ed ee e9" },
        { CutterTypeList[PartingOffCutter],     "ee f2 f0 e5 e7 ed ee e9" },
        { CutterTypeList[GroovingCutter],       "ef f0 ee f0 e5 e7 ed ee e9" },
        { ToolGradeList[T5K10],                 "d2 35 ca 31 30" },
        { ToolGradeList[R6M5],                  "d0 36 cc 35" },
        { ToolGradeList[R18],                   "d0 31 38" },
        { ToolGradeList[VK8],                   "c2 ca 38" },
        { MachineModelList[0],                  "31 36 ca 32 30" },
        { MachineModelList[1],                  "31 36 c1 31 36 cf" },
        { MachineModelList[2],                  "31 c3 33 34 30" },
        { BlankTypeList[NormalCasting],         "ed ee f0 ec e0 eb fc ed e0 ff 20 ee f2 eb e8 e2 ea e0" },
        { RoughnessList[5],                     "31 32 2e 35" },
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(c.text), c.hex);
}

// A list text is kept in its record field with its terminating zero.
template <int Count, std::size_t Width>
static void ExpectEachFits(const char* const (&list)[Count], const char (&)[Width], const char* name)
{
    // Strictly less, since Width counts the terminating zero: a field of 10 chars takes a text of
    // at most 9 bytes.
    for (int i = 0; i < Count; ++i) EXPECT_LT(std::strlen(list[i]), Width) << name << " " << i;
}

TEST(ListTexts, EachFitsItsRecordField)
{
    // The record only lends its array types. The template deduces the width from the field itself,
    // so a resized field is checked without a change here.
    CalcRecord r{};
    ExpectEachFits(CutterTypeList, r.cutterType, "cutterType");
    ExpectEachFits(ToolGradeList, r.toolGrade, "toolGrade");
    ExpectEachFits(MachineModelList, r.machineModel, "machineModel");
    ExpectEachFits(BlankTypeList, r.blankType, "blankType");
    ExpectEachFits(RoughnessList, r.roughnessText, "roughnessText");
}

TEST(ListTexts, GradeRangesForSteelsAndCastIrons)
{
    // A range is held as two list indexes, so its ends are checked by text: reordering the list
    // without moving the constants shows up here.
    EXPECT_STREQ(ToolGradeList[SteelGradeFirst], "Т5К10"_cp1251);
    EXPECT_STREQ(ToolGradeList[SteelGradeLast], "Р18"_cp1251);
    EXPECT_STREQ(ToolGradeList[CastIronGradeFirst], "Р6М5"_cp1251);
    EXPECT_STREQ(ToolGradeList[CastIronGradeLast], "ВК8"_cp1251);
}

TEST(ListTexts, EntriesFoundOnlyByTheExactText)
{
    // The misses are an empty text, a trailing blank, a capital first letter and the bare
    // beginning of an entry. The lookup must not trim, fold case or complete a text.
    struct Case { const char* text; int entry; } cutters[] = {
        { "проходной"_cp1251, ThroughTurningCutter }, { "подрезной"_cp1251, FacingCutter }, { "расточной"_cp1251, BoringCutter },
        { "отрезной"_cp1251, PartingOffCutter },      { "прорезной"_cp1251, GroovingCutter },
        { "", NoListEntry }, { "проходной "_cp1251, NoListEntry }, { "Проходной"_cp1251, NoListEntry }, { "проход"_cp1251, NoListEntry },
    };
    for (const Case& c : cutters) EXPECT_EQ(FindListEntry(CutterTypeList, c.text), c.entry) << Hex(c.text);

    // A Latin P in place of the Cyrillic one is no grade of the list.
    Case grades[] = { { "Р18"_cp1251, R18 }, { "ВК8"_cp1251, VK8 }, { "P18", NoListEntry }, { "р18"_cp1251, NoListEntry }, { "", NoListEntry } };
    // The Latin P is byte 50 where the list holds d0, so the two texts differ although they look
    // alike on screen.
    for (const Case& c : grades) EXPECT_EQ(FindListEntry(ToolGradeList, c.text), c.entry) << Hex(c.text);
}

TEST(ListTexts, Groupings)
{
    for (int cutter : { ThroughTurningCutter, BoringCutter, FacingCutter }) {
        EXPECT_TRUE(IsTurningCutter(cutter)) << cutter;
        EXPECT_FALSE(IsCutOffCutter(cutter)) << cutter;
    }
    for (int cutter : { PartingOffCutter, GroovingCutter }) {
        EXPECT_TRUE(IsCutOffCutter(cutter)) << cutter;
        EXPECT_FALSE(IsTurningCutter(cutter)) << cutter;
    }
    // A missing entry is in neither group, so a false answer from one function does not imply a
    // true one from the other.
    EXPECT_FALSE(IsTurningCutter(NoListEntry));
    EXPECT_FALSE(IsCutOffCutter(NoListEntry));

    EXPECT_TRUE(IsHighSpeedSteelGrade(R6M5));
    EXPECT_TRUE(IsHighSpeedSteelGrade(R18));
    // Every other grade is a hard alloy, as is no grade at all.
    for (int hardAlloy : { NoListEntry, int(T5K10), int(T15K6), int(T30K4), int(VK3), int(VK4), int(VK6), int(VK8) })
        EXPECT_FALSE(IsHighSpeedSteelGrade(hardAlloy)) << hardAlloy;
}
