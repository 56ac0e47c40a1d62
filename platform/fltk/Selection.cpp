/*
 * One paste at a time travels through here: RequestPaste records the edit and asks FLTK, Pasted
 * stores the arrived text and posts the edit its paste message, and GiveUpLatePaste drops a
 * request older than two seconds.
 */
#include "Selection.h"

#include "text/Cp1251.h"

#include <FL/Fl.H>

#include <chrono>

namespace desktop {

struct PendingPaste {
    HWND edit = nullptr;
    platform::Selection which = platform::Selection::Clipboard;
    int at = 0;           // the primary selection goes in at this character
    std::chrono::steady_clock::time_point deadline;
};
static PendingPaste pendingPaste;

void RequestPaste(Fl_Widget& receiver, HWND edit, platform::Selection which, int at)
{
    pendingPaste = {edit, which, at, std::chrono::steady_clock::now() + std::chrono::seconds(2)};
    // FLTK numbers the primary selection 0 and the clipboard 1.
    Fl::paste(receiver, which == platform::Selection::Clipboard ? 1 : 0);
}

void Pasted(const std::string& utf8)
{
    PendingPaste paste = pendingPaste;
    pendingPaste = {};
    // Text that comes after its request was given up, or after the edit was destroyed, is dropped
    // here, and the selection keeps its old text.
    if (!paste.edit || !IsWindow(paste.edit)) return;
    platform::CurrentBackend().platform::Backend::SetSelectionText(paste.which, platform::ProgramText(utf8));
    if (paste.which == platform::Selection::Clipboard) PostMessageA(paste.edit, WM_CHAR, CtrlV, 0);
    else PostMessageA(paste.edit, platform::PastePrimaryMessage, static_cast<WPARAM>(paste.at), 0);
}

bool PasteWaits() { return pendingPaste.edit != nullptr; }

void GiveUpLatePaste()
{
    if (pendingPaste.edit && std::chrono::steady_clock::now() > pendingPaste.deadline) pendingPaste = {};
}

void CopyToSelection(platform::Selection which, const std::string& text)
{
    std::string utf8 = Cp1251ToUtf8(text);
    Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), which == platform::Selection::Clipboard ? 1 : 0);
}

}
