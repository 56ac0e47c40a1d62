// The texts of the window's message boxes, kept apart from the window code
// so that the help document quotes them as the window shows them.
#ifndef TOCH_MESSAGE_TEXTS_H
#define TOCH_MESSAGE_TEXTS_H

// Main window
extern const char ExitQuestionText[];
extern const char PrintQuestionText[];
extern const char NewQuestionText[];

// Saving and printing the report
extern const char SaveQuestionText[];
extern const char SavedText[];
extern const char ReportFailedTextBefore[];   // then the file name
extern const char ReportFailedTextAfter[];
extern const char NoResultsText[];

// The shell
extern const char HelpFailedText[];
extern const char PrintFailedText[];

// Program start
extern const char SecondInstanceText[];
extern const char RefusedLathesTextBefore[];  // then the file name
extern const char RefusedLathesTextBetween[]; // then one line per refusal
extern const char RefusedLathesTextAfter[];
extern const char UnreadLathesTextBefore[];   // then the file name
extern const char UnreadLathesTextBetween[];  // then why it was not read
extern const char UnreadLathesTextAfter[];

// The wizard bar's checks of the input page; %s is the field's name
extern const char CommaWarningText[];
extern const char WholeNumberWarning[];
extern const char DecimalWarning[];

#endif
