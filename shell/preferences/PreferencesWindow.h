#pragma once
// Preferences: the pictures of the four desktops. Four previews show the current
// choices; a tab per desktop lists the pictures folder. A choice takes effect in the
// session's wallpapers at once, is written to the wallpaper list whenever the window
// is hidden, and shows on the screen at the next click on that desktop's button.
#include "base/frame/FramedWindow.h"
#include "base/widgets/Guard.h"

#include <array>

class QListWidget;
class QTabWidget;

class PreferencesWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit PreferencesWindow(DesktopSession& session);

    // Lists the pictures folder into the four lists and loads the four previews.
    void refresh();
    // The name chosen in Desktop k's list becomes its picture.
    void choose(int desktop);

    Picture* preview(int desktop) const { return built(previews_.at(std::size_t(desktop - 1))); }
    QListWidget* list(int desktop) const { return built(lists_.at(std::size_t(desktop - 1))); }
    QTabWidget* tabs() const { return built(tabs_); }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void buildOwnContents() override;

private:
    // Loads a desktop's preview from the picture of this name; raises as loadPicture.
    void showPreview(int desktop, const QString& name);

    std::array<Picture*, 4> previews_{};
    std::array<QListWidget*, 4> lists_{};
    QTabWidget* tabs_ = nullptr;
    ActivationHandler activation_;
};
