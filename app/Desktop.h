#pragma once
// The composition root: one desktop run. It holds the session and creates the 36
// windows once, in their fixed order, each doing its own start work while it is
// created; then it shows the windows designed visible. It hands the windows out by
// identity for as long as it lives.
#include "base/session/DesktopSession.h"

#include <array>
#include <memory>
#include <vector>

class BottomPanel;
class DesktopIcon;
class MenuWindow;
class TopPanel;

class Desktop : public WindowDirectory {
public:
    Desktop();
    ~Desktop() override;

    // Failures during start-up do not stop it: it completes with what could be had,
    // and the first failure is shown in one error box once the desktop is on screen.
    void start();

    DesktopSession& session() { return session_; }

    FramedWindow& window(WindowId id) override;
    QWidget& menu(MenuId id) override;
    MenuWindow& menuWindow(MenuId id);
    TopPanel& topPanel() { return *topPanel_; }
    BottomPanel& bottomPanel() { return *bottomPanel_; }
    // Computer, Home, Trash.
    const std::array<DesktopIcon*, 3>& icons() const { return icons_; }

    template <typename W>
    W& windowAs(WindowId id) { return static_cast<W&>(window(id)); }

    // Every window, in the order it was created.
    std::vector<QWidget*> windowsInCreationOrder() const;

private:
    template <typename W, typename... Args>
    W* create(Args&&... args);
    void createFramedWindow(WindowId id);

    DesktopSession session_; // outlives every window
    std::vector<std::unique_ptr<QWidget>> created_;
    std::array<FramedWindow*, kFramedWindowCount> framed_{};
    std::array<MenuWindow*, kMenuCount> menus_{};
    TopPanel* topPanel_ = nullptr;
    BottomPanel* bottomPanel_ = nullptr;
    std::array<DesktopIcon*, 3> icons_{};
};
