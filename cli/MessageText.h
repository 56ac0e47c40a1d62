// What toch-calc's messages show of the input: UTF-8 alone, whatever bytes
// the input holds, so a message never carries an escape sequence or a byte
// the terminal cannot show.
#ifndef TOCH_CLI_MESSAGE_TEXT_H
#define TOCH_CLI_MESSAGE_TEXT_H

#include <string>
#include <string_view>

// text as a message shows it: its UTF-8 characters as they are, but a tab,
// a line feed and a carriage return as \t, \n and \r, any other control
// character as \xNN (\u00NN for U+0080 to U+009F), a byte that is no part
// of a UTF-8 character as \xNN, and a backslash as \\.
std::string ShownText(std::string_view text);

// A value as a message quotes it: ShownText in double quotes, a quote
// inside as \", texts longer than a line's worth shortened with "...".
std::string QuotedValue(std::string_view text);

#endif
