// The Russian catalogue compiled in: RussianMessages.cpp, which
// po/catalogue-table.py makes from po/ru.po at build time.
#ifndef TOCH_WORDS_RUSSIAN_MESSAGES_H
#define TOCH_WORDS_RUSSIAN_MESSAGES_H

struct RussianMessage {
    const char* english;
    const char* russian;
};

// In the order of strcmp of english
extern const RussianMessage RussianMessages[];
extern const int RussianMessageCount;

#endif
