/*
 * Queues a user's actions as closures and runs them one per call of Drive, which RunProgram calls
 * when the program waits for input. The action methods only add steps through Then; windows and
 * controls are looked up when a step runs, since they need not exist when it is queued. An action
 * that cannot be done throws UserFailure out of Drive, and the tests turn that into a failure
 * text.
 */
#include "User.h"

#include "Headless.h"
#include "PageBinding.h"
#include "Program.h"
#include "resource.h"

#include <string>

namespace {

HWND Control(HWND (*page)(), int controlId)
{
    HWND window = page();
    HWND control = window ? GetDlgItem(window, controlId) : nullptr;
    if (!control) throw UserFailure("no control " + std::to_string(controlId));
    return control;
}

void Must(bool done, const std::string& what)
{
    if (!done) throw UserFailure("the user cannot " + what);
}

}

void User::Then(std::function<void()> step)
{
    // adding_ is set only while Drive runs a step, so a step that calls Then or an action method
    // lands in that step's own list.
    if (adding_) adding_->push_back(std::move(step));
    else steps_.push_back(std::move(step));
}

void User::Menu(UINT commandId)
{
    Then([commandId] { Must(headless::ChooseMenuItem(MainWindow(), commandId), "choose menu item " + std::to_string(commandId)); });
}

void User::Click(HWND (*page)(), int controlId)
{
    Then([page, controlId] { Must(headless::Click(Control(page, controlId)), "click " + std::to_string(controlId)); });
}

void User::Choose(HWND (*page)(), int controlId, const char* itemText)
{
    // Only the pointer is captured, so the item text must outlive the queued step. Type has the
    // same rule.
    Then([page, controlId, itemText] {
        Must(headless::Choose(Control(page, controlId), headless::FromProgram(itemText)),
             "choose " + headless::FromProgram(itemText) + " in " + std::to_string(controlId));
    });
}

void User::Type(HWND (*page)(), int controlId, const char* text)
{
    Then([page, controlId, text] { Must(headless::Type(Control(page, controlId), headless::FromProgram(text)), "type into " + std::to_string(controlId)); });
}

void User::Fill(const Job& job)
{
    Click(InputPage, InputButtonId(job.material));
    Choose(InputPage, IDC_INPUT_CUTTER_TYPE, job.cutterType);
    Choose(InputPage, IDC_INPUT_TOOL_GRADE, job.toolGrade);
    Choose(InputPage, IDC_INPUT_MACHINE_MODEL, job.machineModel);
    Type(InputPage, IDC_INPUT_PART_DIAMETER, job.partDiameter);
    Type(InputPage, IDC_INPUT_BLANK_DIAMETER, job.blankDiameter);
    Type(InputPage, IDC_INPUT_EXTENT, job.extent);
    Type(InputPage, IDC_INPUT_STRENGTH, job.strength);
    bool finishing = job.mode == Finishing;
    Click(InputPage, finishing ? IDC_INPUT_FINISHING : IDC_INPUT_ROUGHING);
    // The mode decides which list is filled: roughness for finishing, blank type for any other
    // mode.
    Choose(InputPage, finishing ? IDC_INPUT_ROUGHNESS : IDC_INPUT_BLANK_TYPE, finishing ? job.roughness : job.blankType);
    Type(InputPage, IDC_INPUT_RAKE_ANGLE, job.rakeAngle);
    Type(InputPage, IDC_INPUT_CLEARANCE_ANGLE, job.clearanceAngle);
    Type(InputPage, IDC_INPUT_INCLINATION_ANGLE, job.inclinationAngle);
    Type(InputPage, IDC_INPUT_APPROACH_ANGLE, job.approachAngle);
    Type(InputPage, IDC_INPUT_MINOR_APPROACH_ANGLE, job.minorApproachAngle);
    Type(InputPage, IDC_INPUT_NOSE_RADIUS, job.noseRadius);
}

void User::Press(UINT virtualKey, bool shift)
{
    Then([virtualKey, shift] { headless::PressKey(virtualKey, shift); });
}

void User::Close()
{
    Then([] { Must(headless::CloseWindow(MainWindow()), "close the main window"); });
}

bool User::Drive()
{
    // An open box goes before any step and uses up this call, so the next step waits until the box
    // has been answered.
    if (HWND box = headless::OpenBox()) {
        std::string buttons = headless::BoxOf(box).buttons;
        // Tests for a prefix, so any button set that begins with Yes is answered with Yes.
        Must(headless::AnswerBox(buttons.rfind("Yes", 0) == 0 ? IDYES : IDOK), "answer the box");
        return true;
    }
    if (steps_.empty()) return false;
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    std::vector<std::function<void()>> added;
    adding_ = &added;
    try {
        step();
    } catch (...) {
        // added is about to go out of scope, and adding_ must not be left pointing at it.
        adding_ = nullptr;
        throw;
    }
    adding_ = nullptr;
    // Pushing to the front reverses the order, so the list is walked backwards: for added A, B the
    // queue gets B, then A before it, and A runs first.
    for (auto it = added.rbegin(); it != added.rend(); ++it) steps_.push_front(std::move(*it));
    return true;
}
