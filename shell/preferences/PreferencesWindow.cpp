#include "PreferencesWindow.h"

PreferencesWindow::PreferencesWindow(DesktopSession& session) : FramedWindow(WindowId::Preferences, session) {}
