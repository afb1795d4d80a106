#pragma once
// The questions the folder windows and the Trash ask, each in a box over the
// window asking.
#include "folders/model/ProgramFile.h"
#include "folders/model/TransferPlan.h"

class QWidget;

// Before a Paste writes over a file of the same name: "Replace", "Keep both" or
// "Cancel".
ReplaceChoice askReplace(QWidget* window, const QString& name);

// Before a program opened by a double-click runs: "Run", "Open" (as a document of
// its type) or "Cancel"; running is never the default.
RunChoice askRun(QWidget* window, const QString& name);
