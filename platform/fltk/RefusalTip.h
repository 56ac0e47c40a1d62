// The balloon beside a digit-only edit that refused a character: a title
// and a sentence in Windows' words on the tooltip colour, above the other
// windows, gone at the next key, a click or after a few seconds. Its X
// title is its sentence.
#ifndef TOCH_PLATFORM_FLTK_REFUSAL_TIP_H
#define TOCH_PLATFORM_FLTK_REFUSAL_TIP_H

namespace desktop {

// At x, y of the screen.
void ShowRefusalTip(int x, int y);
void DismissRefusalTip();

}

#endif
