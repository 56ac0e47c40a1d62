// toch-calc's messages, --help and refusals in the user's language: Russian
// for a Russian user, English otherwise. Every message is written in English
// in the code (its id) and said in Russian by po/ru.po; xgettext finds the
// ids by the names Translated, InRussian and MessageId. What the system
// says of the user's language lives in MessagesPosix.cpp, MessagesWindows.cpp
// and, for the browser's page, TranslatedBrowser.cpp.
#ifndef TOCH_WORDS_MESSAGES_H
#define TOCH_WORDS_MESSAGES_H


// Finds the user's language and the installed catalogue. Before any message.
void PrepareMessages();

// The message english in the user's language. Linux asks GNU gettext (the
// catalogue installed under share/locale, the build tree's when it runs
// from there); Windows, with no gettext, takes the catalogue compiled in.
const char* Translated(const char* english);

// Does the user read Russian: is Translated saying the messages in Russian?
bool RussianUser();

// The message in Russian whoever runs toch-calc, from the catalogue
// compiled in: what goes into the output as data is the same for everyone.
const char* InRussian(const char* english);

// While one lives, Translated says every message in Russian, whoever runs
// toch-calc: for a message that goes into the output as data (the CSV's
// error column) as well as to standard error.
class RussianData {
public:
    RussianData();
    ~RussianData();
    RussianData(const RussianData&) = delete;
    RussianData& operator=(const RussianData&) = delete;
};

// Is a RussianData alive?
bool RussianDataWanted();

// Marks a message id kept in a table, translated where it is shown.
constexpr const char* MessageId(const char* english) { return english; }

// What the error number error says, in the user's language: the same words
// on Linux and Windows for the errors toch-calc meets, the C library's for
// any other.
const char* ErrorText(int error);

#endif
