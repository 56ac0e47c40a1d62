// The texts of the window's message boxes, kept apart from the window code
// so that the help document quotes them as the window shows them.
#ifndef TOCH_MESSAGE_TEXTS_H
#define TOCH_MESSAGE_TEXTS_H

// Main window
extern const char* const ExitQuestionText;
extern const char* const PrintQuestionText;
extern const char* const NewQuestionText;

// Saving and printing the report
extern const char* const SaveQuestionText;
extern const char* const SavedText;
extern const char* const ReportFailedTextBefore;   // then the file name
extern const char* const ReportFailedTextAfter;
extern const char* const NoResultsText;

// The shell
extern const char* const HelpFailedText;
extern const char* const TraceNotWrittenText;
extern const char* const TraceNotShownText;
extern const char* const PrintFailedText;

// Program start
extern const char* const SecondInstanceText;
extern const char* const RefusedLathesTextBefore;  // then the file name
extern const char* const RefusedLathesTextBetween; // then one line per refusal
extern const char* const RefusedLathesTextAfter;
extern const char* const UnreadLathesTextBefore;   // then the file name
extern const char* const UnreadLathesTextBetween;  // then why it was not read
extern const char* const UnreadLathesTextAfter;

// The wizard bar's checks of the input page; %s is the field's name
extern const char* const CommaWarningText;
extern const char* const WholeNumberWarning;
extern const char* const DecimalWarning;

#endif
