/*
 * Turns chords into Windows hot keys and runs what was grabbed when one is pressed. grab()
 * registers the chord on a message-only window under a number; windowProcedure() receives that
 * number in WM_HOTKEY and passes it to hotKeyPressed(), which looks up the action in grabbed_.
 * Entries are not removed while the object lives, so a number stays valid.
 */
#include "Win32Backends.h"

#include <windows.h>

namespace platform::win32 {

namespace {
constexpr wchar_t kWindowClass[] = L"BrambledenGlobalKeys";

UINT virtualKeyOf(Key key)
{
    if (const char letter = letterOf(key))
        return static_cast<UINT>(letter); // the letters' virtual keys are their capitals
    // The index counts from 0, so 3 gives VK_F4.
    if (const int index = functionKeyIndex(key); index >= 0)
        return VK_F1 + static_cast<UINT>(index);
    // Every key not handled above, other than Tab, ends up as Delete; a new Key needs its own case
    // here.
    return key == Key::Tab ? VK_TAB : VK_DELETE;
}

UINT hotKeyModifiersOf(Modifiers modifiers)
{
    UINT flags = MOD_NOREPEAT;
    flags |= holds(modifiers, Modifiers::Shift) ? MOD_SHIFT : 0;
    flags |= holds(modifiers, Modifiers::Control) ? MOD_CONTROL : 0;
    flags |= holds(modifiers, Modifiers::Alt) ? MOD_ALT : 0;
    flags |= holds(modifiers, Modifiers::Super) ? MOD_WIN : 0;
    return flags;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The pointer is still null for messages sent during creation, which go to the default
    // handling.
    if (message == WM_HOTKEY)
        if (auto* keys = reinterpret_cast<Win32GlobalKeys*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            keys->hotKeyPressed(static_cast<int>(wParam));
            return 0;
        }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createMessageWindow(Win32GlobalKeys* keys)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass); // fails harmlessly when an earlier one registered it
    HWND window =
        CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(keys));
    return window;
}
} // namespace

Win32GlobalKeys::Win32GlobalKeys() : window_(createMessageWindow(this)) {}

Win32GlobalKeys::~Win32GlobalKeys()
{
    HWND window = static_cast<HWND>(window_);
    if (!window)
        return;
    // Numbers are place + 1, as grab() gave them out, and must be released before their window
    // goes.
    for (std::size_t i = 0; i < grabbed_.size(); ++i)
        UnregisterHotKey(window, static_cast<int>(i + 1));
    DestroyWindow(window);
}

bool Win32GlobalKeys::grab(KeyChord chord, Pressed pressed)
{
    // A chord already held only changes its action: registering it a second time would be refused.
    for (auto& [grabbedChord, grabbedPress] : grabbed_)
        if (grabbedChord == chord) {
            grabbedPress = std::move(pressed);
            return true;
        }
    // Not used up by a refusal: with two grabs held, 3 is tried again for the next chord.
    const int number = static_cast<int>(grabbed_.size() + 1);
    if (!window_ || !RegisterHotKey(static_cast<HWND>(window_), number, hotKeyModifiersOf(chord.modifiers),
                                    virtualKeyOf(chord.key))) {
        reportChordTaken(chord);
        return false;
    }
    grabbed_.emplace_back(chord, std::move(pressed));
    return true;
}

void Win32GlobalKeys::hotKeyPressed(int number)
{
    // Numbers start at 1, and Windows' own snapshot hot keys arrive with negative ones.
    if (number < 1 || static_cast<std::size_t>(number) > grabbed_.size())
        return;
    // A copy: what it does may grab again, and so move the list.
    const Pressed pressed = grabbed_[static_cast<std::size_t>(number - 1)].second;
    pressed();
}

} // namespace platform::win32
