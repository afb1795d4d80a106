#pragma once
// The question a Paste asks before it writes over a file of the same name:
// "Replace", "Keep both" or "Cancel", in a box over the window pasting.
#include "folders/model/TransferPlan.h"

class QWidget;

ReplaceChoice askReplace(QWidget* window, const QString& name);
