#include "PreferencesWindow.h"

#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/PictureFileReader.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int kPreviewTop = 57;
constexpr QSize kPreviewSize{80, 60};
constexpr int kPreviewLefts[] = {25, 112, 200, 288};
constexpr QRect kTabsPlace{25, 128, 264, 144};
constexpr QRect kListPlace{3, 0, 248, 115};
} // namespace

PreferencesWindow::PreferencesWindow(DesktopSession& session) : FramedWindow(WindowId::Preferences, session) {}

void PreferencesWindow::buildOwnContents()
{
    for (int k = 1; k <= 4; ++k) {
        auto* preview = new Picture(this);
        preview->setGeometry(QRect(QPoint(kPreviewLefts[k - 1], kPreviewTop), kPreviewSize));
        previews_[std::size_t(k - 1)] = preview;
    }
    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(kTabsPlace);
    tabs_->setAccessibleName(QStringLiteral("Desktop pictures"));
    // Its tab bar takes the keys; the tab widget around it is no stop of its own.
    // Qt hands a tab widget's policy on to its bar, so the bar's is put back.
    const Qt::FocusPolicy barPolicy = tabs_->tabBar()->focusPolicy();
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setFocusPolicy(barPolicy);
    // The four tabs overflow the bar, which then shows scroll arrows; Left and Right on
    // the bar do their work, so Tab goes from the bar straight to the list.
    for (QToolButton* arrow : tabs_->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    for (int k = 1; k <= 4; ++k) {
        auto* page = new QWidget;
        auto* list = new QListWidget(page);
        list->setGeometry(kListPlace);
        list->setAccessibleName(QStringLiteral("Pictures of Desktop %1").arg(k));
        bindEvent(list, &QListWidget::itemClicked, this, [this, k] { choose(k); });
        list->installEventFilter(this); // Enter and Space choose as a click does
        lists_[std::size_t(k - 1)] = list;
        tabs_->addTab(page, QStringLiteral("Desktop %1").arg(k));
    }
    tabs_->setCurrentIndex(0);
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrows move the selection; Enter or Space on the selected name is its click.
    const auto list = std::find(lists_.begin(), lists_.end(), watched);
    if (list != lists_.end() && event->type() == QEvent::KeyPress && (*list)->currentItem()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool choosing =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (choosing && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const int desktop = int(list - lists_.begin()) + 1;
            guard([this, desktop] { choose(desktop); });
            return true;
        }
    }
    return FramedWindow::eventFilter(watched, event);
}

void PreferencesWindow::changeEvent(QEvent* event)
{
    FramedWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activation_.activated(*this, [this] { refresh(); });
}

void PreferencesWindow::hideEvent(QHideEvent* event)
{
    FramedWindow::hideEvent(event);
    activation_.hidden();
    // Close, minimize and minimize-all all hide the window: each writes the list.
    guard([this] { session().wallpapers().write(); });
}

void PreferencesWindow::refresh()
{
    buildContents();
    const QStringList names = session().wallpapers().pictureNames();
    if (names.isEmpty())
        return;
    for (QListWidget* list : lists_) {
        list->clear();
        list->addItems(names);
    }
    // A preview that cannot be loaded stops here: the later ones stay as they were.
    // Each is decoded at the preview's size, not the picture's.
    for (int k = 1; k <= 4; ++k)
        preview(k)->setPicture(loadPicture(session().wallpapers().picture(k), preview(k)->size()));
}

void PreferencesWindow::choose(int desktop)
{
    const QListWidgetItem* item = list(desktop)->currentItem();
    const QString name = item ? item->text() : QString();
    // The picture is loaded first: one that cannot be loaded leaves the choice as it was.
    preview(desktop)->setPicture(loadPicture(session().wallpapers().pictureFile(name), preview(desktop)->size()));
    session().wallpapers().setName(desktop, name);
}
