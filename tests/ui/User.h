// A user played by the tests: steps done one at a time whenever the
// program waits for input, each box answered as it comes (Yes to a
// question, OK to anything else).
#ifndef TOCH_TESTS_UI_USER_H
#define TOCH_TESTS_UI_USER_H

#include <windows.h>

#include "jobs/HandCheckedJobs.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

struct UserFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};


class User {
public:
    // Adds a step. Steps added while a step runs come right after it, in
    // the order added; the others at the end.
    void Then(std::function<void()> step);

    // Steps of the user's actions; a step that a user could not do (hidden,
    // disabled, grayed, no such item) throws UserFailure.
    void Menu(UINT commandId);
    void Click(HWND (*page)(), int controlId);
    void Choose(HWND (*page)(), int controlId, const char* itemText);
    void Type(HWND (*page)(), int controlId, const char* text);
    void Fill(const Job& job);   // every field, the radio buttons of its material and mode
    void Press(UINT virtualKey, bool shift = false);   // to the focused control
    void Close();

    // The driver for RunProgram.
    bool Drive();

private:
    std::deque<std::function<void()>> steps_;
    std::vector<std::function<void()>>* adding_ = nullptr;
};

#endif
