#pragma once
// How the installed applications are grouped in the Applications menu: one submenu
// per freedesktop.org main category, in a fixed order, each listing its
// applications by name.
#include "platform/DesktopEntries.h"

#include <QString>

#include <vector>

struct ApplicationGroup {
    QString category; // the main category: "Development"
    QString caption;  // what the menu shows: "Development"
    std::vector<platform::InstalledApplication> applications;
};

// Each application goes to the first main category its Categories list names; an
// entry naming only Audio or Video goes to AudioVideo, one naming none goes to
// "Other", last. Groups without applications are left out.
std::vector<ApplicationGroup> groupApplications(const std::vector<platform::InstalledApplication>& applications);
