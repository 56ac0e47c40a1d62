// In the browser each tab is a calculator of its own: no other process
// shows windows the program could find, and none sends it requests.
#include "Internal.h"
#include "PlatformBackend.h"

namespace platform {

std::uint32_t ProcessTag() { return 0; }
void PublishTopLevelWindows() {}
void ServeRemoteRequests() {}
void StopPublishing() {}
HWND FindRemoteWindow(const std::string&, const std::string&) { return nullptr; }
bool RemoteIsIconic(HWND) { return false; }
void RemoteShowWindow(HWND, int) {}
void RemoteSetForeground(HWND) {}
int RemoteRequestDescriptor() { return -1; }

}

// Nothing else in the tab takes a name: every mutex is new, and owned.
HANDLE WINAPI CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL, LPCWSTR)
{
    static int mutex;
    SetLastError(ERROR_SUCCESS);
    return &mutex;
}

DWORD WINAPI WaitForSingleObject(HANDLE, DWORD) { return WAIT_OBJECT_0; }
