#include "HiddenWindows.h"

namespace platform::win32 {

namespace {

struct HiddenWindowRow {
    const char* value;
    int showCommand; // the way the host itself shows the window
};

constexpr HiddenWindowRow kRows[] = {
    {"Taskbar", SW_SHOWNA},
    {"Desktop icons", SW_SHOW},
};

const HiddenWindowRow& rowOf(HiddenWindow which)
{
    return kRows[static_cast<int>(which)];
}

} // namespace

const char* hiddenWindowValue(HiddenWindow which)
{
    return rowOf(which).value;
}

void hideAndRemember(HiddenWindow which, HWND window)
{
    // Only the window's own visibility counts: a window hidden by somebody else
    // is not ours to give back.
    if (!window || !(GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE))
        return;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kHiddenWindowsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    // Window handles are 32 bits wide in every process, 32- or 64-bit alike.
    const DWORD handle = static_cast<DWORD>(HandleToLong(window));
    const bool noted = RegSetValueExA(key, rowOf(which).value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&handle),
                                      sizeof handle) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (noted)
        ShowWindow(window, SW_HIDE);
}

void giveBackHidden(HiddenWindow which)
{
    const HiddenWindowRow& row = rowOf(which);
    DWORD handle = 0;
    DWORD size = sizeof handle;
    if (RegGetValueA(HKEY_CURRENT_USER, kHiddenWindowsKey, row.value, RRF_RT_REG_DWORD, nullptr, &handle, &size) !=
        ERROR_SUCCESS)
        return;
    // A window gone since (its owner restarted) is not there to show: the new one
    // of its kind was never hidden.
    HWND window = static_cast<HWND>(LongToHandle(static_cast<LONG>(handle)));
    if (IsWindow(window))
        ShowWindow(window, row.showCommand);
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kHiddenWindowsKey, row.value);
}

} // namespace platform::win32
