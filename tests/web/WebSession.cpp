// The browser session of the scenario interpreter: the program runs in the
// page over the browser backend. The user's actions go to the driver that
// loaded the page (run-scenario.py), which performs them while the program
// waits for input, as a user's arrive: clicks and keys with the browser's
// own input, typed text and a list's pick as the events the page's
// handlers take from the keyboard and the list. What the program shows is
// read from the page; only which windows exist, a box's owner and the exit
// code come from the program. The driver also collects the verdict and
// the downloaded files.
#include "WebBackend.h"

#include "text/Cp1251.h"
#include "resource.h"
#include "tests/scenarios/ScenarioFile.h"
#include "tests/scenarios/ScenarioInterpreter.h"
#include "tests/ui/ProgramWindows.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) { throw ScenarioFailure(what); }

// Steps that mean nothing in a browser, where there is no working folder
// and a tab is never started a second time: a file with any of them is
// skipped.
const std::set<std::string> StepsWithoutMeaningInABrowser = {"folder", "put_file", "second_start"};

}

// The page's side, on the elements of windows (by handle).
EM_JS(int, PageReachable, (int window), {
    // a user reaches an element that is shown, enabled and not behind a box
    var el = TochPage.input(window);
    if (!el) return 0;
    for (var e = el; e; e = e.parentElement)
        if (e.hidden || e.disabled || e.inert || (e.classList && e.classList.contains('disabled'))) return 0;
    return 1;
});
EM_JS(int, PageShown, (int window), { var el = TochPage.element(window); return el && !el.hidden ? 1 : 0; });
EM_JS(int, PageEnabled, (int window), {
    var el = TochPage.input(window);
    return el && !el.disabled && !el.inert && !el.classList.contains('disabled') ? 1 : 0;
});
EM_JS(int, PageMenuItem, (int command), {
    // 0 absent, 1 enabled, 2 grayed
    var item = document.querySelector('.menu-bar [data-cmd="' + command + '"]');
    return item ? (item.disabled ? 2 : 1) : 0;
});
// The user's actions wait in the page for the driver, which takes them one
// at a time (next), performs them and says so (done).
EM_JS(void, PageStartDriver, (), {
    var t = TochPage.test = { actions: [], taker: null, busy: false, idle: null };
    t.give = function () {
        var next = t.actions.length ? t.actions.shift() : (TochPage.verdict !== undefined ? { verb: 'verdict' } : null);
        if (!next) return;
        if (!t.taker) {
            if (next.verb !== 'verdict') t.actions.unshift(next);
            return;
        }
        var take = t.taker;
        t.taker = null;
        take(next);
    };
    t.next = function (take) { t.taker = take; t.give(); };
    t.act = function (action) { t.busy = true; t.actions.push(action); t.give(); };
    t.done = function () {
        t.busy = false;
        if (t.idle) { var idle = t.idle; t.idle = null; idle(); }
    };
    // Until the page has queued input, or the last action is done and the
    // browser has finished with its events.
    t.settled = function () {
        return new Promise(function (resolve) {
            TochPage.nextEvent().then(resolve);
            var settle = function () { setTimeout(resolve, 0); };
            if (t.busy) t.idle = settle; else settle();
        });
    };
    // Text typed over the whole text of an edit, as the keyboard's input
    // events bring it; an item picked from a list.
    t.type = function (window, typed) {
        var input = TochPage.input(window);
        input.setSelectionRange(0, input.value.length);
        input.dispatchEvent(new Event('select', { bubbles: true }));
        var type = function (inputType, data) {
            input.dispatchEvent(new InputEvent('beforeinput', { inputType: inputType, data: data, bubbles: true, cancelable: true }));
        };
        if (!typed.length) type('deleteContentBackward', null);
        for (var c of typed) type('insertText', c);
    };
    t.choose = function (window, index) {
        var select = TochPage.input(window);
        select.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, cancelable: true, button: 0 }));
        select.selectedIndex = index;
        select.dispatchEvent(new Event('change', { bubbles: true }));
    };
});
EM_JS(void, PageAct, (const char* verb, int window, int a, int b, const char* text), {
    TochPage.test.act({ verb: UTF8ToString(verb), window: window, a: a, b: b, text: UTF8ToString(text) });
});
// The program waits here, in the browser's event loop, as it does for a
// user, while the driver acts.
EM_ASYNC_JS(void, PageAwaitUser, (), { await TochPage.test.settled(); });
EM_JS(int, PageMenuItemReachable, (int command), {
    var item = document.querySelector('.menu-bar [data-cmd="' + command + '"]');
    return item && !item.disabled && !item.closest('[inert]') ? 1 : 0;
});
EM_JS(int, PageCloseBoxReachable, (int window), {
    var el = TochPage.element(window);
    return el && !el.inert && el.querySelector('.close-box') ? 1 : 0;
});
// The handle of the box's button with that id, 0 when it has none.
EM_JS(int, PageBoxButton, (int window, int button), {
    var b = TochPage.element(window).querySelector('button[data-ctl="' + button + '"]');
    return b ? parseInt(b.dataset.hwnd, 10) : 0;
});
// The window on top: the last box shown, else the main window.
EM_JS(int, PageOnTop, (), {
    var boxes = document.querySelectorAll('.window.box:not([hidden])');
    var top = boxes.length ? boxes[boxes.length - 1] : document.querySelector('.window.main:not([hidden])');
    return top ? parseInt(top.dataset.hwnd, 10) : 0;
});
// What an element shows: an edit's value, a list's selected item, a
// label's text with its underlined mnemonic written back as '&'.
EM_JS(char*, PageText, (int window), {
    var el = TochPage.input(window), text = "";
    if (el.tagName === 'INPUT' && el.type !== 'radio' && el.type !== 'checkbox') text = el.value;
    else if (el.tagName === 'SELECT') text = el.selectedIndex >= 0 ? el.options[el.selectedIndex].text : "";
    else {
        var holder = TochPage.element(window);
        var label = holder.querySelector('legend') || (holder.tagName === 'LABEL' ? holder.querySelector('span') : holder);
        label.childNodes.forEach(function (node) {
            text += node.nodeName === 'U' ? '&' + node.textContent : node.textContent;
        });
    }
    var size = lengthBytesUTF8(text) + 1, buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
EM_JS(char*, PageItems, (int window), {
    var text = "";
    for (var option of TochPage.input(window).options) text += option.text + '\n';
    var size = lengthBytesUTF8(text) + 1, buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
EM_JS(int, PageChecked, (int window), { return TochPage.input(window).checked ? 1 : 0; });
EM_JS(int, PageLeft, (int window), { return parseInt(TochPage.element(window).style.left, 10) | 0; });
EM_JS(int, PageTop, (int window), { return parseInt(TochPage.element(window).style.top, 10) | 0; });
EM_JS(int, PageFocused, (), {
    var el = document.activeElement;
    var holder = el && el.closest ? el.closest('[data-hwnd]') : null;
    return holder ? parseInt(holder.dataset.hwnd, 10) : 0;
});
// The box on top: its handle, 0 when none is shown.
EM_JS(int, PageOpenBox, (), {
    var boxes = document.querySelectorAll('.window.box');
    return boxes.length ? parseInt(boxes[boxes.length - 1].dataset.hwnd, 10) : 0;
});
EM_JS(char*, PageBox, (int window), {
    // "icon\nbutton ids\ncaption\ntext"
    var el = TochPage.element(window), ids = [];
    el.querySelectorAll('button[data-ctl]').forEach(function (b) { ids.push(b.dataset.ctl); });
    var text = el.dataset.icon + '\n' + ids.join(' ') + '\n' + el.dataset.caption + '\n' + el.dataset.text;
    var size = lengthBytesUTF8(text) + 1, buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
// The bytes last downloaded under name (-1 when none), copied to buffer.
// The pages the program opened in a tab of their own; the last one
EM_JS(int, PageOpenedSize, (), {
    var pages = TochPage.pagesOpened;
    return pages.length ? pages[pages.length - 1].length : -1;
});
EM_JS(void, PageOpenedBytes, (char* buffer), {
    var pages = TochPage.pagesOpened;
    if (pages.length) HEAPU8.set(pages[pages.length - 1], buffer);
});
EM_JS(int, PageDownloadSize, (const char* name), {
    var wanted = UTF8ToString(name), found = -1;
    TochPage.downloads.forEach(function (d) { if (d.name === wanted) found = d.bytes.length; });
    return found;
});
EM_JS(void, PageDownloadBytes, (const char* name, char* buffer), {
    var wanted = UTF8ToString(name), bytes = null;
    TochPage.downloads.forEach(function (d) { if (d.name === wanted) bytes = d.bytes; });
    if (bytes) HEAPU8.set(bytes, buffer);
});
EM_JS(char*, PageScenarioName, (), {
    var name = new URLSearchParams(location.search).get('scenario') || "";
    var size = lengthBytesUTF8(name) + 1, buffer = _malloc(size);
    stringToUTF8(name, buffer, size);
    return buffer;
});
EM_JS(void, PageVerdict, (const char* verdict), {
    TochPage.verdict = UTF8ToString(verdict);
    TochPage.test.give();
});

namespace {

std::string Taken(char* text)
{
    std::string taken(text);
    free(text);
    return taken;
}

std::string Program(const std::string& utf8)
{
    std::string program;
    return Utf8ToCp1251(utf8, program) ? program : "?";
}

int Id(HWND window) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(window)); }

HWND Control(const ScenarioControl& control)
{
    HWND window = ScenarioWindow(control.window);
    HWND found = window ? GetDlgItem(window, control.id) : nullptr;
    if (!found) Fail("no control " + control.window + " " + std::to_string(control.id));
    return found;
}

const std::map<int, ScenarioButton> Buttons = {
    {IDOK, ScenarioButton::Ok}, {IDCANCEL, ScenarioButton::Cancel}, {IDYES, ScenarioButton::Yes}, {IDNO, ScenarioButton::No},
};
const std::map<std::string, std::string> ButtonSets = {
    {"1", "OK"}, {"1 2", "OKCANCEL"}, {"6 7", "YESNO"}, {"6 7 2", "YESNOCANCEL"},
};
const std::map<ScenarioKey, const char*> Keys = {
    {ScenarioKey::Tab, "Tab"}, {ScenarioKey::ShiftTab, "Tab"}, {ScenarioKey::Up, "ArrowUp"},
    {ScenarioKey::Down, "ArrowDown"}, {ScenarioKey::Enter, "Enter"}, {ScenarioKey::F1, "F1"},
};

class WebSession : public ScenarioSession {
public:
    explicit WebSession(web::WebBackend& backend) : backend_(backend) {}

    void MakeFolder(const std::string&) override { Fail("a browser has no working folder"); }
    void PutFile(const std::string&, const std::string&) override { Fail("a browser has no working folder"); }

    void Run(const ScenarioUser& user) override
    {
        user_ = &user;
        std::error_code error;
        fs::create_directories("/work", error);
        if (error || chdir("/work") != 0) Fail("cannot make the page's working folder");
        backend_.SetDriver([this] { return Drive(); });
        static char commandLine[] = "";
        try {
            exitCode_ = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
        } catch (const platform::NoMoreInput&) {
            // No step is left while the program runs: it ends with the page.
        }
    }

    std::optional<int> ExitCode() override { return exitCode_; }
    int SecondStart() override { Fail("a tab is never started a second time"); }

    // The browser keeps no files: what the program wrote is what it handed
    // over as a download.
    // A browser shows the page without its file's name: the last one opened
    std::optional<std::string> OpenedFileBytes(const std::string&) override
    {
        int size = PageOpenedSize();
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        PageOpenedBytes(bytes.data());
        return bytes;
    }

    std::optional<std::string> FileBytes(const std::string& name) override
    {
        std::string utf8 = Cp1251ToUtf8(name);
        int size = PageDownloadSize(utf8.c_str());
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        PageDownloadBytes(utf8.c_str(), bytes.data());
        return bytes;
    }

    bool ChooseMenu(int commandId) override
    {
        if (!PageMenuItemReachable(commandId)) return false;
        PageAct("menu", 0, commandId, 0, "");
        return true;
    }

    bool Close() override
    {
        if (!PageCloseBoxReachable(Id(MainWindow()))) return false;
        PageAct("close", Id(MainWindow()), 0, 0, "");
        return true;
    }

    bool Minimize() override { return false; }   // a page has no minimize box

    bool Click(const ScenarioControl& button) override
    {
        HWND control = Control(button);
        if (!PageReachable(Id(control))) return false;
        PageAct("click", Id(control), 0, 0, "");
        return true;
    }

    bool Choose(const ScenarioControl& list, const std::string& item) override
    {
        HWND control = Control(list);
        if (!PageReachable(Id(control))) return false;
        std::vector<std::string> items = Items(list);
        auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end()) return false;
        PageAct("choose", Id(control), static_cast<int>(found - items.begin()), 0, "");
        return true;
    }

    bool Type(const ScenarioControl& edit, const std::string& text) override
    {
        HWND control = Control(edit);
        if (!PageReachable(Id(control))) return false;
        PageAct("type", Id(control), 0, 0, Cp1251ToUtf8(text).c_str());
        return true;
    }

    bool Press(ScenarioKey key) override
    {
        PageAct("key", 0, key == ScenarioKey::ShiftTab, 0, Keys.at(key));
        return true;
    }

    bool PressAlt(char letter) override
    {
        PageAct("alt", 0, 0, 0, Cp1251ToUtf8(std::string(1, letter)).c_str());
        return true;
    }

    std::optional<ScenarioWindowState> WindowState(const std::string& name) override
    {
        HWND window = ScenarioWindow(name);
        if (!window || !IsWindow(window)) return std::nullopt;
        return ScenarioWindowState{PageShown(Id(window)) != 0, PageEnabled(Id(window)) != 0, false};
    }

    std::optional<ScenarioWindowState> ControlState(const ScenarioControl& control) override
    {
        HWND window = ScenarioWindow(control.window);
        HWND found = window ? GetDlgItem(window, control.id) : nullptr;
        if (!found) return std::nullopt;
        return ScenarioWindowState{PageShown(Id(found)) != 0, PageEnabled(Id(found)) != 0, false};
    }

    bool InForeground(const std::string& window) override { return PageOnTop() == Id(ScenarioWindow(window)); }
    bool Checked(const ScenarioControl& button) override { return PageChecked(Id(Control(button))) != 0; }
    std::string Text(const ScenarioControl& control) override { return Program(Taken(PageText(Id(Control(control))))); }

    std::vector<std::string> Items(const ScenarioControl& list) override
    {
        std::string lines = Taken(PageItems(Id(Control(list))));
        std::vector<std::string> items;
        for (std::size_t from = 0, end; (end = lines.find('\n', from)) != std::string::npos; from = end + 1)
            items.push_back(Program(lines.substr(from, end - from)));
        return items;
    }

    ScenarioPoint Corner(const ScenarioControl& control) override
    {
        HWND found = Control(control);
        return {PageLeft(Id(found)), PageTop(Id(found))};
    }

    bool HasFocus(const ScenarioControl& control) override { return PageFocused() == Id(Control(control)); }
    int FocusedId() override
    {
        HWND focused = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(PageFocused()));
        return focused ? GetDlgCtrlID(focused) : 0;
    }

    ScenarioMenuItem MenuItem(int commandId) override
    {
        switch (PageMenuItem(commandId)) {
        case 1: return ScenarioMenuItem::Enabled;
        case 2: return ScenarioMenuItem::Grayed;
        default: return ScenarioMenuItem::Absent;
        }
    }

private:
    // Called whenever the program waits and the page has queued nothing:
    // the program waits on while the driver acts, and takes what it did;
    // then the next steps run.
    bool Drive()
    {
        PageAwaitUser();
        if (web::TakeQueuedEvent()) return true;
        int box = PageOpenBox();
        if (!box) return user_->programWaits();
        std::string fields = Taken(PageBox(box));
        std::vector<std::string> parts;
        for (std::size_t from = 0, end;; from = end + 1) {
            end = fields.find('\n', from);
            if (parts.size() == 3 || end == std::string::npos) {
                parts.push_back(fields.substr(from));
                break;
            }
            parts.push_back(fields.substr(from, end - from));
        }
        if (parts.size() != 4) Fail("cannot read the box");
        auto buttons = ButtonSets.find(parts[1]);
        platform::MessageBoxInfo info{};
        platform::GetMessageBoxInfo(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(box)), info);
        ScenarioBox shown{OwnerNames(info.owner), parts[0], buttons == ButtonSets.end() ? parts[1] : buttons->second,
                          Program(parts[2]), Program(parts[3]), ""};
        ScenarioButton answer = user_->boxShown(shown);
        for (const auto& [id, button] : Buttons) {
            int pressed = button == answer ? PageBoxButton(box, id) : 0;
            if (pressed) {
                PageAct("click", pressed, 0, 0, "");
                return true;
            }
        }
        Fail("the box has no such button");
    }

    static std::vector<std::string> OwnerNames(HWND owner)
    {
        for (const char* name : {"main", "bar", "input", "results"})
            if (owner && ScenarioWindow(name) == owner) return {name};
        return {};
    }

    web::WebBackend& backend_;
    const ScenarioUser* user_ = nullptr;
    std::optional<int> exitCode_;
};

// The verdict of the scenario the page's address names: empty when every
// step held, "skip: STEPS" for a file a browser cannot run, else the fault.
std::string Verdict(web::WebBackend& backend)
{
    std::string name = Taken(PageScenarioName());
    if (name.empty() || name.find('/') != std::string::npos) return "no scenario named in the address (?scenario=FILE.scn)";
    std::string path = "/toch/tests/scenarios/" + name;
    std::string skipped;
    int line = 0;
    try {
        for (const ScenarioStep& step : ReadScenarioSteps(path, line))
            if (StepsWithoutMeaningInABrowser.count(step.Verb()) && skipped.find(step.Verb()) == std::string::npos)
                skipped += (skipped.empty() ? "" : " ") + step.Verb();
    } catch (const ScenarioFailure&) {
        // the run names the fault
    }
    if (!skipped.empty()) return "skip: " + skipped;
    WebSession session(backend);
    std::string fault = RunScenario(path, "/toch/ui/resource.h", session);
    std::string checked;
    return Utf8ToCp1251(fault, checked) ? fault : Cp1251ToUtf8(fault);   // the interpreter's own words are Windows-1251
}

}

int main()
{
    static web::WebBackend backend;
    platform::SetBackend(&backend);
    PageStartDriver();
    PageVerdict(Verdict(backend).c_str());
    return 0;
}
