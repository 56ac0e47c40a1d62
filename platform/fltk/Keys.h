// What the keyboard's keys and letters mean to the layer: the virtual key
// of a toolkit key, letters in upper case, the Russian letter on a Latin
// key, the access key of a menu label.
#ifndef TOCH_PLATFORM_FLTK_KEYS_H
#define TOCH_PLATFORM_FLTK_KEYS_H

#include <windows.h>

#include <string>

namespace desktop {

// The virtual key of a toolkit key the program reads as WM_KEYDOWN; 0 for
// the others.
UINT VirtualKey(int key);

// Upper case of a letter's code point, Latin and Cyrillic.
unsigned UpperLetter(unsigned c);

// The Cyrillic letter on the key of a Latin one in the Russian layout, so
// that Alt with a letter key reaches the Russian mnemonics whatever layout
// is active.
unsigned RussianLetterOnKey(unsigned latin);

std::string Utf8Of(unsigned codePoint);

// The letter after a single '&' of a UTF-8 label, upper case; 0 when none.
unsigned MnemonicOf(const char* label);

}

#endif
