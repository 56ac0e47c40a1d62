// The planner's own lathes: a passport file read once at start, whose
// lathes join the built-in ones (MachinePassport.h). Plain text in UTF-8,
// with or without a byte-order mark, or in Windows-1251. One block of lines
// per lathe, each line "key = value", lines starting with '#' comments:
//
//     станок            = 16К20Ф3
//     мощность          = 11
//     кпд               = 0.75
//     продольные подачи = 0.01-2.8
//     поперечные подачи = 0.005-1.4
//     частоты вращения  = 12.5 16 20 25 31.5 40 50 63 80 100 125 160
//
// The model text (at most 15 characters) starts the block; the motor power
// in kW; the drive efficiency; the feeds in mm/rev and the spindle speeds
// in 1/min, each a list of values separated by blanks or, for a stepless
// drive, a range "lowest-highest". Each value lies within what a real lathe
// has: power 0.1 to 1000 kW, efficiency 0.3 to 1, feeds 0.001 to 20 mm/rev,
// speeds 1 to 20000 1/min, at most 400 values in a series. Keys are taken
// in any letter case, numbers with a decimal point; lines end in LF, CR LF,
// CR or LF CR. ui/help/lathes.txt is the example shipped beside the program.
#ifndef TOCH_LATHES_FILE_H
#define TOCH_LATHES_FILE_H

#include "MachinePassport.h"
#include "core/CalcRecord.h"

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A lathe of a passport file: its model text and series are kept here and
// its passport points at them, so it is never copied and stays where it
// was made (a deque keeps its elements in place as it grows).
struct FileLathe {
    FileLathe() = default;
    FileLathe(const FileLathe&) = delete;
    FileLathe& operator=(const FileLathe&) = delete;

    char                model[sizeof JobInputs::machineModel] = {};  // Windows-1251
    std::vector<double> longitudinalFeedsMmPerRev;
    std::vector<double> crossFeedsMmPerRev;
    std::vector<double> spindleSpeedsPerMin;
    MachinePassport     passport = {};
};

// The lathes the passport file added, after the built-in ones; filled by
// LoadLathesFile at start.
extern std::deque<FileLathe> fileLathes;

// Grows with every ReadLathes, so that an index over fileLathes
// (FindLathe) knows when to be made anew.
extern unsigned lathesReadings;

// Reads the lathes of a passport file's bytes into lathes, after those it
// already holds. A lathe that fails a check is left out, and each fault is
// one message in refusals, in Windows-1251, naming fileName (a Windows-1251
// text), the line and what is wrong; lines outside any lathe that cannot be
// read are reported the same way. A lathe whose model a person could take
// for a built-in lathe's or for that of one already in lathes (it differs
// only in letter case, Latin look-alikes of Cyrillic letters or blanks) is
// refused. Any bytes are safe.
void ReadLathes(std::string_view fileBytes, const char* fileName, std::deque<FileLathe>& lathes,
                std::vector<std::string>& refusals);

// The words of the refusals, in Windows-1251: formats whose each %s takes
// the next value. Russian, the window's, unless SayLathesFileIn chooses
// others (toch-calc's English). Each member is set.
struct LathesFileWords {
    const char* openQuote;
    const char* closeQuote;
    const char* cutShort;            // ends a quote cut short
    const char* lineOfFile;          // file, line: (then the fault)
    const char* latheRefused;        // model
    const char* latheOfLineRefused;  // line of its block
    const char* byte98;
    const char* notInCp1251;
    const char* badUtf8;
    const char* controlCharacter;
    const char* noValue;
    const char* decimalComma;        // value
    const char* notANumber;          // value
    const char* tooLarge;            // value
    const char* outOfBounds;         // what must lie within, lowest, highest, value
    const char* motorPowerBounded;
    const char* efficiencyBounded;
    const char* feedBounded;
    const char* spindleSpeedBounded;
    const char* emptySeries;
    const char* commasInSeries;      // series
    const char* tooManyValues;       // count, most allowed
    const char* rangeNotRising;      // range
    const char* seriesNotRising;     // value
    const char* noModel;
    const char* modelTooLong;        // model, most characters
    const char* tabInModel;
    const char* noBreakSpaceInModel;
    const char* builtInAlready;
    const char* describedAlready;
    const char* lookAlike;           // model, the other lathe (one of the three below)
    const char* builtInLathe;        // model
    const char* latheOfLine;         // model, line
    const char* latheAbove;          // model
    const char* anyValue;            // after a key: " = ..."
    const char* lineMissing;         // "key = ..."
    const char* unknownLine;         // key
    const char* lineBeforeModel;     // key
    const char* lineRepeated;        // key, the line that has it
    const char* noEqualsSign;
    const char* utf16;               // file
    const char* cannotRead;          // file, the system's reason
    const char* tooLargeFile;        // file
    const char* cannotOpenFault;     // the system's reason
    const char* cannotReadFault;     // the system's reason
    const char* notRegularFault;     // its kind (one of the four below)
    const char* folder;
    const char* namedPipe;
    const char* device;
    const char* notAFile;
    const char* (*systemReason)(int error);  // what an errno value says
};

extern const LathesFileWords RussianLathesFileWords;
extern const LathesFileWords EnglishLathesFileWords;

// The refusals from here on are said in words (which must outlive them).
void SayLathesFileIn(const LathesFileWords& words);

// words' format with each %s replaced by the next of values
std::string LathesFileSaid(const char* format, std::initializer_list<std::string> values);

// The words the refusals are said in now
const LathesFileWords& LathesFileWordsInUse();

enum LathesFileOutcome {
    NoLathesFile,      // nothing at the path: nothing added, nothing refused
    LathesFileRead,    // its good lathes added, its faults refused
    LathesFileUnread,  // it could not be read at all: one message why
};

// Adds the lathes of the passport file at path (UTF-8) to the known lathes
// (fileLathes): the lathe list, FindPassport and the pass then take them as
// they take the built-in ones. Messages as ReadLathes gives them, naming the
// file by fileName (Windows-1251); a file that cannot be read (with the
// system's reason), is not a regular file or is too large to be a passport
// file is one message. The file is only read, and never waited on.
LathesFileOutcome LoadLathesFile(const char* path, const char* fileName, std::vector<std::string>& refusals);

// Opens the passport file at path (UTF-8) for reading in binary mode
// without waiting on it: nullptr when it cannot, with missing set when
// nothing is there and otherwise the reason in fault (Windows-1251), as for
// a folder, a named pipe or a device, which are not regular files.
// LathesFileOpenPosix.cpp and LathesFileOpenWindows.cpp.
std::FILE* OpenLathesFile(const char* path, bool& missing, std::string& fault);

#endif
