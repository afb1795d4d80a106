/*
 * Sets up a framed window with three icons from a constant table; PlaceIcons makes the widgets and
 * handles their clicks.
 */
#include "DesktopPlaceWindow.h"

#include "PlaceIcons.h"
#include "data/artwork/ArtPaths.h"
#include "folders/view/FrameGrip.h"

namespace {
using enum WindowId;
constexpr PlaceIcon DESKTOP_ICONS[] = {
    {art::FolderHome, {37, 72}, "Home", {56, 136}, Home},
    {art::FolderComputer, {162, 72}, "Computer", {168, 136}, ComputerFolder},
    {art::FolderTrash, {290, 72}, "Trash", {304, 136}, Trash},
};
} // namespace

DesktopPlaceWindow::DesktopPlaceWindow(DesktopSession& session)
    : FramedWindow(WindowId::DesktopPlace, session), icons_(std::make_unique<PlaceIcons>(DESKTOP_ICONS, *this, session))
{
    new FrameGrip(*this);
}

// Defined here, where PlaceIcons is complete, because unique_ptr needs the full type to delete it.
DesktopPlaceWindow::~DesktopPlaceWindow() = default;
