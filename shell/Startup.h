#pragma once
// Start-up: creates the 36 windows in their fixed order, each running its creation
// handler while it is created, then shows the windows designed visible.

// Failures during start-up do not stop it: it completes with what could be had, and
// the first failure is shown in one error box once the desktop is on screen.
void createForms();

// Deletes every window again (the program itself never does; tests start afresh).
void destroyForms();
