// A hook the test driver places on toch.exe's thread: a menu belongs to the
// process that made it, so its item states can be read only from inside.
// On the registered message below, the state of menu item wParam of the
// window is stored in the window's property "toch_e2e.menu_state"
// (MF_ flags plus one; 0 for no such item), which the driver reads.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT ReadMenuState = RegisterWindowMessageA("toch_e2e.read_menu_state");
    const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == ReadMenuState) {
        UINT state = GetMenuState(GetMenu(call->hwnd), UINT(call->wParam), MF_BYCOMMAND);
        SetPropA(call->hwnd, "toch_e2e.menu_state", reinterpret_cast<HANDLE>(UINT_PTR(state) + 1));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
